<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>zoom buttons</source>
        <translation>Botões de zoom</translation>
    </message>
    <message>
        <source>reset all results</source>
        <translation>Apagar todos os resultados</translation>
    </message>
    <message>
        <source>flat style</source>
        <translation>Estilo liso</translation>
    </message>
    <message>
        <source>show hint</source>
        <translation>Mostrar dica</translation>
    </message>
    <message>
        <source>many colours</source>
        <translation>Muitas cores</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>map colours</source>
        <translation>Cores do mapa</translation>
    </message>
    <message>
        <source>colour preset %1</source>
        <translation>Paleta %1</translation>
    </message>
    <message>
        <source>get it</source>
        <translation>Obter</translation>
    </message>
    <message>
        <source>Every flag of the world, as a quiz</source>
        <translation>Quiz com todas as bandeiras do mundo</translation>
    </message>
    <message>
        <source>Find every capital of Europe on the map</source>
        <translation>Encontre todas as capitais da Europa no mapa</translation>
    </message>
    <message>
        <source>The great rivers and peaks of the world</source>
        <translation>Os grandes rios e montanhas do mundo</translation>
    </message>
</context>
</TS>
