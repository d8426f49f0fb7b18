<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>It lies in the north-west.</source>
        <translation>Den ligger i nordväst.</translation>
    </message>
    <message>
        <source>It lies in the north.</source>
        <translation>Den ligger i norr.</translation>
    </message>
    <message>
        <source>It lies in the north-east.</source>
        <translation>Den ligger i nordost.</translation>
    </message>
    <message>
        <source>It lies in the west.</source>
        <translation>Den ligger i väster.</translation>
    </message>
    <message>
        <source>It lies in the middle of the country.</source>
        <translation>Den ligger mitt i landet.</translation>
    </message>
    <message>
        <source>It lies in the east.</source>
        <translation>Den ligger i öster.</translation>
    </message>
    <message>
        <source>It lies in the south-west.</source>
        <translation>Den ligger i sydväst.</translation>
    </message>
    <message>
        <source>It lies in the south.</source>
        <translation>Den ligger i söder.</translation>
    </message>
    <message>
        <source>It lies in the south-east.</source>
        <translation>Den ligger i sydost.</translation>
    </message>
    <message>
        <source>It lies far to the north-west, apart from the other states.</source>
        <translation>Den ligger långt i nordväst, skild från de andra delstaterna.</translation>
    </message>
    <message>
        <source>Islands far out in the Pacific Ocean.</source>
        <translation>Öar långt ute i Stilla havet.</translation>
    </message>
    <message>
        <source>Nearest states: %1, %2, %3.</source>
        <translation>Närmaste delstater: %1, %2, %3.</translation>
    </message>
</context>
</TS>
