<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>presets</name>
    <message>
        <source>colour preset %1: %2</source>
        <translation>Набор цветов %1: %2</translation>
    </message>
    <message>
        <source>sand and sky blue</source>
        <translation>песочный и голубой</translation>
    </message>
    <message>
        <source>white and sky blue</source>
        <translation>белый и голубой</translation>
    </message>
    <message>
        <source>yellow and blue</source>
        <translation>жёлтый и синий</translation>
    </message>
    <message>
        <source>brown and teal</source>
        <translation>коричневый и бирюзовый</translation>
    </message>
    <message>
        <source>orange and black</source>
        <translation>оранжевый и чёрный</translation>
    </message>
    <message>
        <source>light grey and black</source>
        <translation>светло-серый и чёрный</translation>
    </message>
    <message>
        <source>grey and black</source>
        <translation>серый и чёрный</translation>
    </message>
    <message>
        <source>green and dark blue</source>
        <translation>зелёный и тёмно-синий</translation>
    </message>
    <message>
        <source>lime green and black</source>
        <translation>лаймовый и чёрный</translation>
    </message>
    <message>
        <source>silver and dark grey</source>
        <translation>серебристый и тёмно-серый</translation>
    </message>
    <message>
        <source>dark green and black</source>
        <translation>тёмно-зелёный и чёрный</translation>
    </message>
    <message>
        <source>light grey and green</source>
        <translation>светло-серый и зелёный</translation>
    </message>
</context>
</TS>
