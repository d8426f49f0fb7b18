<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>flag of the state to find</source>
        <translation>Bandeira do estado a encontrar</translation>
    </message>
</context>
</TS>
