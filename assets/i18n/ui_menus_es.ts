<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states by name</source>
        <translation>Estados por nombre</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>Exclusión</translation>
    </message>
    <message>
        <source>capital</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>Bandera</translation>
    </message>
    <message>
        <source>six states</source>
        <translation>Seis estados</translation>
    </message>
    <message>
        <source>four flags</source>
        <translation>Cuatro banderas</translation>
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
        <translation>Explorar el mapa</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>other apps</source>
        <translation>Otras apps</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>new best!</source>
        <translation>¡Nuevo récord!</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>Jugar de nuevo</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>More geography games from us</source>
        <translation>Más juegos de geografía</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Anuncio</translation>
    </message>
    <message>
        <source>Try our other apps</source>
        <translation>Prueba nuestras otras apps</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
