<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>right answers</source>
        <translation>správné odpovědi</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>postup</translation>
    </message>
    <message>
        <source>collected flags</source>
        <translation>získané vlajky</translation>
    </message>
    <message>
        <source>map cursor</source>
        <translation>kurzor na mapě</translation>
    </message>
</context>
</TS>
