<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states</source>
        <translation>statar</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>byar</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>flagg</translation>
    </message>
    <message>
        <source>population</source>
        <translation>folketal</translation>
    </message>
    <message>
        <source>territory</source>
        <translation>areal</translation>
    </message>
    <message>
        <source>names</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>open list</source>
        <translation>Opne lista</translation>
    </message>
    <message>
        <source>choose list</source>
        <translation>Vel liste</translation>
    </message>
    <message>
        <source>close list</source>
        <translation>Lukk lista</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>guide</source>
        <translation>Rettleiing</translation>
    </message>
    <message>
        <source>big flag</source>
        <translation>Stort flagg</translation>
    </message>
    <message>
        <source>open article</source>
        <translation>Opne artikkel</translation>
    </message>
    <message>
        <source>km²</source>
        <translation>km²</translation>
    </message>
    <message>
        <source>Tap a state, a city or a row of the list to see it on the map. Swipe the list to the right to close it.</source>
        <translation>Trykk på ein stat, ein by eller ei rad i lista for å sjå han på kartet. Dra lista mot høgre for å lukke ho.</translation>
    </message>
</context>
</TS>
