<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>right answers</source>
        <translation>正确答案</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>collected flags</source>
        <translation>已收集的旗帜</translation>
    </message>
    <message>
        <source>map cursor</source>
        <translation>地图光标</translation>
    </message>
</context>
</TS>
