<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>画面の向き</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>縦向き</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>横向き</translation>
    </message>
    <message>
        <source>zoom buttons</source>
        <translation>ズームボタン</translation>
    </message>
    <message>
        <source>reset all results</source>
        <translation>すべての記録をリセット</translation>
    </message>
    <message>
        <source>flat style</source>
        <translation>フラットスタイル</translation>
    </message>
    <message>
        <source>show hint</source>
        <translation>ヒントを表示</translation>
    </message>
    <message>
        <source>many colours</source>
        <translation>カラフル</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <source>map colours</source>
        <translation>地図の色</translation>
    </message>
    <message>
        <source>colour preset %1</source>
        <translation>配色 %1</translation>
    </message>
    <message>
        <source>get it</source>
        <translation>入手</translation>
    </message>
    <message>
        <source>Every flag of the world, as a quiz</source>
        <translation>世界の国旗をクイズで</translation>
    </message>
    <message>
        <source>Find every capital of Europe on the map</source>
        <translation>地図でヨーロッパの首都を探そう</translation>
    </message>
    <message>
        <source>The great rivers and peaks of the world</source>
        <translation>世界の大河と名峰</translation>
    </message>
</context>
</TS>
