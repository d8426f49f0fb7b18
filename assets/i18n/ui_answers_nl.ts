<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>answer buttons</source>
        <translation>antwoordknoppen</translation>
    </message>
    <message>
        <source>which state flashes orange on the map?</source>
        <translation>Welke staat knippert oranje op de kaart?</translation>
    </message>
    <message>
        <source>flag top left</source>
        <translation>vlag linksboven</translation>
    </message>
    <message>
        <source>flag top right</source>
        <translation>vlag rechtsboven</translation>
    </message>
    <message>
        <source>flag bottom left</source>
        <translation>vlag linksonder</translation>
    </message>
    <message>
        <source>flag bottom right</source>
        <translation>vlag rechtsonder</translation>
    </message>
</context>
</TS>
