<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>right answers</source>
        <translation>rette svar</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>framdrift</translation>
    </message>
    <message>
        <source>collected flags</source>
        <translation>samla flagg</translation>
    </message>
    <message>
        <source>map cursor</source>
        <translation>kartmarkør</translation>
    </message>
</context>
</TS>
