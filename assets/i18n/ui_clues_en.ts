<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>It lies in the north-west.</source>
        <translation>It lies in the north-west.</translation>
    </message>
    <message>
        <source>It lies in the north.</source>
        <translation>It lies in the north.</translation>
    </message>
    <message>
        <source>It lies in the north-east.</source>
        <translation>It lies in the north-east.</translation>
    </message>
    <message>
        <source>It lies in the west.</source>
        <translation>It lies in the west.</translation>
    </message>
    <message>
        <source>It lies in the middle of the country.</source>
        <translation>It lies in the middle of the country.</translation>
    </message>
    <message>
        <source>It lies in the east.</source>
        <translation>It lies in the east.</translation>
    </message>
    <message>
        <source>It lies in the south-west.</source>
        <translation>It lies in the south-west.</translation>
    </message>
    <message>
        <source>It lies in the south.</source>
        <translation>It lies in the south.</translation>
    </message>
    <message>
        <source>It lies in the south-east.</source>
        <translation>It lies in the south-east.</translation>
    </message>
    <message>
        <source>It lies far to the north-west, apart from the other states.</source>
        <translation>It lies far to the north-west, apart from the other states.</translation>
    </message>
    <message>
        <source>Islands far out in the Pacific Ocean.</source>
        <translation>Islands far out in the Pacific Ocean.</translation>
    </message>
    <message>
        <source>Nearest states: %1, %2, %3.</source>
        <translation>Nearest states: %1, %2, %3.</translation>
    </message>
</context>
</TS>
