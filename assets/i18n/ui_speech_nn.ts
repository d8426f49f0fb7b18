<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="en">
<context>
    <name>speech</name>
    <message>
        <source>Right.</source>
        <translation>Rett.</translation>
    </message>
    <message>
        <source>Wrong: that is %1.</source>
        <translation>Feil: det er %1.</translation>
    </message>
    <message>
        <source>Wrong: it is not %1.</source>
        <translation>Feil: det er ikkje %1.</translation>
    </message>
    <message>
        <source>Wrong: that is the flag of %1.</source>
        <translation>Feil: det er flagget til %1.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Finn %1.</translation>
    </message>
    <message>
        <source>Find the state whose capital is %1.</source>
        <translation>Finn delstaten der hovudstaden er %1.</translation>
    </message>
    <message>
        <source>Find the state with this flag: %1</source>
        <translation>Finn delstaten med dette flagget: %1</translation>
    </message>
    <message>
        <source>Which state flashes orange on the map? %1</source>
        <translation>Kva delstat blinkar oransje på kartet? %1</translation>
    </message>
    <message>
        <source>Which of the four flags on the map is the flag of %1?</source>
        <translation>Kva for eitt av dei fire flagga på kartet er flagget til %1?</translation>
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
        <translation>Spelet er slutt.</translation>
    </message>
    <message>
        <source>Result: %1, %2. Score %3, time %4.</source>
        <translation>Resultat: %1, %2. Poeng %3, tid %4.</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Ny rekord!</translation>
    </message>
</context>
</TS>
