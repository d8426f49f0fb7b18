<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>your progress</source>
        <translation>İlerlemeniz</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>Hiç sorulmadı</translation>
    </message>
    <message>
        <source>often missed</source>
        <translation>Sık yanlış</translation>
    </message>
    <message>
        <source>mostly right</source>
        <translation>Çoğunlukla doğru</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>Tam öğrenildi</translation>
    </message>
</context>
</TS>
