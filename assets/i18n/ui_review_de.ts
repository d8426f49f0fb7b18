<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>review</source>
        <translation>Rückblick</translation>
    </message>
    <message>
        <source>practise these</source>
        <translation>Diese üben</translation>
    </message>
    <message>
        <source>practice round</source>
        <translation>Übungsrunde</translation>
    </message>
    <message>
        <source>no mistakes, well done!</source>
        <translation>Keine Fehler – gut gemacht!</translation>
    </message>
    <message>
        <source>wrong answers: %1</source>
        <translation>Falsche Antworten: %1</translation>
    </message>
</context>
</TS>
