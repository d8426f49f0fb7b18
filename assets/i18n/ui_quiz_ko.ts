<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>right answers</source>
        <translation>정답</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>진행</translation>
    </message>
    <message>
        <source>collected flags</source>
        <translation>모은 깃발</translation>
    </message>
    <message>
        <source>map cursor</source>
        <translation>지도 커서</translation>
    </message>
</context>
</TS>
