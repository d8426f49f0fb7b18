<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>review</source>
        <translation>Repaso</translation>
    </message>
    <message>
        <source>practise these</source>
        <translation>Practicar estos</translation>
    </message>
    <message>
        <source>practice round</source>
        <translation>Ronda de práctica</translation>
    </message>
    <message>
        <source>no mistakes, well done!</source>
        <translation>¡Sin errores, muy bien!</translation>
    </message>
    <message>
        <source>wrong answers: %1</source>
        <translation>Respuestas incorrectas: %1</translation>
    </message>
</context>
</TS>
