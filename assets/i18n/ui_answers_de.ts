<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>answer buttons</source>
        <translation>Antwortschaltflächen</translation>
    </message>
    <message>
        <source>which state flashes orange on the map?</source>
        <translation>Welcher Staat blinkt orange auf der Karte?</translation>
    </message>
    <message>
        <source>flag top left</source>
        <translation>Flagge oben links</translation>
    </message>
    <message>
        <source>flag top right</source>
        <translation>Flagge oben rechts</translation>
    </message>
    <message>
        <source>flag bottom left</source>
        <translation>Flagge unten links</translation>
    </message>
    <message>
        <source>flag bottom right</source>
        <translation>Flagge unten rechts</translation>
    </message>
</context>
</TS>
