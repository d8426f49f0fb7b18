<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states by name</source>
        <translation>États par nom</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>capital</source>
        <translation>Capitale</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>Drapeau</translation>
    </message>
    <message>
        <source>six states</source>
        <translation>Six États</translation>
    </message>
    <message>
        <source>four flags</source>
        <translation>Quatre drapeaux</translation>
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
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>explore map</source>
        <translation>Explorer la carte</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>other apps</source>
        <translation>Autres applis</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>new best!</source>
        <translation>Nouveau record !</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>More geography games from us</source>
        <translation>Plus de jeux de géographie</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Pub</translation>
    </message>
    <message>
        <source>Try our other apps</source>
        <translation>Découvrez nos autres applis</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
