<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>answer buttons</source>
        <translation>válaszgombok</translation>
    </message>
    <message>
        <source>which state flashes orange on the map?</source>
        <translation>Melyik állam villog narancssárgán a térképen?</translation>
    </message>
    <message>
        <source>flag top left</source>
        <translation>zászló bal felül</translation>
    </message>
    <message>
        <source>flag top right</source>
        <translation>zászló jobb felül</translation>
    </message>
    <message>
        <source>flag bottom left</source>
        <translation>zászló bal alul</translation>
    </message>
    <message>
        <source>flag bottom right</source>
        <translation>zászló jobb alul</translation>
    </message>
</context>
</TS>
