<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states</source>
        <translation>osavaltiot</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>kaupungit</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>liput</translation>
    </message>
    <message>
        <source>population</source>
        <translation>väkiluku</translation>
    </message>
    <message>
        <source>territory</source>
        <translation>pinta-ala</translation>
    </message>
    <message>
        <source>names</source>
        <translation>Nimet</translation>
    </message>
    <message>
        <source>open list</source>
        <translation>Avaa luettelo</translation>
    </message>
    <message>
        <source>choose list</source>
        <translation>Valitse luettelo</translation>
    </message>
    <message>
        <source>close list</source>
        <translation>Sulje luettelo</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Hae</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Luettelo</translation>
    </message>
    <message>
        <source>guide</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>big flag</source>
        <translation>Iso lippu</translation>
    </message>
    <message>
        <source>open article</source>
        <translation>Avaa artikkeli</translation>
    </message>
    <message>
        <source>km²</source>
        <translation>km²</translation>
    </message>
    <message>
        <source>Tap a state, a city or a row of the list to see it on the map. Swipe the list to the right to close it.</source>
        <translation>Napauta osavaltiota, kaupunkia tai luettelon riviä nähdäksesi sen kartalla. Sulje luettelo pyyhkäisemällä sitä oikealle.</translation>
    </message>
</context>
</TS>
