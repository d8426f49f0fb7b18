<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>sound</source>
        <translation>Suara</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>Orientasi</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>Tegak</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>Mendatar</translation>
    </message>
    <message>
        <source>zoom buttons</source>
        <translation>Tombol zoom</translation>
    </message>
    <message>
        <source>reset all results</source>
        <translation>Setel ulang semua hasil</translation>
    </message>
    <message>
        <source>flat style</source>
        <translation>Gaya polos</translation>
    </message>
    <message>
        <source>show hint</source>
        <translation>Tampilkan petunjuk</translation>
    </message>
    <message>
        <source>many colours</source>
        <translation>Banyak warna</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Bayangan</translation>
    </message>
    <message>
        <source>map colours</source>
        <translation>Warna peta</translation>
    </message>
    <message>
        <source>colour preset %1</source>
        <translation>Palet %1</translation>
    </message>
    <message>
        <source>get it</source>
        <translation>Unduh</translation>
    </message>
    <message>
        <source>Every flag of the world, as a quiz</source>
        <translation>Semua bendera dunia dalam kuis</translation>
    </message>
    <message>
        <source>Find every capital of Europe on the map</source>
        <translation>Temukan setiap ibu kota Eropa di peta</translation>
    </message>
    <message>
        <source>The great rivers and peaks of the world</source>
        <translation>Sungai dan puncak besar dunia</translation>
    </message>
</context>
</TS>
