<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>your progress</source>
        <translation>Edistymisesi</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>Ei vielä kysytty</translation>
    </message>
    <message>
        <source>often missed</source>
        <translation>Usein väärin</translation>
    </message>
    <message>
        <source>mostly right</source>
        <translation>Enimmäkseen oikein</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>Hallussa</translation>
    </message>
</context>
</TS>
