<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>states</name>
    <message>
        <source>Georgia</source>
        <translation>Geórgia (Brasil)</translation>
    </message>
</context>
</TS>
