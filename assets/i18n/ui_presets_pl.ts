<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>presets</name>
    <message>
        <source>colour preset %1: %2</source>
        <translation>Zestaw kolorów %1: %2</translation>
    </message>
    <message>
        <source>sand and sky blue</source>
        <translation>piaskowy i błękitny</translation>
    </message>
    <message>
        <source>white and sky blue</source>
        <translation>biały i błękitny</translation>
    </message>
    <message>
        <source>yellow and blue</source>
        <translation>żółty i niebieski</translation>
    </message>
    <message>
        <source>brown and teal</source>
        <translation>brązowy i turkusowy</translation>
    </message>
    <message>
        <source>orange and black</source>
        <translation>pomarańczowy i czarny</translation>
    </message>
    <message>
        <source>light grey and black</source>
        <translation>jasnoszary i czarny</translation>
    </message>
    <message>
        <source>grey and black</source>
        <translation>szary i czarny</translation>
    </message>
    <message>
        <source>green and dark blue</source>
        <translation>zielony i granatowy</translation>
    </message>
    <message>
        <source>lime green and black</source>
        <translation>limonkowy i czarny</translation>
    </message>
    <message>
        <source>silver and dark grey</source>
        <translation>srebrny i ciemnoszary</translation>
    </message>
    <message>
        <source>dark green and black</source>
        <translation>ciemnozielony i czarny</translation>
    </message>
    <message>
        <source>light grey and green</source>
        <translation>jasnoszary i zielony</translation>
    </message>
</context>
</TS>
