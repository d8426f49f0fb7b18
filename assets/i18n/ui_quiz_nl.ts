<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>right answers</source>
        <translation>goede antwoorden</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>voortgang</translation>
    </message>
    <message>
        <source>collected flags</source>
        <translation>verzamelde vlaggen</translation>
    </message>
    <message>
        <source>map cursor</source>
        <translation>kaartcursor</translation>
    </message>
</context>
</TS>
