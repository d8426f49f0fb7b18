<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states</source>
        <translation>états</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>villes</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>drapeaux</translation>
    </message>
    <message>
        <source>population</source>
        <translation>population</translation>
    </message>
    <message>
        <source>territory</source>
        <translation>superficie</translation>
    </message>
    <message>
        <source>names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>open list</source>
        <translation>Ouvrir la liste</translation>
    </message>
    <message>
        <source>choose list</source>
        <translation>Choisir la liste</translation>
    </message>
    <message>
        <source>close list</source>
        <translation>Fermer la liste</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>guide</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>big flag</source>
        <translation>Grand drapeau</translation>
    </message>
    <message>
        <source>open article</source>
        <translation>Ouvrir l’article</translation>
    </message>
    <message>
        <source>km²</source>
        <translation>km²</translation>
    </message>
    <message>
        <source>Tap a state, a city or a row of the list to see it on the map. Swipe the list to the right to close it.</source>
        <translation>Touchez un État, une ville ou une ligne de la liste pour le voir sur la carte. Balayez la liste vers la droite pour la fermer.</translation>
    </message>
</context>
</TS>
