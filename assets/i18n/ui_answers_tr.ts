<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>answer buttons</source>
        <translation>cevap düğmeleri</translation>
    </message>
    <message>
        <source>which state flashes orange on the map?</source>
        <translation>Haritada hangi eyalet turuncu yanıp sönüyor?</translation>
    </message>
    <message>
        <source>flag top left</source>
        <translation>sol üstteki bayrak</translation>
    </message>
    <message>
        <source>flag top right</source>
        <translation>sağ üstteki bayrak</translation>
    </message>
    <message>
        <source>flag bottom left</source>
        <translation>sol alttaki bayrak</translation>
    </message>
    <message>
        <source>flag bottom right</source>
        <translation>sağ alttaki bayrak</translation>
    </message>
</context>
</TS>
