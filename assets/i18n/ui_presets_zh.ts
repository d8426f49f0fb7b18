<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="en">
<context>
    <name>presets</name>
    <message>
        <source>colour preset %1: %2</source>
        <translation>配色%1：%2</translation>
    </message>
    <message>
        <source>sand and sky blue</source>
        <translation>沙色和天蓝色</translation>
    </message>
    <message>
        <source>white and sky blue</source>
        <translation>白色和天蓝色</translation>
    </message>
    <message>
        <source>yellow and blue</source>
        <translation>黄色和蓝色</translation>
    </message>
    <message>
        <source>brown and teal</source>
        <translation>棕色和青绿色</translation>
    </message>
    <message>
        <source>orange and black</source>
        <translation>橙色和黑色</translation>
    </message>
    <message>
        <source>light grey and black</source>
        <translation>浅灰色和黑色</translation>
    </message>
    <message>
        <source>grey and black</source>
        <translation>灰色和黑色</translation>
    </message>
    <message>
        <source>green and dark blue</source>
        <translation>绿色和深蓝色</translation>
    </message>
    <message>
        <source>lime green and black</source>
        <translation>青柠绿和黑色</translation>
    </message>
    <message>
        <source>silver and dark grey</source>
        <translation>银色和深灰色</translation>
    </message>
    <message>
        <source>dark green and black</source>
        <translation>深绿色和黑色</translation>
    </message>
    <message>
        <source>light grey and green</source>
        <translation>浅灰色和绿色</translation>
    </message>
</context>
</TS>
