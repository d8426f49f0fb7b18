<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>It lies in the north-west.</source>
        <translation>Den ligger i nordvest.</translation>
    </message>
    <message>
        <source>It lies in the north.</source>
        <translation>Den ligger i nord.</translation>
    </message>
    <message>
        <source>It lies in the north-east.</source>
        <translation>Den ligger i nordøst.</translation>
    </message>
    <message>
        <source>It lies in the west.</source>
        <translation>Den ligger i vest.</translation>
    </message>
    <message>
        <source>It lies in the middle of the country.</source>
        <translation>Den ligger midt i landet.</translation>
    </message>
    <message>
        <source>It lies in the east.</source>
        <translation>Den ligger i øst.</translation>
    </message>
    <message>
        <source>It lies in the south-west.</source>
        <translation>Den ligger i sydvest.</translation>
    </message>
    <message>
        <source>It lies in the south.</source>
        <translation>Den ligger i syd.</translation>
    </message>
    <message>
        <source>It lies in the south-east.</source>
        <translation>Den ligger i sydøst.</translation>
    </message>
    <message>
        <source>It lies far to the north-west, apart from the other states.</source>
        <translation>Den ligger langt mod nordvest, adskilt fra de andre stater.</translation>
    </message>
    <message>
        <source>Islands far out in the Pacific Ocean.</source>
        <translation>Øer langt ude i Stillehavet.</translation>
    </message>
    <message>
        <source>Nearest states: %1, %2, %3.</source>
        <translation>Nærmeste stater: %1, %2, %3.</translation>
    </message>
</context>
</TS>
