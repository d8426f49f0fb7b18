<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>your progress</source>
        <translation>Dina framsteg</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>Aldrig frågad</translation>
    </message>
    <message>
        <source>often missed</source>
        <translation>Ofta fel</translation>
    </message>
    <message>
        <source>mostly right</source>
        <translation>Mest rätt</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>Behärskad</translation>
    </message>
</context>
</TS>
