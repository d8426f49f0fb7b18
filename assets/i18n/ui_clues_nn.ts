<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>It lies in the north-west.</source>
        <translation>Staten ligg i nordvest.</translation>
    </message>
    <message>
        <source>It lies in the north.</source>
        <translation>Staten ligg i nord.</translation>
    </message>
    <message>
        <source>It lies in the north-east.</source>
        <translation>Staten ligg i nordaust.</translation>
    </message>
    <message>
        <source>It lies in the west.</source>
        <translation>Staten ligg i vest.</translation>
    </message>
    <message>
        <source>It lies in the middle of the country.</source>
        <translation>Staten ligg midt i landet.</translation>
    </message>
    <message>
        <source>It lies in the east.</source>
        <translation>Staten ligg i aust.</translation>
    </message>
    <message>
        <source>It lies in the south-west.</source>
        <translation>Staten ligg i sørvest.</translation>
    </message>
    <message>
        <source>It lies in the south.</source>
        <translation>Staten ligg i sør.</translation>
    </message>
    <message>
        <source>It lies in the south-east.</source>
        <translation>Staten ligg i søraust.</translation>
    </message>
    <message>
        <source>It lies far to the north-west, apart from the other states.</source>
        <translation>Staten ligg langt mot nordvest, skild frå dei andre statane.</translation>
    </message>
    <message>
        <source>Islands far out in the Pacific Ocean.</source>
        <translation>Øyar langt ute i Stillehavet.</translation>
    </message>
    <message>
        <source>Nearest states: %1, %2, %3.</source>
        <translation>Næraste statar: %1, %2, %3.</translation>
    </message>
</context>
</TS>
