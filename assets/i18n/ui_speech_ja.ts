<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>speech</name>
    <message>
        <source>Right.</source>
        <translation>正解。</translation>
    </message>
    <message>
        <source>Wrong: that is %1.</source>
        <translation>不正解：それは%1です。</translation>
    </message>
    <message>
        <source>Wrong: it is not %1.</source>
        <translation>不正解：%1ではありません。</translation>
    </message>
    <message>
        <source>Wrong: that is the flag of %1.</source>
        <translation>不正解：それは%1の旗です。</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>%1を探してください。</translation>
    </message>
    <message>
        <source>Find the state whose capital is %1.</source>
        <translation>州都が%1の州を探してください。</translation>
    </message>
    <message>
        <source>Find the state with this flag: %1</source>
        <translation>この旗の州を探してください：%1</translation>
    </message>
    <message>
        <source>Which state flashes orange on the map? %1</source>
        <translation>地図上でオレンジ色に点滅している州はどこですか？%1</translation>
    </message>
    <message>
        <source>Which of the four flags on the map is the flag of %1?</source>
        <translation>地図上の4つの旗のうち、%1の旗はどれですか？</translation>
    </message>
    <message>
        <source>%1 of %2, %3 %</source>
        <translation>%2問中%1問、%3 %</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%2問中%1問。</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>ゲーム終了です。</translation>
    </message>
    <message>
        <source>Result: %1, %2. Score %3, time %4.</source>
        <translation>結果：%1、%2。スコア %3、タイム %4。</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>自己ベスト更新！</translation>
    </message>
</context>
</TS>
