<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>speech</name>
    <message>
        <source>Right.</source>
        <translation>Goed.</translation>
    </message>
    <message>
        <source>Wrong: that is %1.</source>
        <translation>Fout: dat is %1.</translation>
    </message>
    <message>
        <source>Wrong: it is not %1.</source>
        <translation>Fout: het is niet %1.</translation>
    </message>
    <message>
        <source>Wrong: that is the flag of %1.</source>
        <translation>Fout: dat is de vlag van %1.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Zoek %1.</translation>
    </message>
    <message>
        <source>Find the state whose capital is %1.</source>
        <translation>Zoek de staat met de hoofdstad %1.</translation>
    </message>
    <message>
        <source>Find the state with this flag: %1</source>
        <translation>Zoek de staat met deze vlag: %1</translation>
    </message>
    <message>
        <source>Which state flashes orange on the map? %1</source>
        <translation>Welke staat knippert oranje op de kaart? %1</translation>
    </message>
    <message>
        <source>Which of the four flags on the map is the flag of %1?</source>
        <translation>Welke van de vier vlaggen op de kaart is de vlag van %1?</translation>
    </message>
    <message>
        <source>%1 of %2, %3 %</source>
        <translation>%1 van %2, %3 %</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 van %2.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Het spel is afgelopen.</translation>
    </message>
    <message>
        <source>Result: %1, %2. Score %3, time %4.</source>
        <translation>Resultaat: %1, %2. Score %3, tijd %4.</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Nieuw record!</translation>
    </message>
</context>
</TS>
