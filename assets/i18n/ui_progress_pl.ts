<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>your progress</source>
        <translation>Twoje postępy</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>Jeszcze nie było</translation>
    </message>
    <message>
        <source>often missed</source>
        <translation>Często mylony</translation>
    </message>
    <message>
        <source>mostly right</source>
        <translation>Zwykle dobrze</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>Opanowany</translation>
    </message>
</context>
</TS>
