<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>presets</name>
    <message>
        <source>colour preset %1: %2</source>
        <translation>Kleurenset %1: %2</translation>
    </message>
    <message>
        <source>sand and sky blue</source>
        <translation>zand en hemelsblauw</translation>
    </message>
    <message>
        <source>white and sky blue</source>
        <translation>wit en hemelsblauw</translation>
    </message>
    <message>
        <source>yellow and blue</source>
        <translation>geel en blauw</translation>
    </message>
    <message>
        <source>brown and teal</source>
        <translation>bruin en turquoise</translation>
    </message>
    <message>
        <source>orange and black</source>
        <translation>oranje en zwart</translation>
    </message>
    <message>
        <source>light grey and black</source>
        <translation>lichtgrijs en zwart</translation>
    </message>
    <message>
        <source>grey and black</source>
        <translation>grijs en zwart</translation>
    </message>
    <message>
        <source>green and dark blue</source>
        <translation>groen en donkerblauw</translation>
    </message>
    <message>
        <source>lime green and black</source>
        <translation>limoengroen en zwart</translation>
    </message>
    <message>
        <source>silver and dark grey</source>
        <translation>zilver en donkergrijs</translation>
    </message>
    <message>
        <source>dark green and black</source>
        <translation>donkergroen en zwart</translation>
    </message>
    <message>
        <source>light grey and green</source>
        <translation>lichtgrijs en groen</translation>
    </message>
</context>
</TS>
