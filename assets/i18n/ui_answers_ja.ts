<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>answer buttons</source>
        <translation>回答ボタン</translation>
    </message>
    <message>
        <source>which state flashes orange on the map?</source>
        <translation>地図上でオレンジ色に点滅している州はどれ？</translation>
    </message>
    <message>
        <source>flag top left</source>
        <translation>左上の旗</translation>
    </message>
    <message>
        <source>flag top right</source>
        <translation>右上の旗</translation>
    </message>
    <message>
        <source>flag bottom left</source>
        <translation>左下の旗</translation>
    </message>
    <message>
        <source>flag bottom right</source>
        <translation>右下の旗</translation>
    </message>
</context>
</TS>
