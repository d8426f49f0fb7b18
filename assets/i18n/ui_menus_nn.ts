<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states by name</source>
        <translation>Statar etter namn</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>Utelukking</translation>
    </message>
    <message>
        <source>capital</source>
        <translation>Hovudstad</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>Flagg</translation>
    </message>
    <message>
        <source>six states</source>
        <translation>Seks statar</translation>
    </message>
    <message>
        <source>four flags</source>
        <translation>Fire flagg</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>Lett</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>Vanskeleg</translation>
    </message>
    <message>
        <source>united states</source>
        <translation>Sambandsstatane</translation>
    </message>
    <message>
        <source>explore map</source>
        <translation>Utforsk kartet</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Lastar</translation>
    </message>
    <message>
        <source>other apps</source>
        <translation>Andre appar</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Innstillingar</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>new best!</source>
        <translation>Ny rekord!</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>More geography games from us</source>
        <translation>Fleire geografispel frå oss</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Reklame</translation>
    </message>
    <message>
        <source>Try our other apps</source>
        <translation>Prøv dei andre appane våre</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Lukk</translation>
    </message>
</context>
</TS>
