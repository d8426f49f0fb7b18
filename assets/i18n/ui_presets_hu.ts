<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>presets</name>
    <message>
        <source>colour preset %1: %2</source>
        <translation>%1. színséma: %2</translation>
    </message>
    <message>
        <source>sand and sky blue</source>
        <translation>homok és égkék</translation>
    </message>
    <message>
        <source>white and sky blue</source>
        <translation>fehér és égkék</translation>
    </message>
    <message>
        <source>yellow and blue</source>
        <translation>sárga és kék</translation>
    </message>
    <message>
        <source>brown and teal</source>
        <translation>barna és türkiz</translation>
    </message>
    <message>
        <source>orange and black</source>
        <translation>narancs és fekete</translation>
    </message>
    <message>
        <source>light grey and black</source>
        <translation>világosszürke és fekete</translation>
    </message>
    <message>
        <source>grey and black</source>
        <translation>szürke és fekete</translation>
    </message>
    <message>
        <source>green and dark blue</source>
        <translation>zöld és sötétkék</translation>
    </message>
    <message>
        <source>lime green and black</source>
        <translation>limezöld és fekete</translation>
    </message>
    <message>
        <source>silver and dark grey</source>
        <translation>ezüst és sötétszürke</translation>
    </message>
    <message>
        <source>dark green and black</source>
        <translation>sötétzöld és fekete</translation>
    </message>
    <message>
        <source>light grey and green</source>
        <translation>világosszürke és zöld</translation>
    </message>
</context>
</TS>
