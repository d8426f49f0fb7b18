<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>your progress</source>
        <translation>Dine fremskridt</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>Aldrig spurgt</translation>
    </message>
    <message>
        <source>often missed</source>
        <translation>Ofte forkert</translation>
    </message>
    <message>
        <source>mostly right</source>
        <translation>Mest rigtigt</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>Mestret</translation>
    </message>
</context>
</TS>
