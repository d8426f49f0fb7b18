<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states by name</source>
        <translation>Staten op naam</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>Uitsluiting</translation>
    </message>
    <message>
        <source>capital</source>
        <translation>Hoofdstad</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>Vlag</translation>
    </message>
    <message>
        <source>six states</source>
        <translation>Zes staten</translation>
    </message>
    <message>
        <source>four flags</source>
        <translation>Vier vlaggen</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>united states</source>
        <translation>Verenigde Staten</translation>
    </message>
    <message>
        <source>explore map</source>
        <translation>Verken de kaart</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>other apps</source>
        <translation>Andere apps</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>new best!</source>
        <translation>Nieuw record!</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>More geography games from us</source>
        <translation>Meer aardrijkskundespellen</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Advertentie</translation>
    </message>
    <message>
        <source>Try our other apps</source>
        <translation>Probeer onze andere apps</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Sluiten</translation>
    </message>
</context>
</TS>
