<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>speech</name>
    <message>
        <source>Right.</source>
        <translation>Giusto.</translation>
    </message>
    <message>
        <source>Wrong: that is %1.</source>
        <translation>Sbagliato: questo è %1.</translation>
    </message>
    <message>
        <source>Wrong: it is not %1.</source>
        <translation>Sbagliato: non è %1.</translation>
    </message>
    <message>
        <source>Wrong: that is the flag of %1.</source>
        <translation>Sbagliato: questa è la bandiera di %1.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Trova %1.</translation>
    </message>
    <message>
        <source>Find the state whose capital is %1.</source>
        <translation>Trova lo stato la cui capitale è %1.</translation>
    </message>
    <message>
        <source>Find the state with this flag: %1</source>
        <translation>Trova lo stato con questa bandiera: %1</translation>
    </message>
    <message>
        <source>Which state flashes orange on the map? %1</source>
        <translation>Quale stato lampeggia in arancione sulla mappa? %1</translation>
    </message>
    <message>
        <source>Which of the four flags on the map is the flag of %1?</source>
        <translation>Quale delle quattro bandiere sulla mappa è la bandiera di %1?</translation>
    </message>
    <message>
        <source>%1 of %2, %3 %</source>
        <translation>%1 su %2, %3 %</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 su %2.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>La partita è finita.</translation>
    </message>
    <message>
        <source>Result: %1, %2. Score %3, time %4.</source>
        <translation>Risultato: %1, %2. Punteggio %3, tempo %4.</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Nuovo record!</translation>
    </message>
</context>
</TS>
