<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>speech</name>
    <message>
        <source>Right.</source>
        <translation>Правильно.</translation>
    </message>
    <message>
        <source>Wrong: that is %1.</source>
        <translation>Неправильно: це %1.</translation>
    </message>
    <message>
        <source>Wrong: it is not %1.</source>
        <translation>Неправильно: це не %1.</translation>
    </message>
    <message>
        <source>Wrong: that is the flag of %1.</source>
        <translation>Неправильно: це прапор штату %1.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Знайдіть штат: %1.</translation>
    </message>
    <message>
        <source>Find the state whose capital is %1.</source>
        <translation>Знайдіть штат зі столицею %1.</translation>
    </message>
    <message>
        <source>Find the state with this flag: %1</source>
        <translation>Знайдіть штат із цим прапором: %1</translation>
    </message>
    <message>
        <source>Which state flashes orange on the map? %1</source>
        <translation>Який штат блимає помаранчевим на мапі? %1</translation>
    </message>
    <message>
        <source>Which of the four flags on the map is the flag of %1?</source>
        <translation>Який із чотирьох прапорів на мапі — прапор штату %1?</translation>
    </message>
    <message>
        <source>%1 of %2, %3 %</source>
        <translation>%1 з %2, %3 %</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 з %2.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Гру закінчено.</translation>
    </message>
    <message>
        <source>Result: %1, %2. Score %3, time %4.</source>
        <translation>Результат: %1, %2. Рахунок %3, час %4.</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Новий рекорд!</translation>
    </message>
</context>
</TS>
