<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>It lies in the north-west.</source>
        <translation>Розташований на північному заході.</translation>
    </message>
    <message>
        <source>It lies in the north.</source>
        <translation>Розташований на півночі.</translation>
    </message>
    <message>
        <source>It lies in the north-east.</source>
        <translation>Розташований на північному сході.</translation>
    </message>
    <message>
        <source>It lies in the west.</source>
        <translation>Розташований на заході.</translation>
    </message>
    <message>
        <source>It lies in the middle of the country.</source>
        <translation>Розташований у центрі країни.</translation>
    </message>
    <message>
        <source>It lies in the east.</source>
        <translation>Розташований на сході.</translation>
    </message>
    <message>
        <source>It lies in the south-west.</source>
        <translation>Розташований на південному заході.</translation>
    </message>
    <message>
        <source>It lies in the south.</source>
        <translation>Розташований на півдні.</translation>
    </message>
    <message>
        <source>It lies in the south-east.</source>
        <translation>Розташований на південному сході.</translation>
    </message>
    <message>
        <source>It lies far to the north-west, apart from the other states.</source>
        <translation>Розташований далеко на північному заході, окремо від інших штатів.</translation>
    </message>
    <message>
        <source>Islands far out in the Pacific Ocean.</source>
        <translation>Острови далеко в Тихому океані.</translation>
    </message>
    <message>
        <source>Nearest states: %1, %2, %3.</source>
        <translation>Найближчі штати: %1, %2, %3.</translation>
    </message>
</context>
</TS>
