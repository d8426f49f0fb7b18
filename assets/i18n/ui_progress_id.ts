<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>your progress</source>
        <translation>Kemajuan Anda</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>Belum pernah ditanya</translation>
    </message>
    <message>
        <source>often missed</source>
        <translation>Sering salah</translation>
    </message>
    <message>
        <source>mostly right</source>
        <translation>Kebanyakan benar</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>Dikuasai</translation>
    </message>
</context>
</TS>
