<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>presets</name>
    <message>
        <source>colour preset %1: %2</source>
        <translation>Färgschema %1: %2</translation>
    </message>
    <message>
        <source>sand and sky blue</source>
        <translation>sand och himmelsblått</translation>
    </message>
    <message>
        <source>white and sky blue</source>
        <translation>vitt och himmelsblått</translation>
    </message>
    <message>
        <source>yellow and blue</source>
        <translation>gult och blått</translation>
    </message>
    <message>
        <source>brown and teal</source>
        <translation>brunt och turkos</translation>
    </message>
    <message>
        <source>orange and black</source>
        <translation>orange och svart</translation>
    </message>
    <message>
        <source>light grey and black</source>
        <translation>ljusgrått och svart</translation>
    </message>
    <message>
        <source>grey and black</source>
        <translation>grått och svart</translation>
    </message>
    <message>
        <source>green and dark blue</source>
        <translation>grönt och mörkblått</translation>
    </message>
    <message>
        <source>lime green and black</source>
        <translation>limegrönt och svart</translation>
    </message>
    <message>
        <source>silver and dark grey</source>
        <translation>silver och mörkgrått</translation>
    </message>
    <message>
        <source>dark green and black</source>
        <translation>mörkgrönt och svart</translation>
    </message>
    <message>
        <source>light grey and green</source>
        <translation>ljusgrått och grönt</translation>
    </message>
</context>
</TS>
