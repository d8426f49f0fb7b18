<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states by name</source>
        <translation>States by name</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>capital</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>six states</source>
        <translation>Six states</translation>
    </message>
    <message>
        <source>four flags</source>
        <translation>Four flags</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>united states</source>
        <translation>United States</translation>
    </message>
    <message>
        <source>explore map</source>
        <translation>Explore map</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>other apps</source>
        <translation>Other apps</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>new best!</source>
        <translation>New best!</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>More geography games from us</source>
        <translation>More geography games from us</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Try our other apps</source>
        <translation>Try our other apps</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
