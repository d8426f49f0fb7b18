<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>right answers</source>
        <translation>risposte giuste</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>avanzamento</translation>
    </message>
    <message>
        <source>collected flags</source>
        <translation>bandiere raccolte</translation>
    </message>
    <message>
        <source>map cursor</source>
        <translation>cursore della mappa</translation>
    </message>
</context>
</TS>
