<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>review</source>
        <translation>Kertaus</translation>
    </message>
    <message>
        <source>practise these</source>
        <translation>Harjoittele näitä</translation>
    </message>
    <message>
        <source>practice round</source>
        <translation>Harjoituskierros</translation>
    </message>
    <message>
        <source>no mistakes, well done!</source>
        <translation>Ei virheitä, hienoa!</translation>
    </message>
    <message>
        <source>wrong answers: %1</source>
        <translation>Väärät vastaukset: %1</translation>
    </message>
</context>
</TS>
