<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>your progress</source>
        <translation>O seu progresso</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>Nunca perguntado</translation>
    </message>
    <message>
        <source>often missed</source>
        <translation>Muitas vezes falhado</translation>
    </message>
    <message>
        <source>mostly right</source>
        <translation>Quase sempre certo</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>Dominado</translation>
    </message>
</context>
</TS>
