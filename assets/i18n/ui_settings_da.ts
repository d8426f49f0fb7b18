<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>sound</source>
        <translation>Lyd</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>Skærmretning</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>Stående</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>Liggende</translation>
    </message>
    <message>
        <source>zoom buttons</source>
        <translation>Zoomknapper</translation>
    </message>
    <message>
        <source>reset all results</source>
        <translation>Nulstil alle resultater</translation>
    </message>
    <message>
        <source>flat style</source>
        <translation>Ensfarvet stil</translation>
    </message>
    <message>
        <source>show hint</source>
        <translation>Vis tip</translation>
    </message>
    <message>
        <source>many colours</source>
        <translation>Mange farver</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Skygge</translation>
    </message>
    <message>
        <source>map colours</source>
        <translation>Kortfarver</translation>
    </message>
    <message>
        <source>colour preset %1</source>
        <translation>Farvepalet %1</translation>
    </message>
    <message>
        <source>get it</source>
        <translation>Hent</translation>
    </message>
    <message>
        <source>Every flag of the world, as a quiz</source>
        <translation>Alle verdens flag som quiz</translation>
    </message>
    <message>
        <source>Find every capital of Europe on the map</source>
        <translation>Find alle Europas hovedstæder på kortet</translation>
    </message>
    <message>
        <source>The great rivers and peaks of the world</source>
        <translation>Verdens store floder og bjerge</translation>
    </message>
</context>
</TS>
