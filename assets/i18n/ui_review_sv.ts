<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>review</source>
        <translation>Genomgång</translation>
    </message>
    <message>
        <source>practise these</source>
        <translation>Öva på dessa</translation>
    </message>
    <message>
        <source>practice round</source>
        <translation>Övningsrunda</translation>
    </message>
    <message>
        <source>no mistakes, well done!</source>
        <translation>Inga fel, bra jobbat!</translation>
    </message>
    <message>
        <source>wrong answers: %1</source>
        <translation>Fel svar: %1</translation>
    </message>
</context>
</TS>
