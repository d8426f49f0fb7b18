<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states</source>
        <translation>stater</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>byer</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>flag</translation>
    </message>
    <message>
        <source>population</source>
        <translation>befolkning</translation>
    </message>
    <message>
        <source>territory</source>
        <translation>areal</translation>
    </message>
    <message>
        <source>names</source>
        <translation>Navne</translation>
    </message>
    <message>
        <source>open list</source>
        <translation>Åbn liste</translation>
    </message>
    <message>
        <source>choose list</source>
        <translation>Vælg liste</translation>
    </message>
    <message>
        <source>close list</source>
        <translation>Luk liste</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>guide</source>
        <translation>Vejledning</translation>
    </message>
    <message>
        <source>big flag</source>
        <translation>Stort flag</translation>
    </message>
    <message>
        <source>open article</source>
        <translation>Åbn artikel</translation>
    </message>
    <message>
        <source>km²</source>
        <translation>km²</translation>
    </message>
    <message>
        <source>Tap a state, a city or a row of the list to see it on the map. Swipe the list to the right to close it.</source>
        <translation>Tryk på en stat, en by eller en række i listen for at se den på kortet. Stryg listen til højre for at lukke den.</translation>
    </message>
</context>
</TS>
