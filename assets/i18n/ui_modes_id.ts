<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>flag of the state to find</source>
        <translation>Bendera negara bagian yang harus ditemukan</translation>
    </message>
</context>
</TS>
