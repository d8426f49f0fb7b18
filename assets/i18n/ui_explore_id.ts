<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states</source>
        <translation>negara bagian</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>kota</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>bendera</translation>
    </message>
    <message>
        <source>population</source>
        <translation>populasi</translation>
    </message>
    <message>
        <source>territory</source>
        <translation>luas wilayah</translation>
    </message>
    <message>
        <source>names</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>open list</source>
        <translation>Buka daftar</translation>
    </message>
    <message>
        <source>choose list</source>
        <translation>Pilih daftar</translation>
    </message>
    <message>
        <source>close list</source>
        <translation>Tutup daftar</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Daftar</translation>
    </message>
    <message>
        <source>guide</source>
        <translation>Panduan</translation>
    </message>
    <message>
        <source>big flag</source>
        <translation>Bendera besar</translation>
    </message>
    <message>
        <source>open article</source>
        <translation>Buka artikel</translation>
    </message>
    <message>
        <source>km²</source>
        <translation>km²</translation>
    </message>
    <message>
        <source>Tap a state, a city or a row of the list to see it on the map. Swipe the list to the right to close it.</source>
        <translation>Ketuk negara bagian, kota, atau baris daftar untuk melihatnya di peta. Geser daftar ke kanan untuk menutupnya.</translation>
    </message>
</context>
</TS>
