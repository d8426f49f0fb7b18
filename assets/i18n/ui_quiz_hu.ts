<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>right answers</source>
        <translation>helyes válaszok</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>haladás</translation>
    </message>
    <message>
        <source>collected flags</source>
        <translation>gyűjtött zászlók</translation>
    </message>
    <message>
        <source>map cursor</source>
        <translation>térképkurzor</translation>
    </message>
</context>
</TS>
