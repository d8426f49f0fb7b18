<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>speech</name>
    <message>
        <source>Right.</source>
        <translation>Správně.</translation>
    </message>
    <message>
        <source>Wrong: that is %1.</source>
        <translation>Špatně: to je %1.</translation>
    </message>
    <message>
        <source>Wrong: it is not %1.</source>
        <translation>Špatně: to není %1.</translation>
    </message>
    <message>
        <source>Wrong: that is the flag of %1.</source>
        <translation>Špatně: to je vlajka státu %1.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Najdi stát: %1.</translation>
    </message>
    <message>
        <source>Find the state whose capital is %1.</source>
        <translation>Najdi stát, jehož hlavním městem je %1.</translation>
    </message>
    <message>
        <source>Find the state with this flag: %1</source>
        <translation>Najdi stát s touto vlajkou: %1</translation>
    </message>
    <message>
        <source>Which state flashes orange on the map? %1</source>
        <translation>Který stát na mapě bliká oranžově? %1</translation>
    </message>
    <message>
        <source>Which of the four flags on the map is the flag of %1?</source>
        <translation>Která ze čtyř vlajek na mapě je vlajka státu %1?</translation>
    </message>
    <message>
        <source>%1 of %2, %3 %</source>
        <translation>%1 z %2, %3 %</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 z %2.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Hra skončila.</translation>
    </message>
    <message>
        <source>Result: %1, %2. Score %3, time %4.</source>
        <translation>Výsledek: %1, %2. Skóre %3, čas %4.</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Nový rekord!</translation>
    </message>
</context>
</TS>
