<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>review</source>
        <translation>복습</translation>
    </message>
    <message>
        <source>practise these</source>
        <translation>이 주들 연습하기</translation>
    </message>
    <message>
        <source>practice round</source>
        <translation>연습 라운드</translation>
    </message>
    <message>
        <source>no mistakes, well done!</source>
        <translation>실수 없이 잘했어요!</translation>
    </message>
    <message>
        <source>wrong answers: %1</source>
        <translation>틀린 답: %1</translation>
    </message>
</context>
</TS>
