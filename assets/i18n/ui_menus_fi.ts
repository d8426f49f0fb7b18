<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states by name</source>
        <translation>Osavaltiot nimen mukaan</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>Poissulku</translation>
    </message>
    <message>
        <source>capital</source>
        <translation>Pääkaupunki</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>Lippu</translation>
    </message>
    <message>
        <source>six states</source>
        <translation>Kuusi osavaltiota</translation>
    </message>
    <message>
        <source>four flags</source>
        <translation>Neljä lippua</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>Helppo</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>Vaikea</translation>
    </message>
    <message>
        <source>united states</source>
        <translation>Yhdysvallat</translation>
    </message>
    <message>
        <source>explore map</source>
        <translation>Tutki karttaa</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Ladataan</translation>
    </message>
    <message>
        <source>other apps</source>
        <translation>Muut sovellukset</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Aika</translation>
    </message>
    <message>
        <source>new best!</source>
        <translation>Uusi ennätys!</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>Valikko</translation>
    </message>
    <message>
        <source>More geography games from us</source>
        <translation>Lisää maantietopelejä</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Mainos</translation>
    </message>
    <message>
        <source>Try our other apps</source>
        <translation>Kokeile muita sovelluksiamme</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Sulje</translation>
    </message>
</context>
</TS>
