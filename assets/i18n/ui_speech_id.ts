<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>speech</name>
    <message>
        <source>Right.</source>
        <translation>Benar.</translation>
    </message>
    <message>
        <source>Wrong: that is %1.</source>
        <translation>Salah: itu %1.</translation>
    </message>
    <message>
        <source>Wrong: it is not %1.</source>
        <translation>Salah: bukan %1.</translation>
    </message>
    <message>
        <source>Wrong: that is the flag of %1.</source>
        <translation>Salah: itu bendera %1.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Temukan %1.</translation>
    </message>
    <message>
        <source>Find the state whose capital is %1.</source>
        <translation>Temukan negara bagian yang ibu kotanya %1.</translation>
    </message>
    <message>
        <source>Find the state with this flag: %1</source>
        <translation>Temukan negara bagian dengan bendera ini: %1</translation>
    </message>
    <message>
        <source>Which state flashes orange on the map? %1</source>
        <translation>Negara bagian mana yang berkedip jingga di peta? %1</translation>
    </message>
    <message>
        <source>Which of the four flags on the map is the flag of %1?</source>
        <translation>Manakah dari empat bendera di peta yang merupakan bendera %1?</translation>
    </message>
    <message>
        <source>%1 of %2, %3 %</source>
        <translation>%1 dari %2, %3 %</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 dari %2.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Permainan selesai.</translation>
    </message>
    <message>
        <source>Result: %1, %2. Score %3, time %4.</source>
        <translation>Hasil: %1, %2. Skor %3, waktu %4.</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Rekor baru!</translation>
    </message>
</context>
</TS>
