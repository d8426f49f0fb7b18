<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>It lies in the north-west.</source>
        <translation>Il se trouve au nord-ouest.</translation>
    </message>
    <message>
        <source>It lies in the north.</source>
        <translation>Il se trouve au nord.</translation>
    </message>
    <message>
        <source>It lies in the north-east.</source>
        <translation>Il se trouve au nord-est.</translation>
    </message>
    <message>
        <source>It lies in the west.</source>
        <translation>Il se trouve à l’ouest.</translation>
    </message>
    <message>
        <source>It lies in the middle of the country.</source>
        <translation>Il se trouve au centre du pays.</translation>
    </message>
    <message>
        <source>It lies in the east.</source>
        <translation>Il se trouve à l’est.</translation>
    </message>
    <message>
        <source>It lies in the south-west.</source>
        <translation>Il se trouve au sud-ouest.</translation>
    </message>
    <message>
        <source>It lies in the south.</source>
        <translation>Il se trouve au sud.</translation>
    </message>
    <message>
        <source>It lies in the south-east.</source>
        <translation>Il se trouve au sud-est.</translation>
    </message>
    <message>
        <source>It lies far to the north-west, apart from the other states.</source>
        <translation>Il se trouve loin au nord-ouest, à l’écart des autres États.</translation>
    </message>
    <message>
        <source>Islands far out in the Pacific Ocean.</source>
        <translation>Des îles au large, dans l’océan Pacifique.</translation>
    </message>
    <message>
        <source>Nearest states: %1, %2, %3.</source>
        <translation>États les plus proches : %1, %2, %3.</translation>
    </message>
</context>
</TS>
