<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>right answers</source>
        <translation>jawaban benar</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>kemajuan</translation>
    </message>
    <message>
        <source>collected flags</source>
        <translation>bendera terkumpul</translation>
    </message>
    <message>
        <source>map cursor</source>
        <translation>kursor peta</translation>
    </message>
</context>
</TS>
