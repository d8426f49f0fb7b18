<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>answer buttons</source>
        <translation>答案按钮</translation>
    </message>
    <message>
        <source>which state flashes orange on the map?</source>
        <translation>地图上闪烁橙色的是哪个州？</translation>
    </message>
    <message>
        <source>flag top left</source>
        <translation>左上方的旗帜</translation>
    </message>
    <message>
        <source>flag top right</source>
        <translation>右上方的旗帜</translation>
    </message>
    <message>
        <source>flag bottom left</source>
        <translation>左下方的旗帜</translation>
    </message>
    <message>
        <source>flag bottom right</source>
        <translation>右下方的旗帜</translation>
    </message>
</context>
</TS>
