<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>speech</name>
    <message>
        <source>Right.</source>
        <translation>Rigtigt.</translation>
    </message>
    <message>
        <source>Wrong: that is %1.</source>
        <translation>Forkert: det er %1.</translation>
    </message>
    <message>
        <source>Wrong: it is not %1.</source>
        <translation>Forkert: det er ikke %1.</translation>
    </message>
    <message>
        <source>Wrong: that is the flag of %1.</source>
        <translation>Forkert: det er flaget for %1.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Find %1.</translation>
    </message>
    <message>
        <source>Find the state whose capital is %1.</source>
        <translation>Find staten, hvis hovedstad er %1.</translation>
    </message>
    <message>
        <source>Find the state with this flag: %1</source>
        <translation>Find staten med dette flag: %1</translation>
    </message>
    <message>
        <source>Which state flashes orange on the map? %1</source>
        <translation>Hvilken stat blinker orange på kortet? %1</translation>
    </message>
    <message>
        <source>Which of the four flags on the map is the flag of %1?</source>
        <translation>Hvilket af de fire flag på kortet er flaget for %1?</translation>
    </message>
    <message>
        <source>%1 of %2, %3 %</source>
        <translation>%1 af %2, %3 %</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 af %2.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Spillet er slut.</translation>
    </message>
    <message>
        <source>Result: %1, %2. Score %3, time %4.</source>
        <translation>Resultat: %1, %2. Point %3, tid %4.</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Ny rekord!</translation>
    </message>
</context>
</TS>
