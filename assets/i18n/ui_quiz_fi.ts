<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>right answers</source>
        <translation>oikeat vastaukset</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>edistyminen</translation>
    </message>
    <message>
        <source>collected flags</source>
        <translation>kerätyt liput</translation>
    </message>
    <message>
        <source>map cursor</source>
        <translation>karttakohdistin</translation>
    </message>
</context>
</TS>
