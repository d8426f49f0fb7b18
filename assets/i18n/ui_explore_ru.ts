<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states</source>
        <translation>штаты</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>города</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>флаги</translation>
    </message>
    <message>
        <source>population</source>
        <translation>население</translation>
    </message>
    <message>
        <source>territory</source>
        <translation>площадь</translation>
    </message>
    <message>
        <source>names</source>
        <translation>Названия</translation>
    </message>
    <message>
        <source>open list</source>
        <translation>Открыть список</translation>
    </message>
    <message>
        <source>choose list</source>
        <translation>Выбрать список</translation>
    </message>
    <message>
        <source>close list</source>
        <translation>Закрыть список</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>guide</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>big flag</source>
        <translation>Большой флаг</translation>
    </message>
    <message>
        <source>open article</source>
        <translation>Открыть статью</translation>
    </message>
    <message>
        <source>km²</source>
        <translation>км²</translation>
    </message>
    <message>
        <source>Tap a state, a city or a row of the list to see it on the map. Swipe the list to the right to close it.</source>
        <translation>Коснитесь штата, города или строки списка, чтобы увидеть его на карте. Проведите по списку вправо, чтобы закрыть его.</translation>
    </message>
</context>
</TS>
