<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states by name</source>
        <translation>Stater efter navn</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>Udelukkelse</translation>
    </message>
    <message>
        <source>capital</source>
        <translation>Hovedstad</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>six states</source>
        <translation>Seks stater</translation>
    </message>
    <message>
        <source>four flags</source>
        <translation>Fire flag</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>Let</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>Svær</translation>
    </message>
    <message>
        <source>united states</source>
        <translation>De Forenede Stater</translation>
    </message>
    <message>
        <source>explore map</source>
        <translation>Udforsk kortet</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Indlæser</translation>
    </message>
    <message>
        <source>other apps</source>
        <translation>Andre apps</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Tilbage</translation>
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
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>More geography games from us</source>
        <translation>Flere geografispil fra os</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Reklame</translation>
    </message>
    <message>
        <source>Try our other apps</source>
        <translation>Prøv vores andre apps</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Luk</translation>
    </message>
</context>
</TS>
