<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>your progress</source>
        <translation>Ваш прогресс</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>Ещё не спрашивали</translation>
    </message>
    <message>
        <source>often missed</source>
        <translation>Часто ошибки</translation>
    </message>
    <message>
        <source>mostly right</source>
        <translation>В основном верно</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>Освоено</translation>
    </message>
</context>
</TS>
