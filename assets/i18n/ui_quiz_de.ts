<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>right answers</source>
        <translation>richtige Antworten</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>collected flags</source>
        <translation>gesammelte Flaggen</translation>
    </message>
    <message>
        <source>map cursor</source>
        <translation>Kartenzeiger</translation>
    </message>
</context>
</TS>
