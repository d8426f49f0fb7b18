<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>review</source>
        <translation>复习</translation>
    </message>
    <message>
        <source>practise these</source>
        <translation>练习这些州</translation>
    </message>
    <message>
        <source>practice round</source>
        <translation>练习回合</translation>
    </message>
    <message>
        <source>no mistakes, well done!</source>
        <translation>没有错误，做得好！</translation>
    </message>
    <message>
        <source>wrong answers: %1</source>
        <translation>答错次数：%1</translation>
    </message>
</context>
</TS>
