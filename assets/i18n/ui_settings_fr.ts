<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>zoom buttons</source>
        <translation>Boutons de zoom</translation>
    </message>
    <message>
        <source>reset all results</source>
        <translation>Effacer tous les résultats</translation>
    </message>
    <message>
        <source>flat style</source>
        <translation>Style uni</translation>
    </message>
    <message>
        <source>show hint</source>
        <translation>Afficher l’indice</translation>
    </message>
    <message>
        <source>many colours</source>
        <translation>Multicolore</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>map colours</source>
        <translation>Couleurs de la carte</translation>
    </message>
    <message>
        <source>colour preset %1</source>
        <translation>Palette %1</translation>
    </message>
    <message>
        <source>get it</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Every flag of the world, as a quiz</source>
        <translation>Tous les drapeaux du monde en quiz</translation>
    </message>
    <message>
        <source>Find every capital of Europe on the map</source>
        <translation>Trouvez toutes les capitales d’Europe sur la carte</translation>
    </message>
    <message>
        <source>The great rivers and peaks of the world</source>
        <translation>Les grands fleuves et sommets du monde</translation>
    </message>
</context>
</TS>
