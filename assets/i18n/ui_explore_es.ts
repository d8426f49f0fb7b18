<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states</source>
        <translation>estados</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>ciudades</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>banderas</translation>
    </message>
    <message>
        <source>population</source>
        <translation>población</translation>
    </message>
    <message>
        <source>territory</source>
        <translation>superficie</translation>
    </message>
    <message>
        <source>names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>open list</source>
        <translation>Abrir lista</translation>
    </message>
    <message>
        <source>choose list</source>
        <translation>Elegir lista</translation>
    </message>
    <message>
        <source>close list</source>
        <translation>Cerrar lista</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>guide</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>big flag</source>
        <translation>Bandera grande</translation>
    </message>
    <message>
        <source>open article</source>
        <translation>Abrir artículo</translation>
    </message>
    <message>
        <source>km²</source>
        <translation>km²</translation>
    </message>
    <message>
        <source>Tap a state, a city or a row of the list to see it on the map. Swipe the list to the right to close it.</source>
        <translation>Toca un estado, una ciudad o una fila de la lista para verlo en el mapa. Desliza la lista hacia la derecha para cerrarla.</translation>
    </message>
</context>
</TS>
