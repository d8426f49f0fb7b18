<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>your progress</source>
        <translation>Ваш прогрес</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>Ще не питали</translation>
    </message>
    <message>
        <source>often missed</source>
        <translation>Часто помилки</translation>
    </message>
    <message>
        <source>mostly right</source>
        <translation>Здебільшого правильно</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>Опановано</translation>
    </message>
</context>
</TS>
