<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>sound</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>zoom buttons</source>
        <translation>Pulsanti zoom</translation>
    </message>
    <message>
        <source>reset all results</source>
        <translation>Azzera tutti i risultati</translation>
    </message>
    <message>
        <source>flat style</source>
        <translation>Stile uniforme</translation>
    </message>
    <message>
        <source>show hint</source>
        <translation>Mostra suggerimento</translation>
    </message>
    <message>
        <source>many colours</source>
        <translation>Molti colori</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>map colours</source>
        <translation>Colori della mappa</translation>
    </message>
    <message>
        <source>colour preset %1</source>
        <translation>Tavolozza %1</translation>
    </message>
    <message>
        <source>get it</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Every flag of the world, as a quiz</source>
        <translation>Tutte le bandiere del mondo, in un quiz</translation>
    </message>
    <message>
        <source>Find every capital of Europe on the map</source>
        <translation>Trova tutte le capitali d’Europa sulla mappa</translation>
    </message>
    <message>
        <source>The great rivers and peaks of the world</source>
        <translation>I grandi fiumi e le vette del mondo</translation>
    </message>
</context>
</TS>
