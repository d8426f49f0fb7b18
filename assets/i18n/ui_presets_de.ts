<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>presets</name>
    <message>
        <source>colour preset %1: %2</source>
        <translation>Farbvorlage %1: %2</translation>
    </message>
    <message>
        <source>sand and sky blue</source>
        <translation>Sand und Himmelblau</translation>
    </message>
    <message>
        <source>white and sky blue</source>
        <translation>Weiß und Himmelblau</translation>
    </message>
    <message>
        <source>yellow and blue</source>
        <translation>Gelb und Blau</translation>
    </message>
    <message>
        <source>brown and teal</source>
        <translation>Braun und Türkis</translation>
    </message>
    <message>
        <source>orange and black</source>
        <translation>Orange und Schwarz</translation>
    </message>
    <message>
        <source>light grey and black</source>
        <translation>Hellgrau und Schwarz</translation>
    </message>
    <message>
        <source>grey and black</source>
        <translation>Grau und Schwarz</translation>
    </message>
    <message>
        <source>green and dark blue</source>
        <translation>Grün und Dunkelblau</translation>
    </message>
    <message>
        <source>lime green and black</source>
        <translation>Hellgrün und Schwarz</translation>
    </message>
    <message>
        <source>silver and dark grey</source>
        <translation>Silber und Dunkelgrau</translation>
    </message>
    <message>
        <source>dark green and black</source>
        <translation>Dunkelgrün und Schwarz</translation>
    </message>
    <message>
        <source>light grey and green</source>
        <translation>Hellgrau und Grün</translation>
    </message>
</context>
</TS>
