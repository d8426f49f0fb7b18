<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>presets</name>
    <message>
        <source>colour preset %1: %2</source>
        <translation>Colour preset %1: %2</translation>
    </message>
    <message>
        <source>sand and sky blue</source>
        <translation>sand and sky blue</translation>
    </message>
    <message>
        <source>white and sky blue</source>
        <translation>white and sky blue</translation>
    </message>
    <message>
        <source>yellow and blue</source>
        <translation>yellow and blue</translation>
    </message>
    <message>
        <source>brown and teal</source>
        <translation>brown and teal</translation>
    </message>
    <message>
        <source>orange and black</source>
        <translation>orange and black</translation>
    </message>
    <message>
        <source>light grey and black</source>
        <translation>light grey and black</translation>
    </message>
    <message>
        <source>grey and black</source>
        <translation>grey and black</translation>
    </message>
    <message>
        <source>green and dark blue</source>
        <translation>green and dark blue</translation>
    </message>
    <message>
        <source>lime green and black</source>
        <translation>lime green and black</translation>
    </message>
    <message>
        <source>silver and dark grey</source>
        <translation>silver and dark grey</translation>
    </message>
    <message>
        <source>dark green and black</source>
        <translation>dark green and black</translation>
    </message>
    <message>
        <source>light grey and green</source>
        <translation>light grey and green</translation>
    </message>
</context>
</TS>
