<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>review</source>
        <translation>Tekrar</translation>
    </message>
    <message>
        <source>practise these</source>
        <translation>Bunları çalışın</translation>
    </message>
    <message>
        <source>practice round</source>
        <translation>Alıştırma turu</translation>
    </message>
    <message>
        <source>no mistakes, well done!</source>
        <translation>Hiç hatanız yok, tebrikler!</translation>
    </message>
    <message>
        <source>wrong answers: %1</source>
        <translation>Yanlış cevaplar: %1</translation>
    </message>
</context>
</TS>
