<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>answer buttons</source>
        <translation>botones de respuesta</translation>
    </message>
    <message>
        <source>which state flashes orange on the map?</source>
        <translation>¿Qué estado parpadea en naranja en el mapa?</translation>
    </message>
    <message>
        <source>flag top left</source>
        <translation>bandera arriba a la izquierda</translation>
    </message>
    <message>
        <source>flag top right</source>
        <translation>bandera arriba a la derecha</translation>
    </message>
    <message>
        <source>flag bottom left</source>
        <translation>bandera abajo a la izquierda</translation>
    </message>
    <message>
        <source>flag bottom right</source>
        <translation>bandera abajo a la derecha</translation>
    </message>
</context>
</TS>
