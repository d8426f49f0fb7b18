<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states</source>
        <translation>stati</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>città</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>bandiere</translation>
    </message>
    <message>
        <source>population</source>
        <translation>popolazione</translation>
    </message>
    <message>
        <source>territory</source>
        <translation>superficie</translation>
    </message>
    <message>
        <source>names</source>
        <translation>Nomi</translation>
    </message>
    <message>
        <source>open list</source>
        <translation>Apri elenco</translation>
    </message>
    <message>
        <source>choose list</source>
        <translation>Scegli elenco</translation>
    </message>
    <message>
        <source>close list</source>
        <translation>Chiudi elenco</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>guide</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>big flag</source>
        <translation>Bandiera grande</translation>
    </message>
    <message>
        <source>open article</source>
        <translation>Apri articolo</translation>
    </message>
    <message>
        <source>km²</source>
        <translation>km²</translation>
    </message>
    <message>
        <source>Tap a state, a city or a row of the list to see it on the map. Swipe the list to the right to close it.</source>
        <translation>Tocca uno stato, una città o una riga dell’elenco per vederlo sulla mappa. Scorri l’elenco verso destra per chiuderlo.</translation>
    </message>
</context>
</TS>
