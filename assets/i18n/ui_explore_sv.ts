<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states</source>
        <translation>delstater</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>städer</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>flaggor</translation>
    </message>
    <message>
        <source>population</source>
        <translation>befolkning</translation>
    </message>
    <message>
        <source>territory</source>
        <translation>yta</translation>
    </message>
    <message>
        <source>names</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>open list</source>
        <translation>Öppna listan</translation>
    </message>
    <message>
        <source>choose list</source>
        <translation>Välj lista</translation>
    </message>
    <message>
        <source>close list</source>
        <translation>Stäng listan</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>big flag</source>
        <translation>Stor flagga</translation>
    </message>
    <message>
        <source>open article</source>
        <translation>Öppna artikel</translation>
    </message>
    <message>
        <source>km²</source>
        <translation>km²</translation>
    </message>
    <message>
        <source>Tap a state, a city or a row of the list to see it on the map. Swipe the list to the right to close it.</source>
        <translation>Tryck på en delstat, en stad eller en rad i listan för att se den på kartan. Svep listan åt höger för att stänga den.</translation>
    </message>
</context>
</TS>
