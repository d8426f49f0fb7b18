<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>It lies in the north-west.</source>
        <translation>Fica no noroeste.</translation>
    </message>
    <message>
        <source>It lies in the north.</source>
        <translation>Fica no norte.</translation>
    </message>
    <message>
        <source>It lies in the north-east.</source>
        <translation>Fica no nordeste.</translation>
    </message>
    <message>
        <source>It lies in the west.</source>
        <translation>Fica no oeste.</translation>
    </message>
    <message>
        <source>It lies in the middle of the country.</source>
        <translation>Fica no centro do país.</translation>
    </message>
    <message>
        <source>It lies in the east.</source>
        <translation>Fica no leste.</translation>
    </message>
    <message>
        <source>It lies in the south-west.</source>
        <translation>Fica no sudoeste.</translation>
    </message>
    <message>
        <source>It lies in the south.</source>
        <translation>Fica no sul.</translation>
    </message>
    <message>
        <source>It lies in the south-east.</source>
        <translation>Fica no sudeste.</translation>
    </message>
    <message>
        <source>It lies far to the north-west, apart from the other states.</source>
        <translation>Fica muito a noroeste, afastado dos outros estados.</translation>
    </message>
    <message>
        <source>Islands far out in the Pacific Ocean.</source>
        <translation>Ilhas em pleno oceano Pacífico.</translation>
    </message>
    <message>
        <source>Nearest states: %1, %2, %3.</source>
        <translation>Estados mais próximos: %1, %2, %3.</translation>
    </message>
</context>
</TS>
