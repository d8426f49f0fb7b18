<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>Schermstand</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>Staand</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <source>zoom buttons</source>
        <translation>Zoomknoppen</translation>
    </message>
    <message>
        <source>reset all results</source>
        <translation>Alle resultaten wissen</translation>
    </message>
    <message>
        <source>flat style</source>
        <translation>Effen stijl</translation>
    </message>
    <message>
        <source>show hint</source>
        <translation>Hint tonen</translation>
    </message>
    <message>
        <source>many colours</source>
        <translation>Veel kleuren</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Schaduw</translation>
    </message>
    <message>
        <source>map colours</source>
        <translation>Kaartkleuren</translation>
    </message>
    <message>
        <source>colour preset %1</source>
        <translation>Kleurenset %1</translation>
    </message>
    <message>
        <source>get it</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Every flag of the world, as a quiz</source>
        <translation>Alle vlaggen van de wereld als quiz</translation>
    </message>
    <message>
        <source>Find every capital of Europe on the map</source>
        <translation>Vind elke hoofdstad van Europa op de kaart</translation>
    </message>
    <message>
        <source>The great rivers and peaks of the world</source>
        <translation>De grote rivieren en toppen van de wereld</translation>
    </message>
</context>
</TS>
