<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>review</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>practise these</source>
        <translation>Practise these</translation>
    </message>
    <message>
        <source>practice round</source>
        <translation>Practice round</translation>
    </message>
    <message>
        <source>no mistakes, well done!</source>
        <translation>No mistakes, well done!</translation>
    </message>
    <message>
        <source>wrong answers: %1</source>
        <translation>Wrong answers: %1</translation>
    </message>
</context>
</TS>
