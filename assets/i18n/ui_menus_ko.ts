<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states by name</source>
        <translation>이름으로 주 찾기</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>제외</translation>
    </message>
    <message>
        <source>capital</source>
        <translation>주도</translation>
    </message>
    <message>
        <source>flag</source>
        <translation>깃발</translation>
    </message>
    <message>
        <source>six states</source>
        <translation>여섯 개 주</translation>
    </message>
    <message>
        <source>four flags</source>
        <translation>네 개의 깃발</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>쉬움</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>어려움</translation>
    </message>
    <message>
        <source>united states</source>
        <translation>미국</translation>
    </message>
    <message>
        <source>explore map</source>
        <translation>지도 탐험</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>불러오는 중</translation>
    </message>
    <message>
        <source>other apps</source>
        <translation>다른 앱</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>new best!</source>
        <translation>새 최고 기록!</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>다시 하기</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>More geography games from us</source>
        <translation>더 많은 지리 게임</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>광고</translation>
    </message>
    <message>
        <source>Try our other apps</source>
        <translation>다른 앱도 즐겨 보세요</translation>
    </message>
    <message>
        <source>close</source>
        <translation>닫기</translation>
    </message>
</context>
</TS>
