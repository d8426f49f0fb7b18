<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>your progress</source>
        <translation>Framgangen din</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>Aldri spurt</translation>
    </message>
    <message>
        <source>often missed</source>
        <translation>Ofte feil</translation>
    </message>
    <message>
        <source>mostly right</source>
        <translation>Stort sett rett</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>Meistra</translation>
    </message>
</context>
</TS>
