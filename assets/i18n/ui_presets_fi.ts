<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>presets</name>
    <message>
        <source>colour preset %1: %2</source>
        <translation>Värimalli %1: %2</translation>
    </message>
    <message>
        <source>sand and sky blue</source>
        <translation>hiekka ja taivaansininen</translation>
    </message>
    <message>
        <source>white and sky blue</source>
        <translation>valkoinen ja taivaansininen</translation>
    </message>
    <message>
        <source>yellow and blue</source>
        <translation>keltainen ja sininen</translation>
    </message>
    <message>
        <source>brown and teal</source>
        <translation>ruskea ja turkoosi</translation>
    </message>
    <message>
        <source>orange and black</source>
        <translation>oranssi ja musta</translation>
    </message>
    <message>
        <source>light grey and black</source>
        <translation>vaaleanharmaa ja musta</translation>
    </message>
    <message>
        <source>grey and black</source>
        <translation>harmaa ja musta</translation>
    </message>
    <message>
        <source>green and dark blue</source>
        <translation>vihreä ja tummansininen</translation>
    </message>
    <message>
        <source>lime green and black</source>
        <translation>limetinvihreä ja musta</translation>
    </message>
    <message>
        <source>silver and dark grey</source>
        <translation>hopea ja tummanharmaa</translation>
    </message>
    <message>
        <source>dark green and black</source>
        <translation>tummanvihreä ja musta</translation>
    </message>
    <message>
        <source>light grey and green</source>
        <translation>vaaleanharmaa ja vihreä</translation>
    </message>
</context>
</TS>
