<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>zoom buttons</source>
        <translation>Zoom-Schaltflächen</translation>
    </message>
    <message>
        <source>reset all results</source>
        <translation>Alle Ergebnisse zurücksetzen</translation>
    </message>
    <message>
        <source>flat style</source>
        <translation>Flacher Stil</translation>
    </message>
    <message>
        <source>show hint</source>
        <translation>Hinweis anzeigen</translation>
    </message>
    <message>
        <source>many colours</source>
        <translation>Viele Farben</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>map colours</source>
        <translation>Kartenfarben</translation>
    </message>
    <message>
        <source>colour preset %1</source>
        <translation>Farbvorlage %1</translation>
    </message>
    <message>
        <source>get it</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Every flag of the world, as a quiz</source>
        <translation>Alle Flaggen der Welt als Quiz</translation>
    </message>
    <message>
        <source>Find every capital of Europe on the map</source>
        <translation>Finde jede Hauptstadt Europas auf der Karte</translation>
    </message>
    <message>
        <source>The great rivers and peaks of the world</source>
        <translation>Die großen Flüsse und Gipfel der Welt</translation>
    </message>
</context>
</TS>
