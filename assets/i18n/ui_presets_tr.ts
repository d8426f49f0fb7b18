<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>presets</name>
    <message>
        <source>colour preset %1: %2</source>
        <translation>Renk takımı %1: %2</translation>
    </message>
    <message>
        <source>sand and sky blue</source>
        <translation>kum ve açık mavi</translation>
    </message>
    <message>
        <source>white and sky blue</source>
        <translation>beyaz ve açık mavi</translation>
    </message>
    <message>
        <source>yellow and blue</source>
        <translation>sarı ve mavi</translation>
    </message>
    <message>
        <source>brown and teal</source>
        <translation>kahverengi ve turkuaz</translation>
    </message>
    <message>
        <source>orange and black</source>
        <translation>turuncu ve siyah</translation>
    </message>
    <message>
        <source>light grey and black</source>
        <translation>açık gri ve siyah</translation>
    </message>
    <message>
        <source>grey and black</source>
        <translation>gri ve siyah</translation>
    </message>
    <message>
        <source>green and dark blue</source>
        <translation>yeşil ve lacivert</translation>
    </message>
    <message>
        <source>lime green and black</source>
        <translation>limon yeşili ve siyah</translation>
    </message>
    <message>
        <source>silver and dark grey</source>
        <translation>gümüş ve koyu gri</translation>
    </message>
    <message>
        <source>dark green and black</source>
        <translation>koyu yeşil ve siyah</translation>
    </message>
    <message>
        <source>light grey and green</source>
        <translation>açık gri ve yeşil</translation>
    </message>
</context>
</TS>
