<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>review</source>
        <translation>Révision</translation>
    </message>
    <message>
        <source>practise these</source>
        <translation>S’entraîner sur ces États</translation>
    </message>
    <message>
        <source>practice round</source>
        <translation>Manche d’entraînement</translation>
    </message>
    <message>
        <source>no mistakes, well done!</source>
        <translation>Aucune erreur, bravo !</translation>
    </message>
    <message>
        <source>wrong answers: %1</source>
        <translation>Mauvaises réponses : %1</translation>
    </message>
</context>
</TS>
