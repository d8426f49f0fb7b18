<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>speech</name>
    <message>
        <source>Right.</source>
        <translation>Correcto.</translation>
    </message>
    <message>
        <source>Wrong: that is %1.</source>
        <translation>Incorrecto: es %1.</translation>
    </message>
    <message>
        <source>Wrong: it is not %1.</source>
        <translation>Incorrecto: no es %1.</translation>
    </message>
    <message>
        <source>Wrong: that is the flag of %1.</source>
        <translation>Incorrecto: es la bandera de %1.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Encuentra %1.</translation>
    </message>
    <message>
        <source>Find the state whose capital is %1.</source>
        <translation>Encuentra el estado cuya capital es %1.</translation>
    </message>
    <message>
        <source>Find the state with this flag: %1</source>
        <translation>Encuentra el estado de esta bandera: %1</translation>
    </message>
    <message>
        <source>Which state flashes orange on the map? %1</source>
        <translation>¿Qué estado parpadea en naranja en el mapa? %1</translation>
    </message>
    <message>
        <source>Which of the four flags on the map is the flag of %1?</source>
        <translation>¿Cuál de las cuatro banderas del mapa es la bandera de %1?</translation>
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
        <translation>La partida ha terminado.</translation>
    </message>
    <message>
        <source>Result: %1, %2. Score %3, time %4.</source>
        <translation>Resultado: %1, %2. Puntuación %3, tiempo %4.</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>¡Nuevo récord!</translation>
    </message>
</context>
</TS>
