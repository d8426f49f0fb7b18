<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states by name</source>
        <translation>İsme göre eyaletler</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>Eleme</translation>
    </message>
    <message>
        <source>capital</source>
        <translation>Başkent</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>Bayrak</translation>
    </message>
    <message>
        <source>six states</source>
        <translation>Altı eyalet</translation>
    </message>
    <message>
        <source>four flags</source>
        <translation>Dört bayrak</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>Kolay</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>Zor</translation>
    </message>
    <message>
        <source>united states</source>
        <translation>Amerika Birleşik Devletleri</translation>
    </message>
    <message>
        <source>explore map</source>
        <translation>Haritayı keşfet</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Yükleniyor</translation>
    </message>
    <message>
        <source>other apps</source>
        <translation>Diğer uygulamalar</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>new best!</source>
        <translation>Yeni rekor!</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>Tekrar dene</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>More geography games from us</source>
        <translation>Daha fazla coğrafya oyunu</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Reklam</translation>
    </message>
    <message>
        <source>Try our other apps</source>
        <translation>Diğer uygulamalarımızı deneyin</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Kapat</translation>
    </message>
</context>
</TS>
