<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>It lies in the north-west.</source>
        <translation>Kuzeybatıda yer alır.</translation>
    </message>
    <message>
        <source>It lies in the north.</source>
        <translation>Kuzeyde yer alır.</translation>
    </message>
    <message>
        <source>It lies in the north-east.</source>
        <translation>Kuzeydoğuda yer alır.</translation>
    </message>
    <message>
        <source>It lies in the west.</source>
        <translation>Batıda yer alır.</translation>
    </message>
    <message>
        <source>It lies in the middle of the country.</source>
        <translation>Ülkenin ortasında yer alır.</translation>
    </message>
    <message>
        <source>It lies in the east.</source>
        <translation>Doğuda yer alır.</translation>
    </message>
    <message>
        <source>It lies in the south-west.</source>
        <translation>Güneybatıda yer alır.</translation>
    </message>
    <message>
        <source>It lies in the south.</source>
        <translation>Güneyde yer alır.</translation>
    </message>
    <message>
        <source>It lies in the south-east.</source>
        <translation>Güneydoğuda yer alır.</translation>
    </message>
    <message>
        <source>It lies far to the north-west, apart from the other states.</source>
        <translation>Uzakta, kuzeybatıda, diğer eyaletlerden ayrı yer alır.</translation>
    </message>
    <message>
        <source>Islands far out in the Pacific Ocean.</source>
        <translation>Pasifik Okyanusu’nun ortasında adalar.</translation>
    </message>
    <message>
        <source>Nearest states: %1, %2, %3.</source>
        <translation>En yakın eyaletler: %1, %2, %3.</translation>
    </message>
</context>
</TS>
