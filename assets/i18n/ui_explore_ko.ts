<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states</source>
        <translation>주</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>도시</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>주 깃발</translation>
    </message>
    <message>
        <source>population</source>
        <translation>인구</translation>
    </message>
    <message>
        <source>territory</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>names</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>open list</source>
        <translation>목록 열기</translation>
    </message>
    <message>
        <source>choose list</source>
        <translation>목록 선택</translation>
    </message>
    <message>
        <source>close list</source>
        <translation>목록 닫기</translation>
    </message>
    <message>
        <source>search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>list</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>guide</source>
        <translation>안내</translation>
    </message>
    <message>
        <source>big flag</source>
        <translation>큰 깃발</translation>
    </message>
    <message>
        <source>open article</source>
        <translation>문서 열기</translation>
    </message>
    <message>
        <source>km²</source>
        <translation>km²</translation>
    </message>
    <message>
        <source>Tap a state, a city or a row of the list to see it on the map. Swipe the list to the right to close it.</source>
        <translation>주, 도시 또는 목록의 행을 탭하면 지도에서 볼 수 있습니다. 목록을 오른쪽으로 밀면 닫힙니다.</translation>
    </message>
</context>
</TS>
