<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>屏幕方向</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>竖屏</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>横屏</translation>
    </message>
    <message>
        <source>zoom buttons</source>
        <translation>缩放按钮</translation>
    </message>
    <message>
        <source>reset all results</source>
        <translation>清除所有成绩</translation>
    </message>
    <message>
        <source>flat style</source>
        <translation>单色风格</translation>
    </message>
    <message>
        <source>show hint</source>
        <translation>显示提示</translation>
    </message>
    <message>
        <source>many colours</source>
        <translation>多彩</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>map colours</source>
        <translation>地图颜色</translation>
    </message>
    <message>
        <source>colour preset %1</source>
        <translation>配色方案 %1</translation>
    </message>
    <message>
        <source>get it</source>
        <translation>获取</translation>
    </message>
    <message>
        <source>Every flag of the world, as a quiz</source>
        <translation>世界各国国旗问答</translation>
    </message>
    <message>
        <source>Find every capital of Europe on the map</source>
        <translation>在地图上找出欧洲各国首都</translation>
    </message>
    <message>
        <source>The great rivers and peaks of the world</source>
        <translation>世界上的大河与高峰</translation>
    </message>
</context>
</TS>
