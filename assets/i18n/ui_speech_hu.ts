<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>speech</name>
    <message>
        <source>Right.</source>
        <translation>Helyes.</translation>
    </message>
    <message>
        <source>Wrong: that is %1.</source>
        <translation>Rossz: ez %1.</translation>
    </message>
    <message>
        <source>Wrong: it is not %1.</source>
        <translation>Rossz: ez nem %1.</translation>
    </message>
    <message>
        <source>Wrong: that is the flag of %1.</source>
        <translation>Rossz: ez %1 zászlaja.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Keresd meg: %1.</translation>
    </message>
    <message>
        <source>Find the state whose capital is %1.</source>
        <translation>Keresd meg az államot, amelynek fővárosa %1.</translation>
    </message>
    <message>
        <source>Find the state with this flag: %1</source>
        <translation>Keresd meg az államot, amelynek ez a zászlaja: %1</translation>
    </message>
    <message>
        <source>Which state flashes orange on the map? %1</source>
        <translation>Melyik állam villog narancssárgán a térképen? %1</translation>
    </message>
    <message>
        <source>Which of the four flags on the map is the flag of %1?</source>
        <translation>A térkép négy zászlaja közül melyik %1 zászlaja?</translation>
    </message>
    <message>
        <source>%1 of %2, %3 %</source>
        <translation>%1 / %2, %3 %</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 / %2.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>A játéknak vége.</translation>
    </message>
    <message>
        <source>Result: %1, %2. Score %3, time %4.</source>
        <translation>Eredmény: %1, %2. Pontszám %3, idő %4.</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Új csúcs!</translation>
    </message>
</context>
</TS>
