<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>answer buttons</source>
        <translation>svarsknappar</translation>
    </message>
    <message>
        <source>which state flashes orange on the map?</source>
        <translation>Vilken delstat blinkar orange på kartan?</translation>
    </message>
    <message>
        <source>flag top left</source>
        <translation>flagga uppe till vänster</translation>
    </message>
    <message>
        <source>flag top right</source>
        <translation>flagga uppe till höger</translation>
    </message>
    <message>
        <source>flag bottom left</source>
        <translation>flagga nere till vänster</translation>
    </message>
    <message>
        <source>flag bottom right</source>
        <translation>flagga nere till höger</translation>
    </message>
</context>
</TS>
