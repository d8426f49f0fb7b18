<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>review</source>
        <translation>Gennemgang</translation>
    </message>
    <message>
        <source>practise these</source>
        <translation>Øv disse</translation>
    </message>
    <message>
        <source>practice round</source>
        <translation>Øvelsesrunde</translation>
    </message>
    <message>
        <source>no mistakes, well done!</source>
        <translation>Ingen fejl, godt klaret!</translation>
    </message>
    <message>
        <source>wrong answers: %1</source>
        <translation>Forkerte svar: %1</translation>
    </message>
</context>
</TS>
