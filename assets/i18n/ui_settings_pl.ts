<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>Pionowa</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>Pozioma</translation>
    </message>
    <message>
        <source>zoom buttons</source>
        <translation>Przyciski powiększenia</translation>
    </message>
    <message>
        <source>reset all results</source>
        <translation>Wyzeruj wszystkie wyniki</translation>
    </message>
    <message>
        <source>flat style</source>
        <translation>Styl jednolity</translation>
    </message>
    <message>
        <source>show hint</source>
        <translation>Pokaż podpowiedź</translation>
    </message>
    <message>
        <source>many colours</source>
        <translation>Wiele kolorów</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Cień</translation>
    </message>
    <message>
        <source>map colours</source>
        <translation>Kolory mapy</translation>
    </message>
    <message>
        <source>colour preset %1</source>
        <translation>Paleta %1</translation>
    </message>
    <message>
        <source>get it</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Every flag of the world, as a quiz</source>
        <translation>Wszystkie flagi świata w quizie</translation>
    </message>
    <message>
        <source>Find every capital of Europe on the map</source>
        <translation>Znajdź każdą stolicę Europy na mapie</translation>
    </message>
    <message>
        <source>The great rivers and peaks of the world</source>
        <translation>Wielkie rzeki i szczyty świata</translation>
    </message>
</context>
</TS>
