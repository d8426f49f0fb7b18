<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ui</name>
    <message>
        <source>exclusion</source>
        <translation>Ausschluss</translation>
    </message>
</context>
</TS>
