<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>It lies in the north-west.</source>
        <translation>Er liegt im Nordwesten.</translation>
    </message>
    <message>
        <source>It lies in the north.</source>
        <translation>Er liegt im Norden.</translation>
    </message>
    <message>
        <source>It lies in the north-east.</source>
        <translation>Er liegt im Nordosten.</translation>
    </message>
    <message>
        <source>It lies in the west.</source>
        <translation>Er liegt im Westen.</translation>
    </message>
    <message>
        <source>It lies in the middle of the country.</source>
        <translation>Er liegt in der Mitte des Landes.</translation>
    </message>
    <message>
        <source>It lies in the east.</source>
        <translation>Er liegt im Osten.</translation>
    </message>
    <message>
        <source>It lies in the south-west.</source>
        <translation>Er liegt im Südwesten.</translation>
    </message>
    <message>
        <source>It lies in the south.</source>
        <translation>Er liegt im Süden.</translation>
    </message>
    <message>
        <source>It lies in the south-east.</source>
        <translation>Er liegt im Südosten.</translation>
    </message>
    <message>
        <source>It lies far to the north-west, apart from the other states.</source>
        <translation>Er liegt weit im Nordwesten, getrennt von den anderen Staaten.</translation>
    </message>
    <message>
        <source>Islands far out in the Pacific Ocean.</source>
        <translation>Inseln weit draußen im Pazifik.</translation>
    </message>
    <message>
        <source>Nearest states: %1, %2, %3.</source>
        <translation>Nächstgelegene Staaten: %1, %2, %3.</translation>
    </message>
</context>
</TS>
