<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>flag of the state to find</source>
        <translation>Флаг штата, который нужно найти</translation>
    </message>
</context>
</TS>
