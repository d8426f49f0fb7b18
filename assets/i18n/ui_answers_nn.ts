<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>answer buttons</source>
        <translation>svarknappar</translation>
    </message>
    <message>
        <source>which state flashes orange on the map?</source>
        <translation>Kva for ein stat blinkar oransje på kartet?</translation>
    </message>
    <message>
        <source>flag top left</source>
        <translation>flagg øvst til venstre</translation>
    </message>
    <message>
        <source>flag top right</source>
        <translation>flagg øvst til høgre</translation>
    </message>
    <message>
        <source>flag bottom left</source>
        <translation>flagg nedst til venstre</translation>
    </message>
    <message>
        <source>flag bottom right</source>
        <translation>flagg nedst til høgre</translation>
    </message>
</context>
</TS>
