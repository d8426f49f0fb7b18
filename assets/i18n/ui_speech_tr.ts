<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>speech</name>
    <message>
        <source>Right.</source>
        <translation>Doğru.</translation>
    </message>
    <message>
        <source>Wrong: that is %1.</source>
        <translation>Yanlış: bu %1.</translation>
    </message>
    <message>
        <source>Wrong: it is not %1.</source>
        <translation>Yanlış: bu %1 değil.</translation>
    </message>
    <message>
        <source>Wrong: that is the flag of %1.</source>
        <translation>Yanlış: bu %1 bayrağı.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Bulun: %1.</translation>
    </message>
    <message>
        <source>Find the state whose capital is %1.</source>
        <translation>Başkenti %1 olan eyaleti bulun.</translation>
    </message>
    <message>
        <source>Find the state with this flag: %1</source>
        <translation>Bu bayrağın eyaletini bulun: %1</translation>
    </message>
    <message>
        <source>Which state flashes orange on the map? %1</source>
        <translation>Haritada hangi eyalet turuncu yanıp sönüyor? %1</translation>
    </message>
    <message>
        <source>Which of the four flags on the map is the flag of %1?</source>
        <translation>Haritadaki dört bayraktan hangisi %1 bayrağı?</translation>
    </message>
    <message>
        <source>%1 of %2, %3 %</source>
        <translation>%1 / %2, yüzde %3</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 / %2.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Oyun bitti.</translation>
    </message>
    <message>
        <source>Result: %1, %2. Score %3, time %4.</source>
        <translation>Sonuç: %1, %2. Puan %3, süre %4.</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Yeni rekor!</translation>
    </message>
</context>
</TS>
