<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>speech</name>
    <message>
        <source>Right.</source>
        <translation>Rätt.</translation>
    </message>
    <message>
        <source>Wrong: that is %1.</source>
        <translation>Fel: det är %1.</translation>
    </message>
    <message>
        <source>Wrong: it is not %1.</source>
        <translation>Fel: det är inte %1.</translation>
    </message>
    <message>
        <source>Wrong: that is the flag of %1.</source>
        <translation>Fel: det är flaggan för %1.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Hitta %1.</translation>
    </message>
    <message>
        <source>Find the state whose capital is %1.</source>
        <translation>Hitta delstaten vars huvudstad är %1.</translation>
    </message>
    <message>
        <source>Find the state with this flag: %1</source>
        <translation>Hitta delstaten med den här flaggan: %1</translation>
    </message>
    <message>
        <source>Which state flashes orange on the map? %1</source>
        <translation>Vilken delstat blinkar orange på kartan? %1</translation>
    </message>
    <message>
        <source>Which of the four flags on the map is the flag of %1?</source>
        <translation>Vilken av de fyra flaggorna på kartan är flaggan för %1?</translation>
    </message>
    <message>
        <source>%1 of %2, %3 %</source>
        <translation>%1 av %2, %3 %</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 av %2.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Spelet är slut.</translation>
    </message>
    <message>
        <source>Result: %1, %2. Score %3, time %4.</source>
        <translation>Resultat: %1, %2. Poäng %3, tid %4.</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Nytt rekord!</translation>
    </message>
</context>
</TS>
