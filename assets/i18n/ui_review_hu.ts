<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>review</source>
        <translation>Áttekintés</translation>
    </message>
    <message>
        <source>practise these</source>
        <translation>Ezek gyakorlása</translation>
    </message>
    <message>
        <source>practice round</source>
        <translation>Gyakorlókör</translation>
    </message>
    <message>
        <source>no mistakes, well done!</source>
        <translation>Nincs hiba, szép munka!</translation>
    </message>
    <message>
        <source>wrong answers: %1</source>
        <translation>Rossz válaszok: %1</translation>
    </message>
</context>
</TS>
