<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>speech</name>
    <message>
        <source>Right.</source>
        <translation>Richtig.</translation>
    </message>
    <message>
        <source>Wrong: that is %1.</source>
        <translation>Falsch: das ist %1.</translation>
    </message>
    <message>
        <source>Wrong: it is not %1.</source>
        <translation>Falsch: es ist nicht %1.</translation>
    </message>
    <message>
        <source>Wrong: that is the flag of %1.</source>
        <translation>Falsch: das ist die Flagge von %1.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Finde %1.</translation>
    </message>
    <message>
        <source>Find the state whose capital is %1.</source>
        <translation>Finde den Bundesstaat mit der Hauptstadt %1.</translation>
    </message>
    <message>
        <source>Find the state with this flag: %1</source>
        <translation>Finde den Bundesstaat mit dieser Flagge: %1</translation>
    </message>
    <message>
        <source>Which state flashes orange on the map? %1</source>
        <translation>Welcher Bundesstaat blinkt orange auf der Karte? %1</translation>
    </message>
    <message>
        <source>Which of the four flags on the map is the flag of %1?</source>
        <translation>Welche der vier Flaggen auf der Karte ist die Flagge von %1?</translation>
    </message>
    <message>
        <source>%1 of %2, %3 %</source>
        <translation>%1 von %2, %3 %</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 von %2.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Das Spiel ist zu Ende.</translation>
    </message>
    <message>
        <source>Result: %1, %2. Score %3, time %4.</source>
        <translation>Ergebnis: %1, %2. Punktzahl %3, Zeit %4.</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Neue Bestleistung!</translation>
    </message>
</context>
</TS>
