<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>It lies in the north-west.</source>
        <translation>Északnyugaton fekszik.</translation>
    </message>
    <message>
        <source>It lies in the north.</source>
        <translation>Északon fekszik.</translation>
    </message>
    <message>
        <source>It lies in the north-east.</source>
        <translation>Északkeleten fekszik.</translation>
    </message>
    <message>
        <source>It lies in the west.</source>
        <translation>Nyugaton fekszik.</translation>
    </message>
    <message>
        <source>It lies in the middle of the country.</source>
        <translation>Az ország közepén fekszik.</translation>
    </message>
    <message>
        <source>It lies in the east.</source>
        <translation>Keleten fekszik.</translation>
    </message>
    <message>
        <source>It lies in the south-west.</source>
        <translation>Délnyugaton fekszik.</translation>
    </message>
    <message>
        <source>It lies in the south.</source>
        <translation>Délen fekszik.</translation>
    </message>
    <message>
        <source>It lies in the south-east.</source>
        <translation>Délkeleten fekszik.</translation>
    </message>
    <message>
        <source>It lies far to the north-west, apart from the other states.</source>
        <translation>Messze északnyugaton fekszik, a többi államtól távol.</translation>
    </message>
    <message>
        <source>Islands far out in the Pacific Ocean.</source>
        <translation>Szigetek messze a Csendes-óceánon.</translation>
    </message>
    <message>
        <source>Nearest states: %1, %2, %3.</source>
        <translation>Legközelebbi államok: %1, %2, %3.</translation>
    </message>
</context>
</TS>
