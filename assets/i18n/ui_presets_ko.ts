<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>presets</name>
    <message>
        <source>colour preset %1: %2</source>
        <translation>색상 조합 %1: %2</translation>
    </message>
    <message>
        <source>sand and sky blue</source>
        <translation>모래색과 하늘색</translation>
    </message>
    <message>
        <source>white and sky blue</source>
        <translation>흰색과 하늘색</translation>
    </message>
    <message>
        <source>yellow and blue</source>
        <translation>노란색과 파란색</translation>
    </message>
    <message>
        <source>brown and teal</source>
        <translation>갈색과 청록색</translation>
    </message>
    <message>
        <source>orange and black</source>
        <translation>주황색과 검은색</translation>
    </message>
    <message>
        <source>light grey and black</source>
        <translation>연회색과 검은색</translation>
    </message>
    <message>
        <source>grey and black</source>
        <translation>회색과 검은색</translation>
    </message>
    <message>
        <source>green and dark blue</source>
        <translation>초록색과 남색</translation>
    </message>
    <message>
        <source>lime green and black</source>
        <translation>라임색과 검은색</translation>
    </message>
    <message>
        <source>silver and dark grey</source>
        <translation>은색과 진회색</translation>
    </message>
    <message>
        <source>dark green and black</source>
        <translation>진초록색과 검은색</translation>
    </message>
    <message>
        <source>light grey and green</source>
        <translation>연회색과 초록색</translation>
    </message>
</context>
</TS>
