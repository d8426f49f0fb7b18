<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>speech</name>
    <message>
        <source>Right.</source>
        <translation>Dobrze.</translation>
    </message>
    <message>
        <source>Wrong: that is %1.</source>
        <translation>Źle: to jest %1.</translation>
    </message>
    <message>
        <source>Wrong: it is not %1.</source>
        <translation>Źle: to nie jest %1.</translation>
    </message>
    <message>
        <source>Wrong: that is the flag of %1.</source>
        <translation>Źle: to flaga stanu %1.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Znajdź stan: %1.</translation>
    </message>
    <message>
        <source>Find the state whose capital is %1.</source>
        <translation>Znajdź stan, którego stolicą jest %1.</translation>
    </message>
    <message>
        <source>Find the state with this flag: %1</source>
        <translation>Znajdź stan z tą flagą: %1</translation>
    </message>
    <message>
        <source>Which state flashes orange on the map? %1</source>
        <translation>Który stan miga na pomarańczowo na mapie? %1</translation>
    </message>
    <message>
        <source>Which of the four flags on the map is the flag of %1?</source>
        <translation>Która z czterech flag na mapie jest flagą stanu %1?</translation>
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
        <translation>Gra się skończyła.</translation>
    </message>
    <message>
        <source>Result: %1, %2. Score %3, time %4.</source>
        <translation>Wynik: %1, %2. Punkty %3, czas %4.</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Nowy rekord!</translation>
    </message>
</context>
</TS>
