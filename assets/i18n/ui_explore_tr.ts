<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states</source>
        <translation>eyaletler</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>şehirler</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>bayraklar</translation>
    </message>
    <message>
        <source>population</source>
        <translation>nüfus</translation>
    </message>
    <message>
        <source>territory</source>
        <translation>yüzölçümü</translation>
    </message>
    <message>
        <source>names</source>
        <translation>Adlar</translation>
    </message>
    <message>
        <source>open list</source>
        <translation>Listeyi aç</translation>
    </message>
    <message>
        <source>choose list</source>
        <translation>Liste seç</translation>
    </message>
    <message>
        <source>close list</source>
        <translation>Listeyi kapat</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>guide</source>
        <translation>Rehber</translation>
    </message>
    <message>
        <source>big flag</source>
        <translation>Büyük bayrak</translation>
    </message>
    <message>
        <source>open article</source>
        <translation>Makaleyi aç</translation>
    </message>
    <message>
        <source>km²</source>
        <translation>km²</translation>
    </message>
    <message>
        <source>Tap a state, a city or a row of the list to see it on the map. Swipe the list to the right to close it.</source>
        <translation>Haritada görmek için bir eyalete, bir şehre ya da listedeki bir satıra dokunun. Listeyi kapatmak için sağa kaydırın.</translation>
    </message>
</context>
</TS>
