<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>It lies in the north-west.</source>
        <translation>북서부에 있습니다.</translation>
    </message>
    <message>
        <source>It lies in the north.</source>
        <translation>북부에 있습니다.</translation>
    </message>
    <message>
        <source>It lies in the north-east.</source>
        <translation>북동부에 있습니다.</translation>
    </message>
    <message>
        <source>It lies in the west.</source>
        <translation>서부에 있습니다.</translation>
    </message>
    <message>
        <source>It lies in the middle of the country.</source>
        <translation>나라의 중앙부에 있습니다.</translation>
    </message>
    <message>
        <source>It lies in the east.</source>
        <translation>동부에 있습니다.</translation>
    </message>
    <message>
        <source>It lies in the south-west.</source>
        <translation>남서부에 있습니다.</translation>
    </message>
    <message>
        <source>It lies in the south.</source>
        <translation>남부에 있습니다.</translation>
    </message>
    <message>
        <source>It lies in the south-east.</source>
        <translation>남동부에 있습니다.</translation>
    </message>
    <message>
        <source>It lies far to the north-west, apart from the other states.</source>
        <translation>멀리 북서쪽에 있으며 다른 주들과 떨어져 있습니다.</translation>
    </message>
    <message>
        <source>Islands far out in the Pacific Ocean.</source>
        <translation>태평양 먼 바다에 있는 섬들입니다.</translation>
    </message>
    <message>
        <source>Nearest states: %1, %2, %3.</source>
        <translation>가장 가까운 주: %1, %2, %3.</translation>
    </message>
</context>
</TS>
