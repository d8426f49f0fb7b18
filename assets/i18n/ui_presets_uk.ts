<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>presets</name>
    <message>
        <source>colour preset %1: %2</source>
        <translation>Набір кольорів %1: %2</translation>
    </message>
    <message>
        <source>sand and sky blue</source>
        <translation>пісочний і блакитний</translation>
    </message>
    <message>
        <source>white and sky blue</source>
        <translation>білий і блакитний</translation>
    </message>
    <message>
        <source>yellow and blue</source>
        <translation>жовтий і синій</translation>
    </message>
    <message>
        <source>brown and teal</source>
        <translation>коричневий і бірюзовий</translation>
    </message>
    <message>
        <source>orange and black</source>
        <translation>помаранчевий і чорний</translation>
    </message>
    <message>
        <source>light grey and black</source>
        <translation>світло-сірий і чорний</translation>
    </message>
    <message>
        <source>grey and black</source>
        <translation>сірий і чорний</translation>
    </message>
    <message>
        <source>green and dark blue</source>
        <translation>зелений і темно-синій</translation>
    </message>
    <message>
        <source>lime green and black</source>
        <translation>лаймовий і чорний</translation>
    </message>
    <message>
        <source>silver and dark grey</source>
        <translation>сріблястий і темно-сірий</translation>
    </message>
    <message>
        <source>dark green and black</source>
        <translation>темно-зелений і чорний</translation>
    </message>
    <message>
        <source>light grey and green</source>
        <translation>світло-сірий і зелений</translation>
    </message>
</context>
</TS>
