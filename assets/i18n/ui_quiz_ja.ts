<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>right answers</source>
        <translation>正解</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>進み具合</translation>
    </message>
    <message>
        <source>collected flags</source>
        <translation>集めた旗</translation>
    </message>
    <message>
        <source>map cursor</source>
        <translation>地図カーソル</translation>
    </message>
</context>
</TS>
