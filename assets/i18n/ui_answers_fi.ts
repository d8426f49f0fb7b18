<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>answer buttons</source>
        <translation>vastauspainikkeet</translation>
    </message>
    <message>
        <source>which state flashes orange on the map?</source>
        <translation>Mikä osavaltio vilkkuu oranssina kartalla?</translation>
    </message>
    <message>
        <source>flag top left</source>
        <translation>lippu ylhäällä vasemmalla</translation>
    </message>
    <message>
        <source>flag top right</source>
        <translation>lippu ylhäällä oikealla</translation>
    </message>
    <message>
        <source>flag bottom left</source>
        <translation>lippu alhaalla vasemmalla</translation>
    </message>
    <message>
        <source>flag bottom right</source>
        <translation>lippu alhaalla oikealla</translation>
    </message>
</context>
</TS>
