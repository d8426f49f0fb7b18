<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>review</source>
        <translation>復習</translation>
    </message>
    <message>
        <source>practise these</source>
        <translation>これらの州を練習</translation>
    </message>
    <message>
        <source>practice round</source>
        <translation>練習ラウンド</translation>
    </message>
    <message>
        <source>no mistakes, well done!</source>
        <translation>ミスなし、よくできました！</translation>
    </message>
    <message>
        <source>wrong answers: %1</source>
        <translation>誤答数：%1</translation>
    </message>
</context>
</TS>
