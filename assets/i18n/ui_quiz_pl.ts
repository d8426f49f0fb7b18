<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>right answers</source>
        <translation>poprawne odpowiedzi</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>postęp</translation>
    </message>
    <message>
        <source>collected flags</source>
        <translation>zebrane flagi</translation>
    </message>
    <message>
        <source>map cursor</source>
        <translation>kursor mapy</translation>
    </message>
</context>
</TS>
