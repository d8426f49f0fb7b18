<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states</source>
        <translation>államok</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>városok</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>zászlók</translation>
    </message>
    <message>
        <source>population</source>
        <translation>népesség</translation>
    </message>
    <message>
        <source>territory</source>
        <translation>terület</translation>
    </message>
    <message>
        <source>names</source>
        <translation>Nevek</translation>
    </message>
    <message>
        <source>open list</source>
        <translation>Lista megnyitása</translation>
    </message>
    <message>
        <source>choose list</source>
        <translation>Lista választása</translation>
    </message>
    <message>
        <source>close list</source>
        <translation>Lista bezárása</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>guide</source>
        <translation>Útmutató</translation>
    </message>
    <message>
        <source>big flag</source>
        <translation>Nagy zászló</translation>
    </message>
    <message>
        <source>open article</source>
        <translation>Cikk megnyitása</translation>
    </message>
    <message>
        <source>km²</source>
        <translation>km²</translation>
    </message>
    <message>
        <source>Tap a state, a city or a row of the list to see it on the map. Swipe the list to the right to close it.</source>
        <translation>Koppints egy államra, egy városra vagy a lista egy sorára, hogy megnézd a térképen. A lista bezárásához húzd jobbra.</translation>
    </message>
</context>
</TS>
