<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states</source>
        <translation>Staaten</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>Städte</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>Flaggen</translation>
    </message>
    <message>
        <source>population</source>
        <translation>Bevölkerung</translation>
    </message>
    <message>
        <source>territory</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>open list</source>
        <translation>Liste öffnen</translation>
    </message>
    <message>
        <source>choose list</source>
        <translation>Liste wählen</translation>
    </message>
    <message>
        <source>close list</source>
        <translation>Liste schließen</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>guide</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>big flag</source>
        <translation>Große Flagge</translation>
    </message>
    <message>
        <source>open article</source>
        <translation>Artikel öffnen</translation>
    </message>
    <message>
        <source>km²</source>
        <translation>km²</translation>
    </message>
    <message>
        <source>Tap a state, a city or a row of the list to see it on the map. Swipe the list to the right to close it.</source>
        <translation>Tippe auf einen Staat, eine Stadt oder eine Zeile der Liste, um sie auf der Karte zu sehen. Wische die Liste nach rechts, um sie zu schließen.</translation>
    </message>
</context>
</TS>
