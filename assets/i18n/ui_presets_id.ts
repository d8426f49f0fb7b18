<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>presets</name>
    <message>
        <source>colour preset %1: %2</source>
        <translation>Palet warna %1: %2</translation>
    </message>
    <message>
        <source>sand and sky blue</source>
        <translation>pasir dan biru langit</translation>
    </message>
    <message>
        <source>white and sky blue</source>
        <translation>putih dan biru langit</translation>
    </message>
    <message>
        <source>yellow and blue</source>
        <translation>kuning dan biru</translation>
    </message>
    <message>
        <source>brown and teal</source>
        <translation>cokelat dan pirus</translation>
    </message>
    <message>
        <source>orange and black</source>
        <translation>oranye dan hitam</translation>
    </message>
    <message>
        <source>light grey and black</source>
        <translation>abu-abu muda dan hitam</translation>
    </message>
    <message>
        <source>grey and black</source>
        <translation>abu-abu dan hitam</translation>
    </message>
    <message>
        <source>green and dark blue</source>
        <translation>hijau dan biru tua</translation>
    </message>
    <message>
        <source>lime green and black</source>
        <translation>hijau limau dan hitam</translation>
    </message>
    <message>
        <source>silver and dark grey</source>
        <translation>perak dan abu-abu tua</translation>
    </message>
    <message>
        <source>dark green and black</source>
        <translation>hijau tua dan hitam</translation>
    </message>
    <message>
        <source>light grey and green</source>
        <translation>abu-abu muda dan hijau</translation>
    </message>
</context>
</TS>
