<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states by name</source>
        <translation>Штаты по названию</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>Исключение</translation>
    </message>
    <message>
        <source>capital</source>
        <translation>Столица</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>Флаг</translation>
    </message>
    <message>
        <source>six states</source>
        <translation>Шесть штатов</translation>
    </message>
    <message>
        <source>four flags</source>
        <translation>Четыре флага</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>Легко</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>Сложно</translation>
    </message>
    <message>
        <source>united states</source>
        <translation>Соединённые Штаты</translation>
    </message>
    <message>
        <source>explore map</source>
        <translation>Исследовать карту</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>other apps</source>
        <translation>Другие приложения</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>new best!</source>
        <translation>Новый рекорд!</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>Ещё раз</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>More geography games from us</source>
        <translation>Больше игр по географии</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Реклама</translation>
    </message>
    <message>
        <source>Try our other apps</source>
        <translation>Попробуйте другие наши приложения</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
