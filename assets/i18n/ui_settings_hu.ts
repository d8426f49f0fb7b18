<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>sound</source>
        <translation>Hang</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>Tájolás</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>Álló</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>Fekvő</translation>
    </message>
    <message>
        <source>zoom buttons</source>
        <translation>Nagyítógombok</translation>
    </message>
    <message>
        <source>reset all results</source>
        <translation>Összes eredmény törlése</translation>
    </message>
    <message>
        <source>flat style</source>
        <translation>Egyszínű stílus</translation>
    </message>
    <message>
        <source>show hint</source>
        <translation>Tipp mutatása</translation>
    </message>
    <message>
        <source>many colours</source>
        <translation>Sok szín</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Árnyék</translation>
    </message>
    <message>
        <source>map colours</source>
        <translation>Térképszínek</translation>
    </message>
    <message>
        <source>colour preset %1</source>
        <translation>Színséma %1</translation>
    </message>
    <message>
        <source>get it</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Every flag of the world, as a quiz</source>
        <translation>A világ összes zászlaja kvízben</translation>
    </message>
    <message>
        <source>Find every capital of Europe on the map</source>
        <translation>Találd meg Európa összes fővárosát a térképen</translation>
    </message>
    <message>
        <source>The great rivers and peaks of the world</source>
        <translation>A világ nagy folyói és csúcsai</translation>
    </message>
</context>
</TS>
