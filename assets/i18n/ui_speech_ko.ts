<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>speech</name>
    <message>
        <source>Right.</source>
        <translation>정답입니다.</translation>
    </message>
    <message>
        <source>Wrong: that is %1.</source>
        <translation>오답: %1입니다.</translation>
    </message>
    <message>
        <source>Wrong: it is not %1.</source>
        <translation>오답: %1은(는) 아닙니다.</translation>
    </message>
    <message>
        <source>Wrong: that is the flag of %1.</source>
        <translation>오답: %1의 깃발입니다.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>%1을(를) 찾으세요.</translation>
    </message>
    <message>
        <source>Find the state whose capital is %1.</source>
        <translation>주도가 %1인 주를 찾으세요.</translation>
    </message>
    <message>
        <source>Find the state with this flag: %1</source>
        <translation>이 깃발의 주를 찾으세요: %1</translation>
    </message>
    <message>
        <source>Which state flashes orange on the map? %1</source>
        <translation>지도에서 주황색으로 깜박이는 주는 어디일까요? %1</translation>
    </message>
    <message>
        <source>Which of the four flags on the map is the flag of %1?</source>
        <translation>지도의 깃발 네 개 중 %1의 깃발은 어느 것일까요?</translation>
    </message>
    <message>
        <source>%1 of %2, %3 %</source>
        <translation>%2개 중 %1개, %3 %</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%2개 중 %1개.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>게임이 끝났습니다.</translation>
    </message>
    <message>
        <source>Result: %1, %2. Score %3, time %4.</source>
        <translation>결과: %1, %2. 점수 %3, 시간 %4.</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>최고 기록 경신!</translation>
    </message>
</context>
</TS>
