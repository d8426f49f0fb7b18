<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>right answers</source>
        <translation>right answers</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>progress</translation>
    </message>
    <message>
        <source>collected flags</source>
        <translation>collected flags</translation>
    </message>
    <message>
        <source>map cursor</source>
        <translation>map cursor</translation>
    </message>
</context>
</TS>
