<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>review</source>
        <translation>Opakování</translation>
    </message>
    <message>
        <source>practise these</source>
        <translation>Procvičit tyto státy</translation>
    </message>
    <message>
        <source>practice round</source>
        <translation>Cvičné kolo</translation>
    </message>
    <message>
        <source>no mistakes, well done!</source>
        <translation>Žádná chyba, výborně!</translation>
    </message>
    <message>
        <source>wrong answers: %1</source>
        <translation>Špatné odpovědi: %1</translation>
    </message>
</context>
</TS>
