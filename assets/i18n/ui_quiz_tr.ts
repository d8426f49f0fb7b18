<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>right answers</source>
        <translation>doğru cevaplar</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>ilerleme</translation>
    </message>
    <message>
        <source>collected flags</source>
        <translation>toplanan bayraklar</translation>
    </message>
    <message>
        <source>map cursor</source>
        <translation>harita imleci</translation>
    </message>
</context>
</TS>
