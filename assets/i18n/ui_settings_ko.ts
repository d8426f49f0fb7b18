<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>sound</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>화면 방향</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>zoom buttons</source>
        <translation>확대/축소 버튼</translation>
    </message>
    <message>
        <source>reset all results</source>
        <translation>모든 기록 초기화</translation>
    </message>
    <message>
        <source>flat style</source>
        <translation>단색 스타일</translation>
    </message>
    <message>
        <source>show hint</source>
        <translation>힌트 보기</translation>
    </message>
    <message>
        <source>many colours</source>
        <translation>다채로운 색상</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>그림자</translation>
    </message>
    <message>
        <source>map colours</source>
        <translation>지도 색상</translation>
    </message>
    <message>
        <source>colour preset %1</source>
        <translation>색상 프리셋 %1</translation>
    </message>
    <message>
        <source>get it</source>
        <translation>받기</translation>
    </message>
    <message>
        <source>Every flag of the world, as a quiz</source>
        <translation>세계의 모든 국기를 퀴즈로</translation>
    </message>
    <message>
        <source>Find every capital of Europe on the map</source>
        <translation>지도에서 유럽의 모든 수도 찾기</translation>
    </message>
    <message>
        <source>The great rivers and peaks of the world</source>
        <translation>세계의 큰 강과 산</translation>
    </message>
</context>
</TS>
