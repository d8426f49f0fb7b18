<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>right answers</source>
        <translation>правильные ответы</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>прогресс</translation>
    </message>
    <message>
        <source>collected flags</source>
        <translation>собранные флаги</translation>
    </message>
    <message>
        <source>map cursor</source>
        <translation>курсор карты</translation>
    </message>
</context>
</TS>
