<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>presets</name>
    <message>
        <source>colour preset %1: %2</source>
        <translation>Palette %1 : %2</translation>
    </message>
    <message>
        <source>sand and sky blue</source>
        <translation>sable et bleu ciel</translation>
    </message>
    <message>
        <source>white and sky blue</source>
        <translation>blanc et bleu ciel</translation>
    </message>
    <message>
        <source>yellow and blue</source>
        <translation>jaune et bleu</translation>
    </message>
    <message>
        <source>brown and teal</source>
        <translation>brun et turquoise</translation>
    </message>
    <message>
        <source>orange and black</source>
        <translation>orange et noir</translation>
    </message>
    <message>
        <source>light grey and black</source>
        <translation>gris clair et noir</translation>
    </message>
    <message>
        <source>grey and black</source>
        <translation>gris et noir</translation>
    </message>
    <message>
        <source>green and dark blue</source>
        <translation>vert et bleu foncé</translation>
    </message>
    <message>
        <source>lime green and black</source>
        <translation>vert tilleul et noir</translation>
    </message>
    <message>
        <source>silver and dark grey</source>
        <translation>argent et gris foncé</translation>
    </message>
    <message>
        <source>dark green and black</source>
        <translation>vert foncé et noir</translation>
    </message>
    <message>
        <source>light grey and green</source>
        <translation>gris clair et vert</translation>
    </message>
</context>
</TS>
