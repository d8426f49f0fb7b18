<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>answer buttons</source>
        <translation>przyciski odpowiedzi</translation>
    </message>
    <message>
        <source>which state flashes orange on the map?</source>
        <translation>Który stan miga na mapie na pomarańczowo?</translation>
    </message>
    <message>
        <source>flag top left</source>
        <translation>flaga w lewym górnym rogu</translation>
    </message>
    <message>
        <source>flag top right</source>
        <translation>flaga w prawym górnym rogu</translation>
    </message>
    <message>
        <source>flag bottom left</source>
        <translation>flaga w lewym dolnym rogu</translation>
    </message>
    <message>
        <source>flag bottom right</source>
        <translation>flaga w prawym dolnym rogu</translation>
    </message>
</context>
</TS>
