<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>review</source>
        <translation>Terugblik</translation>
    </message>
    <message>
        <source>practise these</source>
        <translation>Deze oefenen</translation>
    </message>
    <message>
        <source>practice round</source>
        <translation>Oefenronde</translation>
    </message>
    <message>
        <source>no mistakes, well done!</source>
        <translation>Geen fouten, goed gedaan!</translation>
    </message>
    <message>
        <source>wrong answers: %1</source>
        <translation>Foute antwoorden: %1</translation>
    </message>
</context>
</TS>
