<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states</source>
        <translation>estados</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>cidades</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>bandeiras</translation>
    </message>
    <message>
        <source>population</source>
        <translation>população</translation>
    </message>
    <message>
        <source>territory</source>
        <translation>área</translation>
    </message>
    <message>
        <source>names</source>
        <translation>Nomes</translation>
    </message>
    <message>
        <source>open list</source>
        <translation>Abrir lista</translation>
    </message>
    <message>
        <source>choose list</source>
        <translation>Escolher lista</translation>
    </message>
    <message>
        <source>close list</source>
        <translation>Fechar lista</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>guide</source>
        <translation>Guia</translation>
    </message>
    <message>
        <source>big flag</source>
        <translation>Bandeira grande</translation>
    </message>
    <message>
        <source>open article</source>
        <translation>Abrir artigo</translation>
    </message>
    <message>
        <source>km²</source>
        <translation>km²</translation>
    </message>
    <message>
        <source>Tap a state, a city or a row of the list to see it on the map. Swipe the list to the right to close it.</source>
        <translation>Toque num estado, numa cidade ou numa linha da lista para o ver no mapa. Deslize a lista para a direita para a fechar.</translation>
    </message>
</context>
</TS>
