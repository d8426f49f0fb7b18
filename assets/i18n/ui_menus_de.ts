<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states by name</source>
        <translation>Staaten nach Namen</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>Ausschluss</translation>
    </message>
    <message>
        <source>capital</source>
        <translation>Hauptstadt</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>Flagge</translation>
    </message>
    <message>
        <source>six states</source>
        <translation>Sechs Staaten</translation>
    </message>
    <message>
        <source>four flags</source>
        <translation>Vier Flaggen</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>united states</source>
        <translation>Vereinigte Staaten</translation>
    </message>
    <message>
        <source>explore map</source>
        <translation>Karte erkunden</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>other apps</source>
        <translation>Weitere Apps</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>new best!</source>
        <translation>Neue Bestleistung!</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>Nochmal spielen</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>More geography games from us</source>
        <translation>Mehr Geografie-Spiele von uns</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Try our other apps</source>
        <translation>Probier unsere anderen Apps</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
