<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states by name</source>
        <translation>Stati per nome</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>Esclusione</translation>
    </message>
    <message>
        <source>capital</source>
        <translation>Capitale</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>Bandiera</translation>
    </message>
    <message>
        <source>six states</source>
        <translation>Sei stati</translation>
    </message>
    <message>
        <source>four flags</source>
        <translation>Quattro bandiere</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>united states</source>
        <translation>Stati Uniti</translation>
    </message>
    <message>
        <source>explore map</source>
        <translation>Esplora la mappa</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>other apps</source>
        <translation>Altre app</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>new best!</source>
        <translation>Nuovo record!</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>More geography games from us</source>
        <translation>Altri giochi di geografia</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Annuncio</translation>
    </message>
    <message>
        <source>Try our other apps</source>
        <translation>Prova le nostre altre app</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
