<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states by name</source>
        <translation>Államok név szerint</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>Kizárás</translation>
    </message>
    <message>
        <source>capital</source>
        <translation>Főváros</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>Zászló</translation>
    </message>
    <message>
        <source>six states</source>
        <translation>Hat állam</translation>
    </message>
    <message>
        <source>four flags</source>
        <translation>Négy zászló</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>Könnyű</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>Nehéz</translation>
    </message>
    <message>
        <source>united states</source>
        <translation>Egyesült Államok</translation>
    </message>
    <message>
        <source>explore map</source>
        <translation>Fedezd fel a térképet</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Betöltés</translation>
    </message>
    <message>
        <source>other apps</source>
        <translation>Más alkalmazások</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>new best!</source>
        <translation>Új rekord!</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>More geography games from us</source>
        <translation>További földrajzi játékok</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Hirdetés</translation>
    </message>
    <message>
        <source>Try our other apps</source>
        <translation>Próbáld ki a többi alkalmazásunkat</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Bezárás</translation>
    </message>
</context>
</TS>
