<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>sound</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>Ekran yönü</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>zoom buttons</source>
        <translation>Yakınlaştırma düğmeleri</translation>
    </message>
    <message>
        <source>reset all results</source>
        <translation>Tüm sonuçları sıfırla</translation>
    </message>
    <message>
        <source>flat style</source>
        <translation>Düz stil</translation>
    </message>
    <message>
        <source>show hint</source>
        <translation>İpucu göster</translation>
    </message>
    <message>
        <source>many colours</source>
        <translation>Çok renkli</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Gölge</translation>
    </message>
    <message>
        <source>map colours</source>
        <translation>Harita renkleri</translation>
    </message>
    <message>
        <source>colour preset %1</source>
        <translation>Renk paleti %1</translation>
    </message>
    <message>
        <source>get it</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Every flag of the world, as a quiz</source>
        <translation>Dünyanın tüm bayrakları bir bilgi yarışmasında</translation>
    </message>
    <message>
        <source>Find every capital of Europe on the map</source>
        <translation>Avrupa’nın tüm başkentlerini haritada bulun</translation>
    </message>
    <message>
        <source>The great rivers and peaks of the world</source>
        <translation>Dünyanın büyük nehirleri ve zirveleri</translation>
    </message>
</context>
</TS>
