<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>flag of the state to find</source>
        <translation>Drapeau de l’État à trouver</translation>
    </message>
</context>
</TS>
