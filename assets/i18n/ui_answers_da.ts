<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>answer buttons</source>
        <translation>svarknapper</translation>
    </message>
    <message>
        <source>which state flashes orange on the map?</source>
        <translation>Hvilken stat blinker orange på kortet?</translation>
    </message>
    <message>
        <source>flag top left</source>
        <translation>flag øverst til venstre</translation>
    </message>
    <message>
        <source>flag top right</source>
        <translation>flag øverst til højre</translation>
    </message>
    <message>
        <source>flag bottom left</source>
        <translation>flag nederst til venstre</translation>
    </message>
    <message>
        <source>flag bottom right</source>
        <translation>flag nederst til højre</translation>
    </message>
</context>
</TS>
