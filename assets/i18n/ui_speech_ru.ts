<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>speech</name>
    <message>
        <source>Right.</source>
        <translation>Верно.</translation>
    </message>
    <message>
        <source>Wrong: that is %1.</source>
        <translation>Неверно: это %1.</translation>
    </message>
    <message>
        <source>Wrong: it is not %1.</source>
        <translation>Неверно: это не %1.</translation>
    </message>
    <message>
        <source>Wrong: that is the flag of %1.</source>
        <translation>Неверно: это флаг штата %1.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Найдите штат: %1.</translation>
    </message>
    <message>
        <source>Find the state whose capital is %1.</source>
        <translation>Найдите штат со столицей %1.</translation>
    </message>
    <message>
        <source>Find the state with this flag: %1</source>
        <translation>Найдите штат с этим флагом: %1</translation>
    </message>
    <message>
        <source>Which state flashes orange on the map? %1</source>
        <translation>Какой штат мигает оранжевым на карте? %1</translation>
    </message>
    <message>
        <source>Which of the four flags on the map is the flag of %1?</source>
        <translation>Какой из четырёх флагов на карте — флаг штата %1?</translation>
    </message>
    <message>
        <source>%1 of %2, %3 %</source>
        <translation>%1 из %2, %3 %</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 из %2.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Игра окончена.</translation>
    </message>
    <message>
        <source>Result: %1, %2. Score %3, time %4.</source>
        <translation>Результат: %1, %2. Счёт %3, время %4.</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Новый рекорд!</translation>
    </message>
</context>
</TS>
