<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states by name</source>
        <translation>Delstater efter namn</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>Uteslutning</translation>
    </message>
    <message>
        <source>capital</source>
        <translation>Huvudstad</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>Flagga</translation>
    </message>
    <message>
        <source>six states</source>
        <translation>Sex delstater</translation>
    </message>
    <message>
        <source>four flags</source>
        <translation>Fyra flaggor</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>Lätt</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>Svår</translation>
    </message>
    <message>
        <source>united states</source>
        <translation>Förenta staterna</translation>
    </message>
    <message>
        <source>explore map</source>
        <translation>Utforska kartan</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Laddar</translation>
    </message>
    <message>
        <source>other apps</source>
        <translation>Andra appar</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>new best!</source>
        <translation>Nytt rekord!</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>More geography games from us</source>
        <translation>Fler geografispel från oss</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Annons</translation>
    </message>
    <message>
        <source>Try our other apps</source>
        <translation>Prova våra andra appar</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Stäng</translation>
    </message>
</context>
</TS>
