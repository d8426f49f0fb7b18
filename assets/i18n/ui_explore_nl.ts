<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states</source>
        <translation>staten</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>steden</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>vlaggen</translation>
    </message>
    <message>
        <source>population</source>
        <translation>bevolking</translation>
    </message>
    <message>
        <source>territory</source>
        <translation>oppervlakte</translation>
    </message>
    <message>
        <source>names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>open list</source>
        <translation>Lijst openen</translation>
    </message>
    <message>
        <source>choose list</source>
        <translation>Lijst kiezen</translation>
    </message>
    <message>
        <source>close list</source>
        <translation>Lijst sluiten</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>guide</source>
        <translation>Uitleg</translation>
    </message>
    <message>
        <source>big flag</source>
        <translation>Grote vlag</translation>
    </message>
    <message>
        <source>open article</source>
        <translation>Artikel openen</translation>
    </message>
    <message>
        <source>km²</source>
        <translation>km²</translation>
    </message>
    <message>
        <source>Tap a state, a city or a row of the list to see it on the map. Swipe the list to the right to close it.</source>
        <translation>Tik op een staat, een stad of een rij in de lijst om die op de kaart te zien. Veeg de lijst naar rechts om hem te sluiten.</translation>
    </message>
</context>
</TS>
