<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>presets</name>
    <message>
        <source>colour preset %1: %2</source>
        <translation>配色%1：%2</translation>
    </message>
    <message>
        <source>sand and sky blue</source>
        <translation>砂色と空色</translation>
    </message>
    <message>
        <source>white and sky blue</source>
        <translation>白と空色</translation>
    </message>
    <message>
        <source>yellow and blue</source>
        <translation>黄色と青</translation>
    </message>
    <message>
        <source>brown and teal</source>
        <translation>茶色とターコイズ</translation>
    </message>
    <message>
        <source>orange and black</source>
        <translation>オレンジと黒</translation>
    </message>
    <message>
        <source>light grey and black</source>
        <translation>薄い灰色と黒</translation>
    </message>
    <message>
        <source>grey and black</source>
        <translation>灰色と黒</translation>
    </message>
    <message>
        <source>green and dark blue</source>
        <translation>緑と紺</translation>
    </message>
    <message>
        <source>lime green and black</source>
        <translation>ライムグリーンと黒</translation>
    </message>
    <message>
        <source>silver and dark grey</source>
        <translation>銀色と濃い灰色</translation>
    </message>
    <message>
        <source>dark green and black</source>
        <translation>深緑と黒</translation>
    </message>
    <message>
        <source>light grey and green</source>
        <translation>薄い灰色と緑</translation>
    </message>
</context>
</TS>
