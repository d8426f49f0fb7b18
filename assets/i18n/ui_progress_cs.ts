<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>your progress</source>
        <translation>Tvůj pokrok</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>Zatím nebylo</translation>
    </message>
    <message>
        <source>often missed</source>
        <translation>Často chybně</translation>
    </message>
    <message>
        <source>mostly right</source>
        <translation>Většinou správně</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>Zvládnuto</translation>
    </message>
</context>
</TS>
