<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>review</source>
        <translation>Ripasso</translation>
    </message>
    <message>
        <source>practise these</source>
        <translation>Esercitati su questi</translation>
    </message>
    <message>
        <source>practice round</source>
        <translation>Partita di allenamento</translation>
    </message>
    <message>
        <source>no mistakes, well done!</source>
        <translation>Nessun errore, ottimo lavoro!</translation>
    </message>
    <message>
        <source>wrong answers: %1</source>
        <translation>Risposte sbagliate: %1</translation>
    </message>
</context>
</TS>
