<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>It lies in the north-west.</source>
        <translation>Leží na severozápadě.</translation>
    </message>
    <message>
        <source>It lies in the north.</source>
        <translation>Leží na severu.</translation>
    </message>
    <message>
        <source>It lies in the north-east.</source>
        <translation>Leží na severovýchodě.</translation>
    </message>
    <message>
        <source>It lies in the west.</source>
        <translation>Leží na západě.</translation>
    </message>
    <message>
        <source>It lies in the middle of the country.</source>
        <translation>Leží uprostřed země.</translation>
    </message>
    <message>
        <source>It lies in the east.</source>
        <translation>Leží na východě.</translation>
    </message>
    <message>
        <source>It lies in the south-west.</source>
        <translation>Leží na jihozápadě.</translation>
    </message>
    <message>
        <source>It lies in the south.</source>
        <translation>Leží na jihu.</translation>
    </message>
    <message>
        <source>It lies in the south-east.</source>
        <translation>Leží na jihovýchodě.</translation>
    </message>
    <message>
        <source>It lies far to the north-west, apart from the other states.</source>
        <translation>Leží daleko na severozápadě, odděleně od ostatních států.</translation>
    </message>
    <message>
        <source>Islands far out in the Pacific Ocean.</source>
        <translation>Ostrovy daleko v Tichém oceánu.</translation>
    </message>
    <message>
        <source>Nearest states: %1, %2, %3.</source>
        <translation>Nejbližší státy: %1, %2, %3.</translation>
    </message>
</context>
</TS>
