<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <extracomment>Joins the two parts of the explore button's caption: %1 the country, %2 "explore map". Use the language's own separator.</extracomment>
        <source>%1. %2</source>
        <translation>%1・%2</translation>
    </message>
</context>
</TS>
