<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states by name</source>
        <translation>Estados por nome</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>Exclusão</translation>
    </message>
    <message>
        <source>capital</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>Bandeira</translation>
    </message>
    <message>
        <source>six states</source>
        <translation>Seis estados</translation>
    </message>
    <message>
        <source>four flags</source>
        <translation>Quatro bandeiras</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>united states</source>
        <translation>Estados Unidos</translation>
    </message>
    <message>
        <source>explore map</source>
        <translation>Explorar o mapa</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>A carregar</translation>
    </message>
    <message>
        <source>other apps</source>
        <translation>Outras apps</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>new best!</source>
        <translation>Novo recorde!</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>Jogar de novo</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>More geography games from us</source>
        <translation>Mais jogos de geografia</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Anúncio</translation>
    </message>
    <message>
        <source>Try our other apps</source>
        <translation>Experimente as nossas outras apps</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Fechar</translation>
    </message>
</context>
</TS>
