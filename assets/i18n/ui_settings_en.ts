<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>zoom buttons</source>
        <translation>Zoom buttons</translation>
    </message>
    <message>
        <source>reset all results</source>
        <translation>Reset all results</translation>
    </message>
    <message>
        <source>flat style</source>
        <translation>Flat style</translation>
    </message>
    <message>
        <source>show hint</source>
        <translation>Show hint</translation>
    </message>
    <message>
        <source>many colours</source>
        <translation>Many colours</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>map colours</source>
        <translation>Map colours</translation>
    </message>
    <message>
        <source>colour preset %1</source>
        <translation>Colour preset %1</translation>
    </message>
    <message>
        <source>get it</source>
        <translation>Get it</translation>
    </message>
    <message>
        <source>Every flag of the world, as a quiz</source>
        <translation>Every flag of the world, as a quiz</translation>
    </message>
    <message>
        <source>Find every capital of Europe on the map</source>
        <translation>Find every capital of Europe on the map</translation>
    </message>
    <message>
        <source>The great rivers and peaks of the world</source>
        <translation>The great rivers and peaks of the world</translation>
    </message>
</context>
</TS>
