<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>Орієнтація</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>Вертикальна</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>Горизонтальна</translation>
    </message>
    <message>
        <source>zoom buttons</source>
        <translation>Кнопки масштабу</translation>
    </message>
    <message>
        <source>reset all results</source>
        <translation>Скинути всі результати</translation>
    </message>
    <message>
        <source>flat style</source>
        <translation>Однотонний стиль</translation>
    </message>
    <message>
        <source>show hint</source>
        <translation>Показувати підказку</translation>
    </message>
    <message>
        <source>many colours</source>
        <translation>Багато кольорів</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Тінь</translation>
    </message>
    <message>
        <source>map colours</source>
        <translation>Кольори мапи</translation>
    </message>
    <message>
        <source>colour preset %1</source>
        <translation>Палітра %1</translation>
    </message>
    <message>
        <source>get it</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Every flag of the world, as a quiz</source>
        <translation>Усі прапори світу у вікторині</translation>
    </message>
    <message>
        <source>Find every capital of Europe on the map</source>
        <translation>Знайдіть усі столиці Європи на мапі</translation>
    </message>
    <message>
        <source>The great rivers and peaks of the world</source>
        <translation>Великі річки та вершини світу</translation>
    </message>
</context>
</TS>
