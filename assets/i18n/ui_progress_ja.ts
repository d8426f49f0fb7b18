<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>your progress</source>
        <translation>あなたの進み具合</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>未出題</translation>
    </message>
    <message>
        <source>often missed</source>
        <translation>よく間違える</translation>
    </message>
    <message>
        <source>mostly right</source>
        <translation>ほぼ正解</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>マスター済み</translation>
    </message>
</context>
</TS>
