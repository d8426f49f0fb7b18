<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>answer buttons</source>
        <translation>tlačítka odpovědí</translation>
    </message>
    <message>
        <source>which state flashes orange on the map?</source>
        <translation>Který stát na mapě bliká oranžově?</translation>
    </message>
    <message>
        <source>flag top left</source>
        <translation>vlajka vlevo nahoře</translation>
    </message>
    <message>
        <source>flag top right</source>
        <translation>vlajka vpravo nahoře</translation>
    </message>
    <message>
        <source>flag bottom left</source>
        <translation>vlajka vlevo dole</translation>
    </message>
    <message>
        <source>flag bottom right</source>
        <translation>vlajka vpravo dole</translation>
    </message>
</context>
</TS>
