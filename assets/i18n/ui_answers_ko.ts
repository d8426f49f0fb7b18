<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>answer buttons</source>
        <translation>답 버튼</translation>
    </message>
    <message>
        <source>which state flashes orange on the map?</source>
        <translation>지도에서 주황색으로 깜박이는 주는 어디일까요?</translation>
    </message>
    <message>
        <source>flag top left</source>
        <translation>왼쪽 위 깃발</translation>
    </message>
    <message>
        <source>flag top right</source>
        <translation>오른쪽 위 깃발</translation>
    </message>
    <message>
        <source>flag bottom left</source>
        <translation>왼쪽 아래 깃발</translation>
    </message>
    <message>
        <source>flag bottom right</source>
        <translation>오른쪽 아래 깃발</translation>
    </message>
</context>
</TS>
