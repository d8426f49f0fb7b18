<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>presets</name>
    <message>
        <source>colour preset %1: %2</source>
        <translation>Paleta %1: %2</translation>
    </message>
    <message>
        <source>sand and sky blue</source>
        <translation>arena y celeste</translation>
    </message>
    <message>
        <source>white and sky blue</source>
        <translation>blanco y celeste</translation>
    </message>
    <message>
        <source>yellow and blue</source>
        <translation>amarillo y azul</translation>
    </message>
    <message>
        <source>brown and teal</source>
        <translation>marrón y turquesa</translation>
    </message>
    <message>
        <source>orange and black</source>
        <translation>naranja y negro</translation>
    </message>
    <message>
        <source>light grey and black</source>
        <translation>gris claro y negro</translation>
    </message>
    <message>
        <source>grey and black</source>
        <translation>gris y negro</translation>
    </message>
    <message>
        <source>green and dark blue</source>
        <translation>verde y azul oscuro</translation>
    </message>
    <message>
        <source>lime green and black</source>
        <translation>verde lima y negro</translation>
    </message>
    <message>
        <source>silver and dark grey</source>
        <translation>plata y gris oscuro</translation>
    </message>
    <message>
        <source>dark green and black</source>
        <translation>verde oscuro y negro</translation>
    </message>
    <message>
        <source>light grey and green</source>
        <translation>gris claro y verde</translation>
    </message>
</context>
</TS>
