<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>It lies in the north-west.</source>
        <translation>Se sijaitsee luoteessa.</translation>
    </message>
    <message>
        <source>It lies in the north.</source>
        <translation>Se sijaitsee pohjoisessa.</translation>
    </message>
    <message>
        <source>It lies in the north-east.</source>
        <translation>Se sijaitsee koillisessa.</translation>
    </message>
    <message>
        <source>It lies in the west.</source>
        <translation>Se sijaitsee lännessä.</translation>
    </message>
    <message>
        <source>It lies in the middle of the country.</source>
        <translation>Se sijaitsee maan keskiosassa.</translation>
    </message>
    <message>
        <source>It lies in the east.</source>
        <translation>Se sijaitsee idässä.</translation>
    </message>
    <message>
        <source>It lies in the south-west.</source>
        <translation>Se sijaitsee lounaassa.</translation>
    </message>
    <message>
        <source>It lies in the south.</source>
        <translation>Se sijaitsee etelässä.</translation>
    </message>
    <message>
        <source>It lies in the south-east.</source>
        <translation>Se sijaitsee kaakossa.</translation>
    </message>
    <message>
        <source>It lies far to the north-west, apart from the other states.</source>
        <translation>Se sijaitsee kaukana luoteessa, erillään muista osavaltioista.</translation>
    </message>
    <message>
        <source>Islands far out in the Pacific Ocean.</source>
        <translation>Saaria kaukana Tyynellä valtamerellä.</translation>
    </message>
    <message>
        <source>Nearest states: %1, %2, %3.</source>
        <translation>Lähimmät osavaltiot: %1, %2, %3.</translation>
    </message>
</context>
</TS>
