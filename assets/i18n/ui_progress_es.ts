<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>your progress</source>
        <translation>Tu progreso</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>Nunca preguntado</translation>
    </message>
    <message>
        <source>often missed</source>
        <translation>A menudo fallado</translation>
    </message>
    <message>
        <source>mostly right</source>
        <translation>Casi siempre bien</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>Dominado</translation>
    </message>
</context>
</TS>
