<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>review</source>
        <translation>Tinjauan</translation>
    </message>
    <message>
        <source>practise these</source>
        <translation>Latih yang ini</translation>
    </message>
    <message>
        <source>practice round</source>
        <translation>Putaran latihan</translation>
    </message>
    <message>
        <source>no mistakes, well done!</source>
        <translation>Tanpa kesalahan, hebat!</translation>
    </message>
    <message>
        <source>wrong answers: %1</source>
        <translation>Jawaban salah: %1</translation>
    </message>
</context>
</TS>
