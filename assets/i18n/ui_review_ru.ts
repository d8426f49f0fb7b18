<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>review</source>
        <translation>Повторение</translation>
    </message>
    <message>
        <source>practise these</source>
        <translation>Потренировать эти штаты</translation>
    </message>
    <message>
        <source>practice round</source>
        <translation>Тренировочный раунд</translation>
    </message>
    <message>
        <source>no mistakes, well done!</source>
        <translation>Ни одной ошибки, отлично!</translation>
    </message>
    <message>
        <source>wrong answers: %1</source>
        <translation>Неверные ответы: %1</translation>
    </message>
</context>
</TS>
