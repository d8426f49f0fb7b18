<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>flags</name>
    <message>
        <source>A white field with a red diagonal cross.</source>
        <translation>흰 바탕에 빨간 대각선 십자.</translation>
    </message>
    <message>
        <source>A dark blue field with eight gold stars: the Big Dipper and the North Star.</source>
        <translation>짙은 파란 바탕에 금색 별 여덟 개: 북두칠성과 북극성.</translation>
    </message>
    <message>
        <source>Red and yellow rays over a blue lower half, with a copper star in the middle.</source>
        <translation>파란 아래쪽 절반 위에 빨간색과 노란색 빛살, 가운데에 구릿빛 별.</translation>
    </message>
    <message>
        <source>A red field with a white diamond in a blue border of white stars; a word and four blue stars in the diamond.</source>
        <translation>빨간 바탕에 흰 별이 있는 파란 테두리 속의 흰 마름모; 마름모 안에 단어 하나와 파란 별 네 개.</translation>
    </message>
    <message>
        <source>A white field with a brown grizzly bear on grass, a red star at the top left, lettering under the bear and a red stripe along the bottom.</source>
        <translation>흰 바탕에 풀밭 위의 갈색 회색곰, 왼쪽 위에 빨간 별, 곰 아래에 글자, 아래쪽에 빨간 띠.</translation>
    </message>
    <message>
        <source>Blue, white and blue stripes with a red ring, open to the right, around a gold disc.</source>
        <translation>파랑, 하양, 파랑 줄무늬에 금색 원반을 둘러싼 오른쪽이 열린 빨간 고리.</translation>
    </message>
    <message>
        <source>A blue field with a white shield holding three grapevines, over a ribbon with lettering.</source>
        <translation>파란 바탕에 포도나무 세 그루가 있는 흰 방패, 그 아래 글자가 있는 리본.</translation>
    </message>
    <message>
        <source>A grey-blue field with a pale yellow diamond holding a coat of arms with a farmer and a soldier, a date below.</source>
        <translation>회청색 바탕에 연노란 마름모, 그 안에 농부와 군인이 있는 문장, 아래에 날짜.</translation>
    </message>
    <message>
        <source>A white field with a red diagonal cross and a round seal in the middle.</source>
        <translation>흰 바탕에 빨간 대각선 십자, 가운데에 둥근 인장.</translation>
    </message>
    <message>
        <source>Red, white and red stripes with a blue square at the top left: a gold arch on three pillars in a ring of white stars.</source>
        <translation>빨강, 하양, 빨강 줄무늬에 왼쪽 위 파란 정사각형: 흰 별 고리 속 세 기둥 위의 금색 아치.</translation>
    </message>
    <message>
        <source>Eight white, red and blue stripes with the flag of the United Kingdom in the top left corner.</source>
        <translation>흰색, 빨간색, 파란색 줄무늬 여덟 개와 왼쪽 위 모서리의 영국 국기.</translation>
    </message>
    <message>
        <source>A blue field with a round seal in the middle over a red ribbon with gold lettering.</source>
        <translation>파란 바탕 가운데에 둥근 인장, 그 아래 금색 글자가 있는 빨간 리본.</translation>
    </message>
    <message>
        <source>A white field with a bald eagle on a rock holding a shield and a ribbon in its beak, lettering below.</source>
        <translation>흰 바탕에 바위 위에서 방패를 들고 부리에 리본을 문 흰머리수리, 아래에 글자.</translation>
    </message>
    <message>
        <source>A blue field with a gold torch sending out rays, in a ring of gold stars, a larger star above.</source>
        <translation>파란 바탕에 빛을 내뿜는 금색 횃불, 금색 별 고리, 위에 더 큰 별.</translation>
    </message>
    <message>
        <source>Blue, white and red upright bands; on the white, a bald eagle carrying a long ribbon, red lettering below.</source>
        <translation>파랑, 하양, 빨강 세로 띠; 하양 위에 긴 리본을 나르는 흰머리수리, 아래에 빨간 글자.</translation>
    </message>
    <message>
        <source>A blue field with a sunflower above a round seal of a prairie at sunrise, gold lettering below.</source>
        <translation>파란 바탕에 해 뜨는 초원을 그린 둥근 인장 위의 해바라기, 아래에 금색 글자.</translation>
    </message>
    <message>
        <source>A navy blue field with a round seal of two men shaking hands, in a ring of lettering, goldenrod below.</source>
        <translation>남색 바탕에 악수하는 두 남자를 그린 둥근 인장, 둘레에 글자, 아래에 미역취.</translation>
    </message>
    <message>
        <source>A blue field with a white pelican feeding three young in their nest, over a ribbon with lettering.</source>
        <translation>파란 바탕에 둥지에서 새끼 세 마리에게 먹이를 주는 흰 펠리컨, 그 아래 글자가 있는 리본.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a farmer and a sailor beside a shield with a pine tree and a moose, a star above.</source>
        <translation>파란 바탕에 문장: 소나무와 무스가 있는 방패 옆의 농부와 선원, 위에 별.</translation>
    </message>
    <message>
        <source>Four quarters in two patterns: black and gold bars crossed by a band, and red and white with crosses.</source>
        <translation>두 무늬의 네 구획: 띠가 비스듬히 가로지르는 검정과 금색 세로줄, 그리고 십자가 있는 빨강과 하양.</translation>
    </message>
    <message>
        <source>A white field with a blue shield: a Native American with a bow and arrow, and a star; an arm with a sword above.</source>
        <translation>흰 바탕에 파란 방패: 활과 화살을 든 아메리카 원주민과 별; 위에 칼을 든 팔.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: an elk and a moose holding a shield with a man by a lake at sunrise, an eagle above.</source>
        <translation>파란 바탕에 문장: 해 뜨는 호숫가의 남자가 그려진 방패를 든 와피티와 무스, 위에 독수리.</translation>
    </message>
    <message>
        <source>A blue field with a white disc holding a seal of a farmer ploughing and a rider, in a ring of flowers and stars.</source>
        <translation>파란 바탕에 흰 원반, 그 안에 밭을 가는 농부와 말 탄 사람의 인장, 꽃과 별의 화환.</translation>
    </message>
    <message>
        <source>A blue band between red stripes, with a white magnolia blossom in a ring of white stars and one gold star, lettering below.</source>
        <translation>빨간 줄 사이의 파란 띠에 흰 별 고리 속 흰 목련꽃과 금색 별 하나, 아래에 글자.</translation>
    </message>
    <message>
        <source>Red, white and blue stripes with a coat of arms in a blue ring of white stars in the middle.</source>
        <translation>빨강, 하양, 파랑 줄무늬에 가운데 흰 별이 있는 파란 고리 속의 문장.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of mountains, a river with falls, a plough and a shovel, gold lettering above.</source>
        <translation>파란 바탕에 산, 폭포가 있는 강, 쟁기와 삽을 그린 둥근 인장, 위에 금색 글자.</translation>
    </message>
    <message>
        <source>A blue field with a gold and silver seal: a blacksmith, a cabin, a steamboat and a train before mountains.</source>
        <translation>파란 바탕에 금색과 은색 인장: 산을 배경으로 한 대장장이, 오두막, 증기선, 기차.</translation>
    </message>
    <message>
        <source>A cobalt blue field with a silver star between two sprays of sagebrush at the top left, under a gold ribbon with lettering.</source>
        <translation>코발트색 바탕에 왼쪽 위 두 개의 쑥 가지 사이의 은색 별, 그 위 글자가 있는 금색 리본.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of a sailing ship, in a wreath of laurel leaves and nine stars.</source>
        <translation>파란 바탕에 범선을 그린 둥근 인장, 월계수 잎과 별 아홉 개의 화환.</translation>
    </message>
    <message>
        <source>A pale yellow field with a coat of arms: two women beside a blue shield with three ploughs, a horse's head above.</source>
        <translation>연노란 바탕에 문장: 쟁기 세 개가 있는 파란 방패 옆의 두 여인, 위에 말 머리.</translation>
    </message>
    <message>
        <source>A yellow field with a red sun symbol in the middle: a circle with four groups of four rays.</source>
        <translation>노란 바탕 가운데에 빨간 태양 상징: 원과 네 개씩 네 묶음의 빛살.</translation>
    </message>
    <message>
        <source>A dark blue field with a coat of arms: two women beside a shield with a sun rising over mountains and a river, an eagle above.</source>
        <translation>짙은 파란 바탕에 문장: 산과 강 위로 떠오르는 해가 그려진 방패 옆의 두 여인, 위에 독수리.</translation>
    </message>
    <message>
        <source>A blue upright band with a white star between two gold letters and two dates; red over white to its right.</source>
        <translation>금색 글자 두 개와 날짜 두 개 사이에 흰 별이 있는 파란 세로 띠; 그 오른쪽에 위는 빨강, 아래는 하양.</translation>
    </message>
    <message>
        <source>A blue field with a bald eagle holding an olive branch and arrows, a striped shield on its breast, a red ribbon below.</source>
        <translation>파란 바탕에 올리브 가지와 화살을 쥐고 가슴에 줄무늬 방패를 단 흰머리수리, 아래에 빨간 리본.</translation>
    </message>
    <message>
        <source>A swallow-tailed pennant of red and white stripes, with a blue triangle of white stars around a white ring and a red disc.</source>
        <translation>빨강과 하양 줄무늬의 제비꼬리 모양 삼각기, 흰 고리와 빨간 원반을 둘러싼 흰 별의 파란 삼각형.</translation>
    </message>
    <message>
        <source>A sky blue field with a buffalo hide shield hung with eagle feathers, a peace pipe and an olive branch across it, white lettering below.</source>
        <translation>하늘색 바탕에 독수리 깃털을 매단 들소 가죽 방패, 그 위에 평화의 담뱃대와 올리브 가지, 아래에 흰 글자.</translation>
    </message>
    <message>
        <source>A navy blue field with a gold shield under an eagle, gold lettering above and a year below.</source>
        <translation>남색 바탕에 독수리 아래의 금색 방패, 위에 금색 글자, 아래에 연도.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: two black horses beside a shield with a ship, a plough and sheaves of wheat, an eagle above.</source>
        <translation>파란 바탕에 문장: 배, 쟁기, 밀단이 있는 방패 옆의 검은 말 두 마리, 위에 독수리.</translation>
    </message>
    <message>
        <source>A white field with a gold anchor in a ring of thirteen gold stars, a blue ribbon with lettering below.</source>
        <translation>흰 바탕에 금색 별 열세 개의 고리 속 금색 닻, 아래에 글자가 있는 파란 리본.</translation>
    </message>
    <message>
        <source>An indigo blue field with a white palmetto tree in the middle and a white crescent at the top left.</source>
        <translation>남빛 바탕 가운데에 흰 팔메토 야자나무, 왼쪽 위에 흰 초승달.</translation>
    </message>
    <message>
        <source>A sky blue field with a round seal in a gold sunburst, gold lettering around it.</source>
        <translation>하늘색 바탕에 금색 햇살 속의 둥근 인장, 둘레에 금색 글자.</translation>
    </message>
    <message>
        <source>A red field with a blue circle edged in white holding three white stars, and a narrow blue band at the end.</source>
        <translation>빨간 바탕에 흰 테를 두른 파란 원, 그 안에 흰 별 세 개, 끝에 좁은 파란 띠.</translation>
    </message>
    <message>
        <source>A blue upright band with one white star; white over red to its right.</source>
        <translation>흰 별 하나가 있는 파란 세로 띠; 그 오른쪽에 위는 하양, 아래는 빨강.</translation>
    </message>
    <message>
        <source>A navy blue field with a seal in a gold ring: a bald eagle over a beehive between two flags.</source>
        <translation>남색 바탕에 금색 고리 속 인장: 두 깃발 사이 벌집 위의 흰머리수리.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a pine tree, a cow and sheaves of wheat before green mountains, a deer's head above.</source>
        <translation>파란 바탕에 문장: 초록 산을 배경으로 한 소나무, 소, 밀단, 위에 사슴 머리.</translation>
    </message>
    <message>
        <source>A deep blue field with a seal in a white circle: a woman warrior standing over a fallen tyrant.</source>
        <translation>짙푸른 바탕에 흰 원 속 인장: 쓰러진 폭군 위에 선 여전사.</translation>
    </message>
    <message>
        <source>A dark green field with a round seal holding a man's portrait in a ring of gold lettering.</source>
        <translation>짙은 초록 바탕에 남자의 초상이 있는 둥근 인장, 둘레에 금색 글자의 고리.</translation>
    </message>
    <message>
        <source>A white field with a blue border; a coat of arms with a farmer and a miner beside a rock, in a wreath of rhododendron.</source>
        <translation>파란 테두리의 흰 바탕; 진달래 화환 속에 바위 옆의 농부와 광부가 있는 문장.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a sailor and a miner beside a shield, a badger above; white lettering above and a year below.</source>
        <translation>파란 바탕에 문장: 방패 옆의 선원과 광부, 위에 오소리; 위쪽에 흰 글자, 아래쪽에 연도.</translation>
    </message>
    <message>
        <source>A blue field in a white and a red border, with a white bison carrying a seal.</source>
        <translation>흰 테두리와 빨간 테두리 안의 파란 바탕에 인장을 진 흰 들소.</translation>
    </message>
</context>
</TS>
