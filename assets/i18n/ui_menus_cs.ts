<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states by name</source>
        <translation>Státy podle názvu</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>Vylučování</translation>
    </message>
    <message>
        <source>capital</source>
        <translation>Hlavní město</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>Vlajka</translation>
    </message>
    <message>
        <source>six states</source>
        <translation>Šest států</translation>
    </message>
    <message>
        <source>four flags</source>
        <translation>Čtyři vlajky</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>Snadné</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>Těžké</translation>
    </message>
    <message>
        <source>united states</source>
        <translation>Spojené státy</translation>
    </message>
    <message>
        <source>explore map</source>
        <translation>Prozkoumat mapu</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Načítání</translation>
    </message>
    <message>
        <source>other apps</source>
        <translation>Další aplikace</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>new best!</source>
        <translation>Nový rekord!</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>More geography games from us</source>
        <translation>Další zeměpisné hry</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Reklama</translation>
    </message>
    <message>
        <source>Try our other apps</source>
        <translation>Vyzkoušejte naše další aplikace</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Zavřít</translation>
    </message>
</context>
</TS>
