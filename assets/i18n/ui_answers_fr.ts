<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>answer buttons</source>
        <translation>boutons de réponse</translation>
    </message>
    <message>
        <source>which state flashes orange on the map?</source>
        <translation>Quel État clignote en orange sur la carte ?</translation>
    </message>
    <message>
        <source>flag top left</source>
        <translation>drapeau en haut à gauche</translation>
    </message>
    <message>
        <source>flag top right</source>
        <translation>drapeau en haut à droite</translation>
    </message>
    <message>
        <source>flag bottom left</source>
        <translation>drapeau en bas à gauche</translation>
    </message>
    <message>
        <source>flag bottom right</source>
        <translation>drapeau en bas à droite</translation>
    </message>
</context>
</TS>
