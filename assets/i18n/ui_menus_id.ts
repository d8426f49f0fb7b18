<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states by name</source>
        <translation>Negara bagian menurut nama</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>Eliminasi</translation>
    </message>
    <message>
        <source>capital</source>
        <translation>Ibu kota</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>Bendera</translation>
    </message>
    <message>
        <source>six states</source>
        <translation>Enam negara bagian</translation>
    </message>
    <message>
        <source>four flags</source>
        <translation>Empat bendera</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>Mudah</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>Sulit</translation>
    </message>
    <message>
        <source>united states</source>
        <translation>Amerika Serikat</translation>
    </message>
    <message>
        <source>explore map</source>
        <translation>Jelajahi peta</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Memuat</translation>
    </message>
    <message>
        <source>other apps</source>
        <translation>Aplikasi lain</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Waktu</translation>
    </message>
    <message>
        <source>new best!</source>
        <translation>Rekor baru!</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>Coba lagi</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>More geography games from us</source>
        <translation>Game geografi lainnya</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Iklan</translation>
    </message>
    <message>
        <source>Try our other apps</source>
        <translation>Coba aplikasi kami yang lain</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Tutup</translation>
    </message>
</context>
</TS>
