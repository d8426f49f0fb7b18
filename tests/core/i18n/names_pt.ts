<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>states</name>
    <message>
        <source>Georgia</source>
        <translation>Geórgia</translation>
    </message>
</context>
</TS>
