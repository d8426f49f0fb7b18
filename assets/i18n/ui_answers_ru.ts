<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>answer buttons</source>
        <translation>кнопки ответов</translation>
    </message>
    <message>
        <source>which state flashes orange on the map?</source>
        <translation>Какой штат мигает оранжевым на карте?</translation>
    </message>
    <message>
        <source>flag top left</source>
        <translation>флаг вверху слева</translation>
    </message>
    <message>
        <source>flag top right</source>
        <translation>флаг вверху справа</translation>
    </message>
    <message>
        <source>flag bottom left</source>
        <translation>флаг внизу слева</translation>
    </message>
    <message>
        <source>flag bottom right</source>
        <translation>флаг внизу справа</translation>
    </message>
</context>
</TS>
