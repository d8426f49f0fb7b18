<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>review</source>
        <translation>Повторення</translation>
    </message>
    <message>
        <source>practise these</source>
        <translation>Потренувати ці штати</translation>
    </message>
    <message>
        <source>practice round</source>
        <translation>Тренувальний раунд</translation>
    </message>
    <message>
        <source>no mistakes, well done!</source>
        <translation>Жодної помилки, чудово!</translation>
    </message>
    <message>
        <source>wrong answers: %1</source>
        <translation>Неправильні відповіді: %1</translation>
    </message>
</context>
</TS>
