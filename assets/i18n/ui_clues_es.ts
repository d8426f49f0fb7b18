<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>It lies in the north-west.</source>
        <translation>Está en el noroeste.</translation>
    </message>
    <message>
        <source>It lies in the north.</source>
        <translation>Está en el norte.</translation>
    </message>
    <message>
        <source>It lies in the north-east.</source>
        <translation>Está en el noreste.</translation>
    </message>
    <message>
        <source>It lies in the west.</source>
        <translation>Está en el oeste.</translation>
    </message>
    <message>
        <source>It lies in the middle of the country.</source>
        <translation>Está en el centro del país.</translation>
    </message>
    <message>
        <source>It lies in the east.</source>
        <translation>Está en el este.</translation>
    </message>
    <message>
        <source>It lies in the south-west.</source>
        <translation>Está en el suroeste.</translation>
    </message>
    <message>
        <source>It lies in the south.</source>
        <translation>Está en el sur.</translation>
    </message>
    <message>
        <source>It lies in the south-east.</source>
        <translation>Está en el sureste.</translation>
    </message>
    <message>
        <source>It lies far to the north-west, apart from the other states.</source>
        <translation>Está lejos, al noroeste, separado de los demás estados.</translation>
    </message>
    <message>
        <source>Islands far out in the Pacific Ocean.</source>
        <translation>Islas en pleno océano Pacífico.</translation>
    </message>
    <message>
        <source>Nearest states: %1, %2, %3.</source>
        <translation>Estados más cercanos: %1, %2, %3.</translation>
    </message>
</context>
</TS>
