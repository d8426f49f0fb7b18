<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>your progress</source>
        <translation>Your progress</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>Never asked</translation>
    </message>
    <message>
        <source>often missed</source>
        <translation>Often missed</translation>
    </message>
    <message>
        <source>mostly right</source>
        <translation>Mostly right</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>Mastered</translation>
    </message>
</context>
</TS>
