<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>It lies in the north-west.</source>
        <translation>Hij ligt in het noordwesten.</translation>
    </message>
    <message>
        <source>It lies in the north.</source>
        <translation>Hij ligt in het noorden.</translation>
    </message>
    <message>
        <source>It lies in the north-east.</source>
        <translation>Hij ligt in het noordoosten.</translation>
    </message>
    <message>
        <source>It lies in the west.</source>
        <translation>Hij ligt in het westen.</translation>
    </message>
    <message>
        <source>It lies in the middle of the country.</source>
        <translation>Hij ligt midden in het land.</translation>
    </message>
    <message>
        <source>It lies in the east.</source>
        <translation>Hij ligt in het oosten.</translation>
    </message>
    <message>
        <source>It lies in the south-west.</source>
        <translation>Hij ligt in het zuidwesten.</translation>
    </message>
    <message>
        <source>It lies in the south.</source>
        <translation>Hij ligt in het zuiden.</translation>
    </message>
    <message>
        <source>It lies in the south-east.</source>
        <translation>Hij ligt in het zuidoosten.</translation>
    </message>
    <message>
        <source>It lies far to the north-west, apart from the other states.</source>
        <translation>Hij ligt ver in het noordwesten, los van de andere staten.</translation>
    </message>
    <message>
        <source>Islands far out in the Pacific Ocean.</source>
        <translation>Eilanden ver weg in de Grote Oceaan.</translation>
    </message>
    <message>
        <source>Nearest states: %1, %2, %3.</source>
        <translation>Dichtstbijzijnde staten: %1, %2, %3.</translation>
    </message>
</context>
</TS>
