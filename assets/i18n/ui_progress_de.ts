<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>your progress</source>
        <translation>Dein Fortschritt</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>Nie gefragt</translation>
    </message>
    <message>
        <source>often missed</source>
        <translation>Oft verfehlt</translation>
    </message>
    <message>
        <source>mostly right</source>
        <translation>Meist richtig</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>Gemeistert</translation>
    </message>
</context>
</TS>
