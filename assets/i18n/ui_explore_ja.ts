<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states</source>
        <translation>州</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>都市</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>州旗</translation>
    </message>
    <message>
        <source>population</source>
        <translation>人口</translation>
    </message>
    <message>
        <source>territory</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>names</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>open list</source>
        <translation>リストを開く</translation>
    </message>
    <message>
        <source>choose list</source>
        <translation>リストを選ぶ</translation>
    </message>
    <message>
        <source>close list</source>
        <translation>リストを閉じる</translation>
    </message>
    <message>
        <source>search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>list</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>guide</source>
        <translation>ガイド</translation>
    </message>
    <message>
        <source>big flag</source>
        <translation>大きな旗</translation>
    </message>
    <message>
        <source>open article</source>
        <translation>記事を開く</translation>
    </message>
    <message>
        <source>km²</source>
        <translation>km²</translation>
    </message>
    <message>
        <source>Tap a state, a city or a row of the list to see it on the map. Swipe the list to the right to close it.</source>
        <translation>州、都市、またはリストの行をタップすると、地図上に表示されます。リストを右にスワイプすると閉じます。</translation>
    </message>
</context>
</TS>
