<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>answer buttons</source>
        <translation>кнопки відповідей</translation>
    </message>
    <message>
        <source>which state flashes orange on the map?</source>
        <translation>Який штат блимає помаранчевим на мапі?</translation>
    </message>
    <message>
        <source>flag top left</source>
        <translation>прапор угорі ліворуч</translation>
    </message>
    <message>
        <source>flag top right</source>
        <translation>прапор угорі праворуч</translation>
    </message>
    <message>
        <source>flag bottom left</source>
        <translation>прапор унизу ліворуч</translation>
    </message>
    <message>
        <source>flag bottom right</source>
        <translation>прапор унизу праворуч</translation>
    </message>
</context>
</TS>
