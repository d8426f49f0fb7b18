<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>It lies in the north-west.</source>
        <translation>北西部にあります。</translation>
    </message>
    <message>
        <source>It lies in the north.</source>
        <translation>北部にあります。</translation>
    </message>
    <message>
        <source>It lies in the north-east.</source>
        <translation>北東部にあります。</translation>
    </message>
    <message>
        <source>It lies in the west.</source>
        <translation>西部にあります。</translation>
    </message>
    <message>
        <source>It lies in the middle of the country.</source>
        <translation>国の中央部にあります。</translation>
    </message>
    <message>
        <source>It lies in the east.</source>
        <translation>東部にあります。</translation>
    </message>
    <message>
        <source>It lies in the south-west.</source>
        <translation>南西部にあります。</translation>
    </message>
    <message>
        <source>It lies in the south.</source>
        <translation>南部にあります。</translation>
    </message>
    <message>
        <source>It lies in the south-east.</source>
        <translation>南東部にあります。</translation>
    </message>
    <message>
        <source>It lies far to the north-west, apart from the other states.</source>
        <translation>はるか北西にあり、ほかの州から離れています。</translation>
    </message>
    <message>
        <source>Islands far out in the Pacific Ocean.</source>
        <translation>太平洋のはるか沖にある島々です。</translation>
    </message>
    <message>
        <source>Nearest states: %1, %2, %3.</source>
        <translation>近くの州：%1、%2、%3。</translation>
    </message>
</context>
</TS>
