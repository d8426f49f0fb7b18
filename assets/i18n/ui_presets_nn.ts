<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="en">
<context>
    <name>presets</name>
    <message>
        <source>colour preset %1: %2</source>
        <translation>Fargesett %1: %2</translation>
    </message>
    <message>
        <source>sand and sky blue</source>
        <translation>sand og himmelblått</translation>
    </message>
    <message>
        <source>white and sky blue</source>
        <translation>kvitt og himmelblått</translation>
    </message>
    <message>
        <source>yellow and blue</source>
        <translation>gult og blått</translation>
    </message>
    <message>
        <source>brown and teal</source>
        <translation>brunt og turkis</translation>
    </message>
    <message>
        <source>orange and black</source>
        <translation>oransje og svart</translation>
    </message>
    <message>
        <source>light grey and black</source>
        <translation>lysegrått og svart</translation>
    </message>
    <message>
        <source>grey and black</source>
        <translation>grått og svart</translation>
    </message>
    <message>
        <source>green and dark blue</source>
        <translation>grønt og mørkeblått</translation>
    </message>
    <message>
        <source>lime green and black</source>
        <translation>limegrønt og svart</translation>
    </message>
    <message>
        <source>silver and dark grey</source>
        <translation>sølv og mørkegrått</translation>
    </message>
    <message>
        <source>dark green and black</source>
        <translation>mørkegrønt og svart</translation>
    </message>
    <message>
        <source>light grey and green</source>
        <translation>lysegrått og grønt</translation>
    </message>
</context>
</TS>
