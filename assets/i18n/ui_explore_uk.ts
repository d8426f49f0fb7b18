<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states</source>
        <translation>штати</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>міста</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>прапори</translation>
    </message>
    <message>
        <source>population</source>
        <translation>населення</translation>
    </message>
    <message>
        <source>territory</source>
        <translation>площа</translation>
    </message>
    <message>
        <source>names</source>
        <translation>Назви</translation>
    </message>
    <message>
        <source>open list</source>
        <translation>Відкрити список</translation>
    </message>
    <message>
        <source>choose list</source>
        <translation>Вибрати список</translation>
    </message>
    <message>
        <source>close list</source>
        <translation>Закрити список</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>guide</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>big flag</source>
        <translation>Великий прапор</translation>
    </message>
    <message>
        <source>open article</source>
        <translation>Відкрити статтю</translation>
    </message>
    <message>
        <source>km²</source>
        <translation>км²</translation>
    </message>
    <message>
        <source>Tap a state, a city or a row of the list to see it on the map. Swipe the list to the right to close it.</source>
        <translation>Торкніться штату, міста або рядка списку, щоб побачити його на мапі. Проведіть по списку праворуч, щоб закрити його.</translation>
    </message>
</context>
</TS>
