<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>review</source>
        <translation>Gjennomgang</translation>
    </message>
    <message>
        <source>practise these</source>
        <translation>Øv på desse</translation>
    </message>
    <message>
        <source>practice round</source>
        <translation>Øvingsrunde</translation>
    </message>
    <message>
        <source>no mistakes, well done!</source>
        <translation>Ingen feil, godt gjort!</translation>
    </message>
    <message>
        <source>wrong answers: %1</source>
        <translation>Feil svar: %1</translation>
    </message>
</context>
</TS>
