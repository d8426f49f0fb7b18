<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>your progress</source>
        <translation>I tuoi progressi</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>Mai chiesto</translation>
    </message>
    <message>
        <source>often missed</source>
        <translation>Spesso sbagliato</translation>
    </message>
    <message>
        <source>mostly right</source>
        <translation>Quasi sempre giusto</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>Padroneggiato</translation>
    </message>
</context>
</TS>
