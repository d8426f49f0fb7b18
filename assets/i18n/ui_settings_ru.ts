<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>Вертикальная</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>Горизонтальная</translation>
    </message>
    <message>
        <source>zoom buttons</source>
        <translation>Кнопки масштаба</translation>
    </message>
    <message>
        <source>reset all results</source>
        <translation>Сбросить все результаты</translation>
    </message>
    <message>
        <source>flat style</source>
        <translation>Однотонный стиль</translation>
    </message>
    <message>
        <source>show hint</source>
        <translation>Показывать подсказку</translation>
    </message>
    <message>
        <source>many colours</source>
        <translation>Много цветов</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Тень</translation>
    </message>
    <message>
        <source>map colours</source>
        <translation>Цвета карты</translation>
    </message>
    <message>
        <source>colour preset %1</source>
        <translation>Палитра %1</translation>
    </message>
    <message>
        <source>get it</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Every flag of the world, as a quiz</source>
        <translation>Все флаги мира в викторине</translation>
    </message>
    <message>
        <source>Find every capital of Europe on the map</source>
        <translation>Найдите каждую столицу Европы на карте</translation>
    </message>
    <message>
        <source>The great rivers and peaks of the world</source>
        <translation>Великие реки и вершины мира</translation>
    </message>
</context>
</TS>
