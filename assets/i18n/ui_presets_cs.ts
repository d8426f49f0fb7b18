<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>presets</name>
    <message>
        <source>colour preset %1: %2</source>
        <translation>Barevná sada %1: %2</translation>
    </message>
    <message>
        <source>sand and sky blue</source>
        <translation>písková a blankytná</translation>
    </message>
    <message>
        <source>white and sky blue</source>
        <translation>bílá a blankytná</translation>
    </message>
    <message>
        <source>yellow and blue</source>
        <translation>žlutá a modrá</translation>
    </message>
    <message>
        <source>brown and teal</source>
        <translation>hnědá a tyrkysová</translation>
    </message>
    <message>
        <source>orange and black</source>
        <translation>oranžová a černá</translation>
    </message>
    <message>
        <source>light grey and black</source>
        <translation>světle šedá a černá</translation>
    </message>
    <message>
        <source>grey and black</source>
        <translation>šedá a černá</translation>
    </message>
    <message>
        <source>green and dark blue</source>
        <translation>zelená a tmavě modrá</translation>
    </message>
    <message>
        <source>lime green and black</source>
        <translation>limetková a černá</translation>
    </message>
    <message>
        <source>silver and dark grey</source>
        <translation>stříbrná a tmavě šedá</translation>
    </message>
    <message>
        <source>dark green and black</source>
        <translation>tmavě zelená a černá</translation>
    </message>
    <message>
        <source>light grey and green</source>
        <translation>světle šedá a zelená</translation>
    </message>
</context>
</TS>
