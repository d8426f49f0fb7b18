<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>It lies in the north-west.</source>
        <translation>Terletak di barat laut.</translation>
    </message>
    <message>
        <source>It lies in the north.</source>
        <translation>Terletak di utara.</translation>
    </message>
    <message>
        <source>It lies in the north-east.</source>
        <translation>Terletak di timur laut.</translation>
    </message>
    <message>
        <source>It lies in the west.</source>
        <translation>Terletak di barat.</translation>
    </message>
    <message>
        <source>It lies in the middle of the country.</source>
        <translation>Terletak di tengah negara.</translation>
    </message>
    <message>
        <source>It lies in the east.</source>
        <translation>Terletak di timur.</translation>
    </message>
    <message>
        <source>It lies in the south-west.</source>
        <translation>Terletak di barat daya.</translation>
    </message>
    <message>
        <source>It lies in the south.</source>
        <translation>Terletak di selatan.</translation>
    </message>
    <message>
        <source>It lies in the south-east.</source>
        <translation>Terletak di tenggara.</translation>
    </message>
    <message>
        <source>It lies far to the north-west, apart from the other states.</source>
        <translation>Terletak jauh di barat laut, terpisah dari negara bagian lain.</translation>
    </message>
    <message>
        <source>Islands far out in the Pacific Ocean.</source>
        <translation>Kepulauan jauh di Samudra Pasifik.</translation>
    </message>
    <message>
        <source>Nearest states: %1, %2, %3.</source>
        <translation>Negara bagian terdekat: %1, %2, %3.</translation>
    </message>
</context>
</TS>
