<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>flag of the state to find</source>
        <translation>探す州の旗</translation>
    </message>
</context>
</TS>
