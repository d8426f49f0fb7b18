<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>states</name>
    <message>
        <source>Alabama</source>
        <translation>앨라배마 주</translation>
    </message>
    <message>
        <source>Alaska</source>
        <translation>알래스카 주</translation>
    </message>
    <message>
        <source>Arizona</source>
        <translation>애리조나 주</translation>
    </message>
    <message>
        <source>Arkansas</source>
        <translation>아칸소 주</translation>
    </message>
    <message>
        <source>California</source>
        <translation>캘리포니아 주</translation>
    </message>
    <message>
        <source>Colorado</source>
        <translation>콜로라도 주</translation>
    </message>
    <message>
        <source>Connecticut</source>
        <translation>코네티컷 주</translation>
    </message>
    <message>
        <source>Delaware</source>
        <translation>델라웨어 주</translation>
    </message>
    <message>
        <source>Florida</source>
        <translation>플로리다 주</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>조지아 주</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>하와이 주</translation>
    </message>
    <message>
        <source>Idaho</source>
        <translation>아이다호 주</translation>
    </message>
    <message>
        <source>Illinois</source>
        <translation>일리노이 주</translation>
    </message>
    <message>
        <source>Indiana</source>
        <translation>인디애나 주</translation>
    </message>
    <message>
        <source>Iowa</source>
        <translation>아이오와 주</translation>
    </message>
    <message>
        <source>Kansas</source>
        <translation>캔자스 주</translation>
    </message>
    <message>
        <source>Kentucky</source>
        <translation>켄터키 주</translation>
    </message>
    <message>
        <source>Louisiana</source>
        <translation>루이지애나 주</translation>
    </message>
    <message>
        <source>Maine</source>
        <translation>메인 주</translation>
    </message>
    <message>
        <source>Maryland</source>
        <translation>메릴랜드 주</translation>
    </message>
    <message>
        <source>Massachusetts</source>
        <translation>매사추세츠 주</translation>
    </message>
    <message>
        <source>Michigan</source>
        <translation>미시간 주</translation>
    </message>
    <message>
        <source>Minnesota</source>
        <translation>미네소타 주</translation>
    </message>
    <message>
        <source>Mississippi</source>
        <translation>미시시피 주</translation>
    </message>
    <message>
        <source>Missouri</source>
        <translation>미주리 주</translation>
    </message>
    <message>
        <source>Montana</source>
        <translation>몬태나 주</translation>
    </message>
    <message>
        <source>Nebraska</source>
        <translation>네브래스카 주</translation>
    </message>
    <message>
        <source>Nevada</source>
        <translation>네바다 주</translation>
    </message>
    <message>
        <source>New Hampshire</source>
        <translation>뉴햄프셔 주</translation>
    </message>
    <message>
        <source>New Jersey</source>
        <translation>뉴저지 주</translation>
    </message>
    <message>
        <source>New Mexico</source>
        <translation>뉴멕시코 주</translation>
    </message>
    <message>
        <source>New York</source>
        <translation>뉴욕 주</translation>
    </message>
    <message>
        <source>North Carolina</source>
        <translation>노스캐롤라이나 주</translation>
    </message>
    <message>
        <source>North Dakota</source>
        <translation>노스다코타 주</translation>
    </message>
    <message>
        <source>Ohio</source>
        <translation>오하이오 주</translation>
    </message>
    <message>
        <source>Oklahoma</source>
        <translation>오클라호마 주</translation>
    </message>
    <message>
        <source>Oregon</source>
        <translation>오리건 주</translation>
    </message>
    <message>
        <source>Pennsylvania</source>
        <translation>펜실베이니아 주</translation>
    </message>
    <message>
        <source>Rhode Island</source>
        <translation>로드아일랜드 주</translation>
    </message>
    <message>
        <source>South Carolina</source>
        <translation>사우스캐롤라이나 주</translation>
    </message>
    <message>
        <source>South Dakota</source>
        <translation>사우스다코타 주</translation>
    </message>
    <message>
        <source>Tennessee</source>
        <translation>테네시 주</translation>
    </message>
    <message>
        <source>Texas</source>
        <translation>텍사스 주</translation>
    </message>
    <message>
        <source>Utah</source>
        <translation>유타 주</translation>
    </message>
    <message>
        <source>Vermont</source>
        <translation>버몬트 주</translation>
    </message>
    <message>
        <source>Virginia</source>
        <translation>버지니아 주</translation>
    </message>
    <message>
        <source>Washington</source>
        <translation>워싱턴 주</translation>
    </message>
    <message>
        <source>West Virginia</source>
        <translation>웨스트버지니아 주</translation>
    </message>
    <message>
        <source>Wisconsin</source>
        <translation>위스콘신 주</translation>
    </message>
    <message>
        <source>Wyoming</source>
        <translation>와이오밍 주</translation>
    </message>
</context>
<context>
    <name>cities</name>
    <message>
        <source>Tucson</source>
        <translation>투손</translation>
    </message>
    <message>
        <source>Spokane</source>
        <translation>스포캔</translation>
    </message>
    <message>
        <source>Anchorage</source>
        <translation>앵커리지</translation>
    </message>
    <message>
        <source>Seattle</source>
        <translation>시애틀</translation>
    </message>
    <message>
        <source>Portland</source>
        <translation>포틀랜드</translation>
    </message>
    <message>
        <source>Dayton</source>
        <translation>데이턴</translation>
    </message>
    <message>
        <source>San Francisco</source>
        <translation>샌프란시스코</translation>
    </message>
    <message>
        <source>Fresno</source>
        <translation>프레즈노</translation>
    </message>
    <message>
        <source>San Diego</source>
        <translation>샌디에이고</translation>
    </message>
    <message>
        <source>Los Angeles</source>
        <translation>로스앤젤레스</translation>
    </message>
    <message>
        <source>Bakersfield</source>
        <translation>베이커즈필드</translation>
    </message>
    <message>
        <source>Las Vegas</source>
        <translation>라스베이거스</translation>
    </message>
    <message>
        <source>Colorado Springs</source>
        <translation>콜로라도스프링스</translation>
    </message>
    <message>
        <source>El Paso</source>
        <translation>엘패소</translation>
    </message>
    <message>
        <source>Albuquerque</source>
        <translation>앨버커키</translation>
    </message>
    <message>
        <source>Amarillo</source>
        <translation>애머릴로</translation>
    </message>
    <message>
        <source>Lubbock</source>
        <translation>러벅</translation>
    </message>
    <message>
        <source>Dallas</source>
        <translation>댈러스</translation>
    </message>
    <message>
        <source>Wichita</source>
        <translation>위치토</translation>
    </message>
    <message>
        <source>Kansas City</source>
        <translation>캔자스시티</translation>
    </message>
    <message>
        <source>Omaha</source>
        <translation>오마하</translation>
    </message>
    <message>
        <source>Tulsa</source>
        <translation>털사</translation>
    </message>
    <message>
        <source>Shreveport</source>
        <translation>슈리브포트</translation>
    </message>
    <message>
        <source>San Antonio</source>
        <translation>샌안토니오</translation>
    </message>
    <message>
        <source>Laredo</source>
        <translation>러레이도</translation>
    </message>
    <message>
        <source>Corpus Christi</source>
        <translation>코퍼스크리스티</translation>
    </message>
    <message>
        <source>Houston</source>
        <translation>휴스턴</translation>
    </message>
    <message>
        <source>Rockford</source>
        <translation>록퍼드</translation>
    </message>
    <message>
        <source>Milwaukee</source>
        <translation>밀워키</translation>
    </message>
    <message>
        <source>Grand Rapids</source>
        <translation>그랜드래피즈</translation>
    </message>
    <message>
        <source>Detroit</source>
        <translation>디트로이트</translation>
    </message>
    <message>
        <source>Buffalo</source>
        <translation>버펄로</translation>
    </message>
    <message>
        <source>Rochester</source>
        <translation>로체스터</translation>
    </message>
    <message>
        <source>Worcester</source>
        <translation>우스터</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>모빌</translation>
    </message>
    <message>
        <source>New Orleans</source>
        <translation>뉴올리언스</translation>
    </message>
    <message>
        <source>Orlando</source>
        <translation>올랜도</translation>
    </message>
    <message>
        <source>Jacksonville</source>
        <translation>잭슨빌</translation>
    </message>
    <message>
        <source>Tampa</source>
        <translation>탬파</translation>
    </message>
    <message>
        <source>Miami</source>
        <translation>마이애미</translation>
    </message>
    <message>
        <source>Memphis</source>
        <translation>멤피스</translation>
    </message>
    <message>
        <source>Huntsville</source>
        <translation>헌츠빌</translation>
    </message>
    <message>
        <source>Birmingham</source>
        <translation>버밍햄</translation>
    </message>
    <message>
        <source>St. Louis</source>
        <translation>세인트루이스</translation>
    </message>
    <message>
        <source>Chicago</source>
        <translation>시카고</translation>
    </message>
    <message>
        <source>Louisville</source>
        <translation>루이빌</translation>
    </message>
    <message>
        <source>Cincinnati</source>
        <translation>신시내티</translation>
    </message>
    <message>
        <source>Fort Wayne</source>
        <translation>포트웨인</translation>
    </message>
    <message>
        <source>Toledo</source>
        <translation>털리도</translation>
    </message>
    <message>
        <source>Cleveland</source>
        <translation>클리블랜드</translation>
    </message>
    <message>
        <source>Pittsburgh</source>
        <translation>피츠버그</translation>
    </message>
    <message>
        <source>Chattanooga</source>
        <translation>채터누가</translation>
    </message>
    <message>
        <source>Knoxville</source>
        <translation>녹스빌</translation>
    </message>
    <message>
        <source>Charlotte</source>
        <translation>샬럿</translation>
    </message>
    <message>
        <source>Greensboro</source>
        <translation>그린즈버러</translation>
    </message>
    <message>
        <source>Philadelphia</source>
        <translation>필라델피아</translation>
    </message>
    <message>
        <source>Norfolk</source>
        <translation>노퍽</translation>
    </message>
    <message>
        <source>Washington</source>
        <translation>워싱턴</translation>
    </message>
    <message>
        <source>New York</source>
        <translation>뉴욕</translation>
    </message>
    <message>
        <source>Olympia</source>
        <translation>올림피아</translation>
    </message>
    <message>
        <source>Bismarck</source>
        <translation>비스마크</translation>
    </message>
    <message>
        <source>Helena</source>
        <translation>헬레나</translation>
    </message>
    <message>
        <source>St. Paul</source>
        <translation>세인트폴</translation>
    </message>
    <message>
        <source>Salem</source>
        <translation>세일럼</translation>
    </message>
    <message>
        <source>Pierre</source>
        <translation>피어</translation>
    </message>
    <message>
        <source>Augusta</source>
        <translation>오거스타</translation>
    </message>
    <message>
        <source>Boise</source>
        <translation>보이시</translation>
    </message>
    <message>
        <source>Concord</source>
        <translation>콩코드</translation>
    </message>
    <message>
        <source>Madison</source>
        <translation>매디슨</translation>
    </message>
    <message>
        <source>Lansing</source>
        <translation>랜싱</translation>
    </message>
    <message>
        <source>Albany</source>
        <translation>올버니</translation>
    </message>
    <message>
        <source>Boston</source>
        <translation>보스턴</translation>
    </message>
    <message>
        <source>Providence</source>
        <translation>프로비던스</translation>
    </message>
    <message>
        <source>Hartford</source>
        <translation>하트퍼드</translation>
    </message>
    <message>
        <source>Des Moines</source>
        <translation>디모인</translation>
    </message>
    <message>
        <source>Cheyenne</source>
        <translation>샤이엔</translation>
    </message>
    <message>
        <source>Lincoln</source>
        <translation>링컨</translation>
    </message>
    <message>
        <source>Salt Lake City</source>
        <translation>솔트레이크시티</translation>
    </message>
    <message>
        <source>Harrisburg</source>
        <translation>해리스버그</translation>
    </message>
    <message>
        <source>Trenton</source>
        <translation>트렌턴</translation>
    </message>
    <message>
        <source>Columbus</source>
        <translation>콜럼버스</translation>
    </message>
    <message>
        <source>Indianapolis</source>
        <translation>인디애나폴리스</translation>
    </message>
    <message>
        <source>Denver</source>
        <translation>덴버</translation>
    </message>
    <message>
        <source>Dover</source>
        <translation>도버</translation>
    </message>
    <message>
        <source>Carson City</source>
        <translation>카슨시티</translation>
    </message>
    <message>
        <source>Topeka</source>
        <translation>토피카</translation>
    </message>
    <message>
        <source>Annapolis</source>
        <translation>애나폴리스</translation>
    </message>
    <message>
        <source>Jefferson City</source>
        <translation>제퍼슨시티</translation>
    </message>
    <message>
        <source>Sacramento</source>
        <translation>새크라멘토</translation>
    </message>
    <message>
        <source>Charleston</source>
        <translation>찰스턴</translation>
    </message>
    <message>
        <source>Frankfort</source>
        <translation>프랭크퍼트</translation>
    </message>
    <message>
        <source>Richmond</source>
        <translation>리치먼드</translation>
    </message>
    <message>
        <source>Nashville</source>
        <translation>내슈빌</translation>
    </message>
    <message>
        <source>Raleigh</source>
        <translation>롤리</translation>
    </message>
    <message>
        <source>Santa Fe</source>
        <translation>샌타페이</translation>
    </message>
    <message>
        <source>Oklahoma City</source>
        <translation>오클라호마시티</translation>
    </message>
    <message>
        <source>Little Rock</source>
        <translation>리틀록</translation>
    </message>
    <message>
        <source>Columbia</source>
        <translation>컬럼비아</translation>
    </message>
    <message>
        <source>Atlanta</source>
        <translation>애틀랜타</translation>
    </message>
    <message>
        <source>Phoenix</source>
        <translation>피닉스</translation>
    </message>
    <message>
        <source>Montgomery</source>
        <translation>몽고메리</translation>
    </message>
    <message>
        <source>Jackson</source>
        <translation>잭슨</translation>
    </message>
    <message>
        <source>Tallahassee</source>
        <translation>탤러해시</translation>
    </message>
    <message>
        <source>Baton Rouge</source>
        <translation>배턴루지</translation>
    </message>
    <message>
        <source>Austin</source>
        <translation>오스틴</translation>
    </message>
    <message>
        <source>Montpelier</source>
        <translation>몬트필리어</translation>
    </message>
    <message>
        <source>Juneau</source>
        <translation>주노</translation>
    </message>
    <message>
        <source>Honolulu</source>
        <translation>호놀룰루</translation>
    </message>
    <message>
        <source>Springfield</source>
        <translation>스프링필드</translation>
    </message>
</context>
</TS>
