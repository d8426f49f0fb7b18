<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>It lies in the north-west.</source>
        <translation>Si trova a nord-ovest.</translation>
    </message>
    <message>
        <source>It lies in the north.</source>
        <translation>Si trova a nord.</translation>
    </message>
    <message>
        <source>It lies in the north-east.</source>
        <translation>Si trova a nord-est.</translation>
    </message>
    <message>
        <source>It lies in the west.</source>
        <translation>Si trova a ovest.</translation>
    </message>
    <message>
        <source>It lies in the middle of the country.</source>
        <translation>Si trova al centro del paese.</translation>
    </message>
    <message>
        <source>It lies in the east.</source>
        <translation>Si trova a est.</translation>
    </message>
    <message>
        <source>It lies in the south-west.</source>
        <translation>Si trova a sud-ovest.</translation>
    </message>
    <message>
        <source>It lies in the south.</source>
        <translation>Si trova a sud.</translation>
    </message>
    <message>
        <source>It lies in the south-east.</source>
        <translation>Si trova a sud-est.</translation>
    </message>
    <message>
        <source>It lies far to the north-west, apart from the other states.</source>
        <translation>Si trova lontano a nord-ovest, separato dagli altri stati.</translation>
    </message>
    <message>
        <source>Islands far out in the Pacific Ocean.</source>
        <translation>Isole in mezzo all’oceano Pacifico.</translation>
    </message>
    <message>
        <source>Nearest states: %1, %2, %3.</source>
        <translation>Stati più vicini: %1, %2, %3.</translation>
    </message>
</context>
</TS>
