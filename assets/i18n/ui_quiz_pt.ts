<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>right answers</source>
        <translation>respostas certas</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>progresso</translation>
    </message>
    <message>
        <source>collected flags</source>
        <translation>bandeiras ganhas</translation>
    </message>
    <message>
        <source>map cursor</source>
        <translation>cursor do mapa</translation>
    </message>
</context>
</TS>
