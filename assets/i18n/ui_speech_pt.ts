<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>speech</name>
    <message>
        <source>Right.</source>
        <translation>Certo.</translation>
    </message>
    <message>
        <source>Wrong: that is %1.</source>
        <translation>Errado: isso é %1.</translation>
    </message>
    <message>
        <source>Wrong: it is not %1.</source>
        <translation>Errado: não é %1.</translation>
    </message>
    <message>
        <source>Wrong: that is the flag of %1.</source>
        <translation>Errado: é a bandeira de %1.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Encontre %1.</translation>
    </message>
    <message>
        <source>Find the state whose capital is %1.</source>
        <translation>Encontre o estado cuja capital é %1.</translation>
    </message>
    <message>
        <source>Find the state with this flag: %1</source>
        <translation>Encontre o estado desta bandeira: %1</translation>
    </message>
    <message>
        <source>Which state flashes orange on the map? %1</source>
        <translation>Que estado pisca em laranja no mapa? %1</translation>
    </message>
    <message>
        <source>Which of the four flags on the map is the flag of %1?</source>
        <translation>Qual das quatro bandeiras no mapa é a bandeira de %1?</translation>
    </message>
    <message>
        <source>%1 of %2, %3 %</source>
        <translation>%1 de %2, %3 %</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 de %2.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>O jogo terminou.</translation>
    </message>
    <message>
        <source>Result: %1, %2. Score %3, time %4.</source>
        <translation>Resultado: %1, %2. Pontuação %3, tempo %4.</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Novo recorde!</translation>
    </message>
</context>
</TS>
