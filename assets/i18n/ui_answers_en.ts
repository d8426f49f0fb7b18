<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>answer buttons</source>
        <translation>answer buttons</translation>
    </message>
    <message>
        <source>which state flashes orange on the map?</source>
        <translation>which state flashes orange on the map?</translation>
    </message>
    <message>
        <source>flag top left</source>
        <translation>flag top left</translation>
    </message>
    <message>
        <source>flag top right</source>
        <translation>flag top right</translation>
    </message>
    <message>
        <source>flag bottom left</source>
        <translation>flag bottom left</translation>
    </message>
    <message>
        <source>flag bottom right</source>
        <translation>flag bottom right</translation>
    </message>
</context>
</TS>
