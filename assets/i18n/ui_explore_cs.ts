<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states</source>
        <translation>státy</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>města</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>vlajky</translation>
    </message>
    <message>
        <source>population</source>
        <translation>obyvatelstvo</translation>
    </message>
    <message>
        <source>territory</source>
        <translation>rozloha</translation>
    </message>
    <message>
        <source>names</source>
        <translation>Názvy</translation>
    </message>
    <message>
        <source>open list</source>
        <translation>Otevřít seznam</translation>
    </message>
    <message>
        <source>choose list</source>
        <translation>Vybrat seznam</translation>
    </message>
    <message>
        <source>close list</source>
        <translation>Zavřít seznam</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Seznam</translation>
    </message>
    <message>
        <source>guide</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>big flag</source>
        <translation>Velká vlajka</translation>
    </message>
    <message>
        <source>open article</source>
        <translation>Otevřít článek</translation>
    </message>
    <message>
        <source>km²</source>
        <translation>km²</translation>
    </message>
    <message>
        <source>Tap a state, a city or a row of the list to see it on the map. Swipe the list to the right to close it.</source>
        <translation>Klepněte na stát, město nebo řádek seznamu a uvidíte ho na mapě. Přejetím seznamu doprava jej zavřete.</translation>
    </message>
</context>
</TS>
