<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>answer buttons</source>
        <translation>botões de resposta</translation>
    </message>
    <message>
        <source>which state flashes orange on the map?</source>
        <translation>Que estado pisca a laranja no mapa?</translation>
    </message>
    <message>
        <source>flag top left</source>
        <translation>bandeira no canto superior esquerdo</translation>
    </message>
    <message>
        <source>flag top right</source>
        <translation>bandeira no canto superior direito</translation>
    </message>
    <message>
        <source>flag bottom left</source>
        <translation>bandeira no canto inferior esquerdo</translation>
    </message>
    <message>
        <source>flag bottom right</source>
        <translation>bandeira no canto inferior direito</translation>
    </message>
</context>
</TS>
