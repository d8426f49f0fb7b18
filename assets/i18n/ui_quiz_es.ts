<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>right answers</source>
        <translation>respuestas correctas</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>progreso</translation>
    </message>
    <message>
        <source>collected flags</source>
        <translation>banderas ganadas</translation>
    </message>
    <message>
        <source>map cursor</source>
        <translation>cursor del mapa</translation>
    </message>
</context>
</TS>
