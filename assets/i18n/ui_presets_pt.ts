<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>presets</name>
    <message>
        <source>colour preset %1: %2</source>
        <translation>Paleta %1: %2</translation>
    </message>
    <message>
        <source>sand and sky blue</source>
        <translation>areia e azul-celeste</translation>
    </message>
    <message>
        <source>white and sky blue</source>
        <translation>branco e azul-celeste</translation>
    </message>
    <message>
        <source>yellow and blue</source>
        <translation>amarelo e azul</translation>
    </message>
    <message>
        <source>brown and teal</source>
        <translation>castanho e turquesa</translation>
    </message>
    <message>
        <source>orange and black</source>
        <translation>laranja e preto</translation>
    </message>
    <message>
        <source>light grey and black</source>
        <translation>cinza-claro e preto</translation>
    </message>
    <message>
        <source>grey and black</source>
        <translation>cinza e preto</translation>
    </message>
    <message>
        <source>green and dark blue</source>
        <translation>verde e azul-escuro</translation>
    </message>
    <message>
        <source>lime green and black</source>
        <translation>verde-lima e preto</translation>
    </message>
    <message>
        <source>silver and dark grey</source>
        <translation>prata e cinza-escuro</translation>
    </message>
    <message>
        <source>dark green and black</source>
        <translation>verde-escuro e preto</translation>
    </message>
    <message>
        <source>light grey and green</source>
        <translation>cinza-claro e verde</translation>
    </message>
</context>
</TS>
