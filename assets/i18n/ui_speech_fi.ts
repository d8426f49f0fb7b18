<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>speech</name>
    <message>
        <source>Right.</source>
        <translation>Oikein.</translation>
    </message>
    <message>
        <source>Wrong: that is %1.</source>
        <translation>Väärin: se on %1.</translation>
    </message>
    <message>
        <source>Wrong: it is not %1.</source>
        <translation>Väärin: se ei ole %1.</translation>
    </message>
    <message>
        <source>Wrong: that is the flag of %1.</source>
        <translation>Väärin: se on osavaltion %1 lippu.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Etsi osavaltio: %1.</translation>
    </message>
    <message>
        <source>Find the state whose capital is %1.</source>
        <translation>Etsi osavaltio, jonka pääkaupunki on %1.</translation>
    </message>
    <message>
        <source>Find the state with this flag: %1</source>
        <translation>Etsi osavaltio, jolla on tämä lippu: %1</translation>
    </message>
    <message>
        <source>Which state flashes orange on the map? %1</source>
        <translation>Mikä osavaltio vilkkuu oranssina kartalla? %1</translation>
    </message>
    <message>
        <source>Which of the four flags on the map is the flag of %1?</source>
        <translation>Mikä kartan neljästä lipusta on osavaltion %1 lippu?</translation>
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
        <translation>Peli on päättynyt.</translation>
    </message>
    <message>
        <source>Result: %1, %2. Score %3, time %4.</source>
        <translation>Tulos: %1, %2. Pisteet %3, aika %4.</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Uusi ennätys!</translation>
    </message>
</context>
</TS>
