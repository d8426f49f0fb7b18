<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>right answers</source>
        <translation>rigtige svar</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>fremskridt</translation>
    </message>
    <message>
        <source>collected flags</source>
        <translation>samlede flag</translation>
    </message>
    <message>
        <source>map cursor</source>
        <translation>kortmarkør</translation>
    </message>
</context>
</TS>
