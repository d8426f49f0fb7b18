<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>right answers</source>
        <translation>rätta svar</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>framsteg</translation>
    </message>
    <message>
        <source>collected flags</source>
        <translation>samlade flaggor</translation>
    </message>
    <message>
        <source>map cursor</source>
        <translation>kartmarkör</translation>
    </message>
</context>
</TS>
