<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states by name</source>
        <translation>名前で州を探す</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>capital</source>
        <translation>州都</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>旗</translation>
    </message>
    <message>
        <source>six states</source>
        <translation>6つの州</translation>
    </message>
    <message>
        <source>four flags</source>
        <translation>4つの旗</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>かんたん</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>むずかしい</translation>
    </message>
    <message>
        <source>united states</source>
        <translation>アメリカ合衆国</translation>
    </message>
    <message>
        <source>explore map</source>
        <translation>地図を探検</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>other apps</source>
        <translation>他のアプリ</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>time</source>
        <translation>タイム</translation>
    </message>
    <message>
        <source>new best!</source>
        <translation>自己ベスト更新！</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>もう一度</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>More geography games from us</source>
        <translation>地理ゲームをもっと</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>広告</translation>
    </message>
    <message>
        <source>Try our other apps</source>
        <translation>他のアプリもどうぞ</translation>
    </message>
    <message>
        <source>close</source>
        <translation>閉じる</translation>
    </message>
</context>
</TS>
