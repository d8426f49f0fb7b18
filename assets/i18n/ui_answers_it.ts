<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>answer buttons</source>
        <translation>pulsanti di risposta</translation>
    </message>
    <message>
        <source>which state flashes orange on the map?</source>
        <translation>Quale stato lampeggia in arancione sulla mappa?</translation>
    </message>
    <message>
        <source>flag top left</source>
        <translation>bandiera in alto a sinistra</translation>
    </message>
    <message>
        <source>flag top right</source>
        <translation>bandiera in alto a destra</translation>
    </message>
    <message>
        <source>flag bottom left</source>
        <translation>bandiera in basso a sinistra</translation>
    </message>
    <message>
        <source>flag bottom right</source>
        <translation>bandiera in basso a destra</translation>
    </message>
</context>
</TS>
