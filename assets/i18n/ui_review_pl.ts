<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>review</source>
        <translation>Powtórka</translation>
    </message>
    <message>
        <source>practise these</source>
        <translation>Ćwicz te stany</translation>
    </message>
    <message>
        <source>practice round</source>
        <translation>Runda treningowa</translation>
    </message>
    <message>
        <source>no mistakes, well done!</source>
        <translation>Bez błędów, brawo!</translation>
    </message>
    <message>
        <source>wrong answers: %1</source>
        <translation>Błędne odpowiedzi: %1</translation>
    </message>
</context>
</TS>
