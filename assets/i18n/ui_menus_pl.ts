<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states by name</source>
        <translation>Stany według nazwy</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>Wykluczanie</translation>
    </message>
    <message>
        <source>capital</source>
        <translation>Stolica</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>Flaga</translation>
    </message>
    <message>
        <source>six states</source>
        <translation>Sześć stanów</translation>
    </message>
    <message>
        <source>four flags</source>
        <translation>Cztery flagi</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>Trudny</translation>
    </message>
    <message>
        <source>united states</source>
        <translation>Stany Zjednoczone</translation>
    </message>
    <message>
        <source>explore map</source>
        <translation>Odkryj mapę</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Ładowanie</translation>
    </message>
    <message>
        <source>other apps</source>
        <translation>Inne aplikacje</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>new best!</source>
        <translation>Nowy rekord!</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>Jeszcze raz</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>More geography games from us</source>
        <translation>Więcej gier geograficznych</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Reklama</translation>
    </message>
    <message>
        <source>Try our other apps</source>
        <translation>Wypróbuj nasze inne aplikacje</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
