<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>Orientación</translation>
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
        <translation>Botones de zoom</translation>
    </message>
    <message>
        <source>reset all results</source>
        <translation>Borrar todos los resultados</translation>
    </message>
    <message>
        <source>flat style</source>
        <translation>Estilo liso</translation>
    </message>
    <message>
        <source>show hint</source>
        <translation>Mostrar pista</translation>
    </message>
    <message>
        <source>many colours</source>
        <translation>Muchos colores</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>map colours</source>
        <translation>Colores del mapa</translation>
    </message>
    <message>
        <source>colour preset %1</source>
        <translation>Paleta %1</translation>
    </message>
    <message>
        <source>get it</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Every flag of the world, as a quiz</source>
        <translation>Todas las banderas del mundo, en un quiz</translation>
    </message>
    <message>
        <source>Find every capital of Europe on the map</source>
        <translation>Encuentra todas las capitales de Europa en el mapa</translation>
    </message>
    <message>
        <source>The great rivers and peaks of the world</source>
        <translation>Los grandes ríos y cumbres del mundo</translation>
    </message>
</context>
</TS>
