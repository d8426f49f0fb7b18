<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>answer buttons</source>
        <translation>tombol jawaban</translation>
    </message>
    <message>
        <source>which state flashes orange on the map?</source>
        <translation>Negara bagian mana yang berkedip oranye di peta?</translation>
    </message>
    <message>
        <source>flag top left</source>
        <translation>bendera kiri atas</translation>
    </message>
    <message>
        <source>flag top right</source>
        <translation>bendera kanan atas</translation>
    </message>
    <message>
        <source>flag bottom left</source>
        <translation>bendera kiri bawah</translation>
    </message>
    <message>
        <source>flag bottom right</source>
        <translation>bendera kanan bawah</translation>
    </message>
</context>
</TS>
