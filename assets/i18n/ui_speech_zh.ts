<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="en">
<context>
    <name>speech</name>
    <message>
        <source>Right.</source>
        <translation>正确。</translation>
    </message>
    <message>
        <source>Wrong: that is %1.</source>
        <translation>错误：这是%1。</translation>
    </message>
    <message>
        <source>Wrong: it is not %1.</source>
        <translation>错误：不是%1。</translation>
    </message>
    <message>
        <source>Wrong: that is the flag of %1.</source>
        <translation>错误：这是%1的旗帜。</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>找出%1。</translation>
    </message>
    <message>
        <source>Find the state whose capital is %1.</source>
        <translation>找出首府为%1的州。</translation>
    </message>
    <message>
        <source>Find the state with this flag: %1</source>
        <translation>找出这面旗帜所属的州：%1</translation>
    </message>
    <message>
        <source>Which state flashes orange on the map? %1</source>
        <translation>地图上哪个州在闪烁橙色？%1</translation>
    </message>
    <message>
        <source>Which of the four flags on the map is the flag of %1?</source>
        <translation>地图上的四面旗帜中，哪一面是%1的旗帜？</translation>
    </message>
    <message>
        <source>%1 of %2, %3 %</source>
        <translation>%1/%2，%3 %</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1/%2。</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>游戏结束。</translation>
    </message>
    <message>
        <source>Result: %1, %2. Score %3, time %4.</source>
        <translation>结果：%1，%2。得分 %3，用时 %4。</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>新纪录！</translation>
    </message>
</context>
</TS>
