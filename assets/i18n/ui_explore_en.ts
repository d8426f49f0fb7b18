<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states</source>
        <translation>states</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>cities</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>flags</translation>
    </message>
    <message>
        <source>population</source>
        <translation>population</translation>
    </message>
    <message>
        <source>territory</source>
        <translation>area</translation>
    </message>
    <message>
        <source>names</source>
        <translation>Names</translation>
    </message>
    <message>
        <source>open list</source>
        <translation>Open list</translation>
    </message>
    <message>
        <source>choose list</source>
        <translation>Choose list</translation>
    </message>
    <message>
        <source>close list</source>
        <translation>Close list</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>list</source>
        <translation>List</translation>
    </message>
    <message>
        <source>guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>big flag</source>
        <translation>Big flag</translation>
    </message>
    <message>
        <source>open article</source>
        <translation>Open article</translation>
    </message>
    <message>
        <source>km²</source>
        <translation>km²</translation>
    </message>
    <message>
        <source>Tap a state, a city or a row of the list to see it on the map. Swipe the list to the right to close it.</source>
        <translation>Tap a state, a city or a row of the list to see it on the map. Swipe the list to the right to close it.</translation>
    </message>
</context>
</TS>
