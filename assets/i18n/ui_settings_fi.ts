<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>sound</source>
        <translation>Ääni</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>Näytön suunta</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>Pysty</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>Vaaka</translation>
    </message>
    <message>
        <source>zoom buttons</source>
        <translation>Zoomauspainikkeet</translation>
    </message>
    <message>
        <source>reset all results</source>
        <translation>Nollaa kaikki tulokset</translation>
    </message>
    <message>
        <source>flat style</source>
        <translation>Tasainen tyyli</translation>
    </message>
    <message>
        <source>show hint</source>
        <translation>Näytä vihje</translation>
    </message>
    <message>
        <source>many colours</source>
        <translation>Monivärinen</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Varjo</translation>
    </message>
    <message>
        <source>map colours</source>
        <translation>Kartan värit</translation>
    </message>
    <message>
        <source>colour preset %1</source>
        <translation>Väripaletti %1</translation>
    </message>
    <message>
        <source>get it</source>
        <translation>Lataa</translation>
    </message>
    <message>
        <source>Every flag of the world, as a quiz</source>
        <translation>Kaikki maailman liput tietovisana</translation>
    </message>
    <message>
        <source>Find every capital of Europe on the map</source>
        <translation>Löydä jokainen Euroopan pääkaupunki kartalta</translation>
    </message>
    <message>
        <source>The great rivers and peaks of the world</source>
        <translation>Maailman suuret joet ja huiput</translation>
    </message>
</context>
</TS>
