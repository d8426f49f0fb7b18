<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>right answers</source>
        <translation>bonnes réponses</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>progression</translation>
    </message>
    <message>
        <source>collected flags</source>
        <translation>drapeaux gagnés</translation>
    </message>
    <message>
        <source>map cursor</source>
        <translation>curseur de la carte</translation>
    </message>
</context>
</TS>
