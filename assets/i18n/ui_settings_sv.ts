<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>sound</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>Orientering</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>Stående</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>Liggande</translation>
    </message>
    <message>
        <source>zoom buttons</source>
        <translation>Zoomknappar</translation>
    </message>
    <message>
        <source>reset all results</source>
        <translation>Nollställ alla resultat</translation>
    </message>
    <message>
        <source>flat style</source>
        <translation>Enfärgad stil</translation>
    </message>
    <message>
        <source>show hint</source>
        <translation>Visa ledtråd</translation>
    </message>
    <message>
        <source>many colours</source>
        <translation>Många färger</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Skugga</translation>
    </message>
    <message>
        <source>map colours</source>
        <translation>Kartfärger</translation>
    </message>
    <message>
        <source>colour preset %1</source>
        <translation>Färgpalett %1</translation>
    </message>
    <message>
        <source>get it</source>
        <translation>Hämta</translation>
    </message>
    <message>
        <source>Every flag of the world, as a quiz</source>
        <translation>Alla världens flaggor som quiz</translation>
    </message>
    <message>
        <source>Find every capital of Europe on the map</source>
        <translation>Hitta varje huvudstad i Europa på kartan</translation>
    </message>
    <message>
        <source>The great rivers and peaks of the world</source>
        <translation>Världens stora floder och toppar</translation>
    </message>
</context>
</TS>
