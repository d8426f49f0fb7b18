<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>your progress</source>
        <translation>A fejlődésed</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>Még nem volt</translation>
    </message>
    <message>
        <source>often missed</source>
        <translation>Gyakran hibás</translation>
    </message>
    <message>
        <source>mostly right</source>
        <translation>Többnyire jó</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>Elsajátítva</translation>
    </message>
</context>
</TS>
