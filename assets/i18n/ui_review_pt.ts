<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>review</source>
        <translation>Revisão</translation>
    </message>
    <message>
        <source>practise these</source>
        <translation>Praticar estes</translation>
    </message>
    <message>
        <source>practice round</source>
        <translation>Ronda de treino</translation>
    </message>
    <message>
        <source>no mistakes, well done!</source>
        <translation>Sem erros, muito bem!</translation>
    </message>
    <message>
        <source>wrong answers: %1</source>
        <translation>Respostas erradas: %1</translation>
    </message>
</context>
</TS>
