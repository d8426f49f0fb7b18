<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states</source>
        <translation>stany</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>miasta</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>flagi</translation>
    </message>
    <message>
        <source>population</source>
        <translation>ludność</translation>
    </message>
    <message>
        <source>territory</source>
        <translation>powierzchnia</translation>
    </message>
    <message>
        <source>names</source>
        <translation>Nazwy</translation>
    </message>
    <message>
        <source>open list</source>
        <translation>Otwórz listę</translation>
    </message>
    <message>
        <source>choose list</source>
        <translation>Wybierz listę</translation>
    </message>
    <message>
        <source>close list</source>
        <translation>Zamknij listę</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>guide</source>
        <translation>Wskazówki</translation>
    </message>
    <message>
        <source>big flag</source>
        <translation>Duża flaga</translation>
    </message>
    <message>
        <source>open article</source>
        <translation>Otwórz artykuł</translation>
    </message>
    <message>
        <source>km²</source>
        <translation>km²</translation>
    </message>
    <message>
        <source>Tap a state, a city or a row of the list to see it on the map. Swipe the list to the right to close it.</source>
        <translation>Dotknij stanu, miasta lub wiersza listy, aby zobaczyć go na mapie. Przesuń listę w prawo, aby ją zamknąć.</translation>
    </message>
</context>
</TS>
