<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>sound</source>
        <translation>Lyd</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>Skjermretning</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>Ståande</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>Liggjande</translation>
    </message>
    <message>
        <source>zoom buttons</source>
        <translation>Zoomknappar</translation>
    </message>
    <message>
        <source>reset all results</source>
        <translation>Nullstill alle resultata</translation>
    </message>
    <message>
        <source>flat style</source>
        <translation>Flat stil</translation>
    </message>
    <message>
        <source>show hint</source>
        <translation>Vis tips</translation>
    </message>
    <message>
        <source>many colours</source>
        <translation>Mange fargar</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Skugge</translation>
    </message>
    <message>
        <source>map colours</source>
        <translation>Kartfargar</translation>
    </message>
    <message>
        <source>colour preset %1</source>
        <translation>Fargepalett %1</translation>
    </message>
    <message>
        <source>get it</source>
        <translation>Hent</translation>
    </message>
    <message>
        <source>Every flag of the world, as a quiz</source>
        <translation>Alle flagga i verda, som quiz</translation>
    </message>
    <message>
        <source>Find every capital of Europe on the map</source>
        <translation>Finn kvar hovudstad i Europa på kartet</translation>
    </message>
    <message>
        <source>The great rivers and peaks of the world</source>
        <translation>Dei store elvane og toppane i verda</translation>
    </message>
</context>
</TS>
