<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>your progress</source>
        <translation>Jouw voortgang</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>Nooit gevraagd</translation>
    </message>
    <message>
        <source>often missed</source>
        <translation>Vaak fout</translation>
    </message>
    <message>
        <source>mostly right</source>
        <translation>Meestal goed</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>Beheerst</translation>
    </message>
</context>
</TS>
