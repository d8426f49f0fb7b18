<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states by name</source>
        <translation>Штати за назвою</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>Вилучення</translation>
    </message>
    <message>
        <source>capital</source>
        <translation>Столиця</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>Прапор</translation>
    </message>
    <message>
        <source>six states</source>
        <translation>Шість штатів</translation>
    </message>
    <message>
        <source>four flags</source>
        <translation>Чотири прапори</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>Легко</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>Складно</translation>
    </message>
    <message>
        <source>united states</source>
        <translation>Сполучені Штати</translation>
    </message>
    <message>
        <source>explore map</source>
        <translation>Дослідити мапу</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>other apps</source>
        <translation>Інші застосунки</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>new best!</source>
        <translation>Новий рекорд!</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>Ще раз</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>More geography games from us</source>
        <translation>Більше географічних ігор</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Реклама</translation>
    </message>
    <message>
        <source>Try our other apps</source>
        <translation>Спробуйте інші наші застосунки</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Закрити</translation>
    </message>
</context>
</TS>
