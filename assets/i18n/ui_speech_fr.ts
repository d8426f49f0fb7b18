<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>speech</name>
    <message>
        <source>Right.</source>
        <translation>Bonne réponse.</translation>
    </message>
    <message>
        <source>Wrong: that is %1.</source>
        <translation>Faux : c’est %1.</translation>
    </message>
    <message>
        <source>Wrong: it is not %1.</source>
        <translation>Faux : ce n’est pas %1.</translation>
    </message>
    <message>
        <source>Wrong: that is the flag of %1.</source>
        <translation>Faux : c’est le drapeau de %1.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Trouvez %1.</translation>
    </message>
    <message>
        <source>Find the state whose capital is %1.</source>
        <translation>Trouvez l’État dont la capitale est %1.</translation>
    </message>
    <message>
        <source>Find the state with this flag: %1</source>
        <translation>Trouvez l’État de ce drapeau : %1</translation>
    </message>
    <message>
        <source>Which state flashes orange on the map? %1</source>
        <translation>Quel État clignote en orange sur la carte ? %1</translation>
    </message>
    <message>
        <source>Which of the four flags on the map is the flag of %1?</source>
        <translation>Lequel des quatre drapeaux de la carte est celui de %1 ?</translation>
    </message>
    <message>
        <source>%1 of %2, %3 %</source>
        <translation>%1 sur %2, %3 %</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 sur %2.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>La partie est terminée.</translation>
    </message>
    <message>
        <source>Result: %1, %2. Score %3, time %4.</source>
        <translation>Résultat : %1, %2. Score %3, temps %4.</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Nouveau record !</translation>
    </message>
</context>
</TS>
