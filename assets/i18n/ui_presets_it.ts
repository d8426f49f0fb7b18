<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>presets</name>
    <message>
        <source>colour preset %1: %2</source>
        <translation>Tavolozza %1: %2</translation>
    </message>
    <message>
        <source>sand and sky blue</source>
        <translation>sabbia e azzurro</translation>
    </message>
    <message>
        <source>white and sky blue</source>
        <translation>bianco e azzurro</translation>
    </message>
    <message>
        <source>yellow and blue</source>
        <translation>giallo e blu</translation>
    </message>
    <message>
        <source>brown and teal</source>
        <translation>marrone e turchese</translation>
    </message>
    <message>
        <source>orange and black</source>
        <translation>arancione e nero</translation>
    </message>
    <message>
        <source>light grey and black</source>
        <translation>grigio chiaro e nero</translation>
    </message>
    <message>
        <source>grey and black</source>
        <translation>grigio e nero</translation>
    </message>
    <message>
        <source>green and dark blue</source>
        <translation>verde e blu scuro</translation>
    </message>
    <message>
        <source>lime green and black</source>
        <translation>verde lime e nero</translation>
    </message>
    <message>
        <source>silver and dark grey</source>
        <translation>argento e grigio scuro</translation>
    </message>
    <message>
        <source>dark green and black</source>
        <translation>verde scuro e nero</translation>
    </message>
    <message>
        <source>light grey and green</source>
        <translation>grigio chiaro e verde</translation>
    </message>
</context>
</TS>
