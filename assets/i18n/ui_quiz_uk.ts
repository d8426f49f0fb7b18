<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>right answers</source>
        <translation>правильні відповіді</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>прогрес</translation>
    </message>
    <message>
        <source>collected flags</source>
        <translation>зібрані прапори</translation>
    </message>
    <message>
        <source>map cursor</source>
        <translation>курсор мапи</translation>
    </message>
</context>
</TS>
