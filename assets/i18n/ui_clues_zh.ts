<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>It lies in the north-west.</source>
        <translation>位于西北部。</translation>
    </message>
    <message>
        <source>It lies in the north.</source>
        <translation>位于北部。</translation>
    </message>
    <message>
        <source>It lies in the north-east.</source>
        <translation>位于东北部。</translation>
    </message>
    <message>
        <source>It lies in the west.</source>
        <translation>位于西部。</translation>
    </message>
    <message>
        <source>It lies in the middle of the country.</source>
        <translation>位于美国中部。</translation>
    </message>
    <message>
        <source>It lies in the east.</source>
        <translation>位于东部。</translation>
    </message>
    <message>
        <source>It lies in the south-west.</source>
        <translation>位于西南部。</translation>
    </message>
    <message>
        <source>It lies in the south.</source>
        <translation>位于南部。</translation>
    </message>
    <message>
        <source>It lies in the south-east.</source>
        <translation>位于东南部。</translation>
    </message>
    <message>
        <source>It lies far to the north-west, apart from the other states.</source>
        <translation>位于遥远的西北方，与其他各州分隔。</translation>
    </message>
    <message>
        <source>Islands far out in the Pacific Ocean.</source>
        <translation>远在太平洋中的群岛。</translation>
    </message>
    <message>
        <source>Nearest states: %1, %2, %3.</source>
        <translation>最近的州：%1、%2、%3。</translation>
    </message>
</context>
</TS>
