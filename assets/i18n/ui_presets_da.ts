<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>presets</name>
    <message>
        <source>colour preset %1: %2</source>
        <translation>Farvesæt %1: %2</translation>
    </message>
    <message>
        <source>sand and sky blue</source>
        <translation>sand og himmelblå</translation>
    </message>
    <message>
        <source>white and sky blue</source>
        <translation>hvid og himmelblå</translation>
    </message>
    <message>
        <source>yellow and blue</source>
        <translation>gul og blå</translation>
    </message>
    <message>
        <source>brown and teal</source>
        <translation>brun og turkis</translation>
    </message>
    <message>
        <source>orange and black</source>
        <translation>orange og sort</translation>
    </message>
    <message>
        <source>light grey and black</source>
        <translation>lysegrå og sort</translation>
    </message>
    <message>
        <source>grey and black</source>
        <translation>grå og sort</translation>
    </message>
    <message>
        <source>green and dark blue</source>
        <translation>grøn og mørkeblå</translation>
    </message>
    <message>
        <source>lime green and black</source>
        <translation>limegrøn og sort</translation>
    </message>
    <message>
        <source>silver and dark grey</source>
        <translation>sølv og mørkegrå</translation>
    </message>
    <message>
        <source>dark green and black</source>
        <translation>mørkegrøn og sort</translation>
    </message>
    <message>
        <source>light grey and green</source>
        <translation>lysegrå og grøn</translation>
    </message>
</context>
</TS>
