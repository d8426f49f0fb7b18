<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>It lies in the north-west.</source>
        <translation>Leży na północnym zachodzie.</translation>
    </message>
    <message>
        <source>It lies in the north.</source>
        <translation>Leży na północy.</translation>
    </message>
    <message>
        <source>It lies in the north-east.</source>
        <translation>Leży na północnym wschodzie.</translation>
    </message>
    <message>
        <source>It lies in the west.</source>
        <translation>Leży na zachodzie.</translation>
    </message>
    <message>
        <source>It lies in the middle of the country.</source>
        <translation>Leży w środkowej części kraju.</translation>
    </message>
    <message>
        <source>It lies in the east.</source>
        <translation>Leży na wschodzie.</translation>
    </message>
    <message>
        <source>It lies in the south-west.</source>
        <translation>Leży na południowym zachodzie.</translation>
    </message>
    <message>
        <source>It lies in the south.</source>
        <translation>Leży na południu.</translation>
    </message>
    <message>
        <source>It lies in the south-east.</source>
        <translation>Leży na południowym wschodzie.</translation>
    </message>
    <message>
        <source>It lies far to the north-west, apart from the other states.</source>
        <translation>Leży daleko na północnym zachodzie, z dala od pozostałych stanów.</translation>
    </message>
    <message>
        <source>Islands far out in the Pacific Ocean.</source>
        <translation>Wyspy daleko na Oceanie Spokojnym.</translation>
    </message>
    <message>
        <source>Nearest states: %1, %2, %3.</source>
        <translation>Najbliższe stany: %1, %2, %3.</translation>
    </message>
</context>
</TS>
