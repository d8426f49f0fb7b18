<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>your progress</source>
        <translation>Votre progression</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>Jamais demandé</translation>
    </message>
    <message>
        <source>often missed</source>
        <translation>Souvent manqué</translation>
    </message>
    <message>
        <source>mostly right</source>
        <translation>Plutôt réussi</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>Maîtrisé</translation>
    </message>
</context>
</TS>
