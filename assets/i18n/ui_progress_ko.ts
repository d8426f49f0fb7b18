<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>your progress</source>
        <translation>나의 진행 상황</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>아직 안 나옴</translation>
    </message>
    <message>
        <source>often missed</source>
        <translation>자주 틀림</translation>
    </message>
    <message>
        <source>mostly right</source>
        <translation>대체로 맞힘</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>완전 정복</translation>
    </message>
</context>
</TS>
