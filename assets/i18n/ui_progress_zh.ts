<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>your progress</source>
        <translation>你的进度</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>从未问过</translation>
    </message>
    <message>
        <source>often missed</source>
        <translation>经常答错</translation>
    </message>
    <message>
        <source>mostly right</source>
        <translation>大多答对</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>已掌握</translation>
    </message>
</context>
</TS>
