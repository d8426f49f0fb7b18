<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>Orientace</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>Na výšku</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>Na šířku</translation>
    </message>
    <message>
        <source>zoom buttons</source>
        <translation>Tlačítka přiblížení</translation>
    </message>
    <message>
        <source>reset all results</source>
        <translation>Vynulovat všechny výsledky</translation>
    </message>
    <message>
        <source>flat style</source>
        <translation>Jednobarevný styl</translation>
    </message>
    <message>
        <source>show hint</source>
        <translation>Zobrazit nápovědu</translation>
    </message>
    <message>
        <source>many colours</source>
        <translation>Mnoho barev</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Stín</translation>
    </message>
    <message>
        <source>map colours</source>
        <translation>Barvy mapy</translation>
    </message>
    <message>
        <source>colour preset %1</source>
        <translation>Paleta %1</translation>
    </message>
    <message>
        <source>get it</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Every flag of the world, as a quiz</source>
        <translation>Všechny vlajky světa v kvízu</translation>
    </message>
    <message>
        <source>Find every capital of Europe on the map</source>
        <translation>Najděte každé hlavní město Evropy na mapě</translation>
    </message>
    <message>
        <source>The great rivers and peaks of the world</source>
        <translation>Velké řeky a vrcholy světa</translation>
    </message>
</context>
</TS>
