<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>speech</name>
    <message>
        <source>Right.</source>
        <translation>Right.</translation>
    </message>
    <message>
        <source>Wrong: that is %1.</source>
        <translation>Wrong: that is %1.</translation>
    </message>
    <message>
        <source>Wrong: it is not %1.</source>
        <translation>Wrong: it is not %1.</translation>
    </message>
    <message>
        <source>Wrong: that is the flag of %1.</source>
        <translation>Wrong: that is the flag of %1.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Find %1.</translation>
    </message>
    <message>
        <source>Find the state whose capital is %1.</source>
        <translation>Find the state whose capital is %1.</translation>
    </message>
    <message>
        <source>Find the state with this flag: %1</source>
        <translation>Find the state with this flag: %1</translation>
    </message>
    <message>
        <source>Which state flashes orange on the map? %1</source>
        <translation>Which state flashes orange on the map? %1</translation>
    </message>
    <message>
        <source>Which of the four flags on the map is the flag of %1?</source>
        <translation>Which of the four flags on the map is the flag of %1?</translation>
    </message>
    <message>
        <source>%1 of %2, %3 %</source>
        <translation>%1 of %2, %3 %</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 of %2.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>The game is over.</translation>
    </message>
    <message>
        <source>Result: %1, %2. Score %3, time %4.</source>
        <translation>Result: %1, %2. Score %3, time %4.</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>New best!</translation>
    </message>
</context>
</TS>
