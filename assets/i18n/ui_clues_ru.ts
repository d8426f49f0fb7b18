<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>It lies in the north-west.</source>
        <translation>Расположен на северо-западе.</translation>
    </message>
    <message>
        <source>It lies in the north.</source>
        <translation>Расположен на севере.</translation>
    </message>
    <message>
        <source>It lies in the north-east.</source>
        <translation>Расположен на северо-востоке.</translation>
    </message>
    <message>
        <source>It lies in the west.</source>
        <translation>Расположен на западе.</translation>
    </message>
    <message>
        <source>It lies in the middle of the country.</source>
        <translation>Расположен в центре страны.</translation>
    </message>
    <message>
        <source>It lies in the east.</source>
        <translation>Расположен на востоке.</translation>
    </message>
    <message>
        <source>It lies in the south-west.</source>
        <translation>Расположен на юго-западе.</translation>
    </message>
    <message>
        <source>It lies in the south.</source>
        <translation>Расположен на юге.</translation>
    </message>
    <message>
        <source>It lies in the south-east.</source>
        <translation>Расположен на юго-востоке.</translation>
    </message>
    <message>
        <source>It lies far to the north-west, apart from the other states.</source>
        <translation>Расположен далеко на северо-западе, отдельно от других штатов.</translation>
    </message>
    <message>
        <source>Islands far out in the Pacific Ocean.</source>
        <translation>Острова далеко в Тихом океане.</translation>
    </message>
    <message>
        <source>Nearest states: %1, %2, %3.</source>
        <translation>Ближайшие штаты: %1, %2, %3.</translation>
    </message>
</context>
</TS>
