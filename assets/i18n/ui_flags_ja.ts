<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>flags</name>
    <message>
        <source>A white field with a red diagonal cross.</source>
        <translation>白地に赤い斜め十字。</translation>
    </message>
    <message>
        <source>A dark blue field with eight gold stars: the Big Dipper and the North Star.</source>
        <translation>濃い青地に八つの金色の星：北斗七星と北極星。</translation>
    </message>
    <message>
        <source>Red and yellow rays over a blue lower half, with a copper star in the middle.</source>
        <translation>青い下半分の上に赤と黄色の光線、中央に銅色の星。</translation>
    </message>
    <message>
        <source>A red field with a white diamond in a blue border of white stars; a word and four blue stars in the diamond.</source>
        <translation>赤地に、白い星を配した青い縁取りの白いひし形；ひし形の中に一語と四つの青い星。</translation>
    </message>
    <message>
        <source>A white field with a brown grizzly bear on grass, a red star at the top left, lettering under the bear and a red stripe along the bottom.</source>
        <translation>白地に草の上の茶色いハイイログマ、左上に赤い星、クマの下に文字、下端に赤い帯。</translation>
    </message>
    <message>
        <source>Blue, white and blue stripes with a red ring, open to the right, around a gold disc.</source>
        <translation>青・白・青の帯に、金色の円盤を囲む右側の開いた赤い輪。</translation>
    </message>
    <message>
        <source>A blue field with a white shield holding three grapevines, over a ribbon with lettering.</source>
        <translation>青地に三本のブドウの木を描いた白い盾、その下に文字の入ったリボン。</translation>
    </message>
    <message>
        <source>A grey-blue field with a pale yellow diamond holding a coat of arms with a farmer and a soldier, a date below.</source>
        <translation>灰青色の地に淡い黄色のひし形、その中に農夫と兵士のいる紋章、下に日付。</translation>
    </message>
    <message>
        <source>A white field with a red diagonal cross and a round seal in the middle.</source>
        <translation>白地に赤い斜め十字、中央に丸い印章。</translation>
    </message>
    <message>
        <source>Red, white and red stripes with a blue square at the top left: a gold arch on three pillars in a ring of white stars.</source>
        <translation>赤・白・赤の帯、左上に青い正方形：白い星の輪の中に三本の柱の上の金色のアーチ。</translation>
    </message>
    <message>
        <source>Eight white, red and blue stripes with the flag of the United Kingdom in the top left corner.</source>
        <translation>白・赤・青の八本の帯、左上の隅にイギリスの国旗。</translation>
    </message>
    <message>
        <source>A blue field with a round seal in the middle over a red ribbon with gold lettering.</source>
        <translation>青地の中央に丸い印章、その下に金色の文字の入った赤いリボン。</translation>
    </message>
    <message>
        <source>A white field with a bald eagle on a rock holding a shield and a ribbon in its beak, lettering below.</source>
        <translation>白地に、岩の上で盾を持ちくちばしにリボンをくわえたハクトウワシ、下に文字。</translation>
    </message>
    <message>
        <source>A blue field with a gold torch sending out rays, in a ring of gold stars, a larger star above.</source>
        <translation>青地に光を放つ金色のたいまつ、金色の星の輪、上に大きめの星。</translation>
    </message>
    <message>
        <source>Blue, white and red upright bands; on the white, a bald eagle carrying a long ribbon, red lettering below.</source>
        <translation>青・白・赤の縦帯；白の上に長いリボンを運ぶハクトウワシ、下に赤い文字。</translation>
    </message>
    <message>
        <source>A blue field with a sunflower above a round seal of a prairie at sunrise, gold lettering below.</source>
        <translation>青地に、日の出の草原を描いた丸い印章の上のヒマワリ、下に金色の文字。</translation>
    </message>
    <message>
        <source>A navy blue field with a round seal of two men shaking hands, in a ring of lettering, goldenrod below.</source>
        <translation>紺色の地に握手する二人の男性を描いた丸い印章、周りに文字、下にアキノキリンソウ。</translation>
    </message>
    <message>
        <source>A blue field with a white pelican feeding three young in their nest, over a ribbon with lettering.</source>
        <translation>青地に巣で三羽のひなに餌を与える白いペリカン、その下に文字の入ったリボン。</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a farmer and a sailor beside a shield with a pine tree and a moose, a star above.</source>
        <translation>青地に紋章：松とヘラジカを描いた盾の横に農夫と船乗り、上に星。</translation>
    </message>
    <message>
        <source>Four quarters in two patterns: black and gold bars crossed by a band, and red and white with crosses.</source>
        <translation>二つの模様の四分割：帯で斜めに横切られた黒と金の縦縞、そして十字のある赤と白。</translation>
    </message>
    <message>
        <source>A white field with a blue shield: a Native American with a bow and arrow, and a star; an arm with a sword above.</source>
        <translation>白地に青い盾：弓矢を持つアメリカ先住民と星；上に剣を持つ腕。</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: an elk and a moose holding a shield with a man by a lake at sunrise, an eagle above.</source>
        <translation>青地に紋章：日の出の湖畔に立つ男性を描いた盾を持つワピチとヘラジカ、上にワシ。</translation>
    </message>
    <message>
        <source>A blue field with a white disc holding a seal of a farmer ploughing and a rider, in a ring of flowers and stars.</source>
        <translation>青地に白い円盤、その中に畑を耕す農夫と騎手の印章、花と星の輪。</translation>
    </message>
    <message>
        <source>A blue band between red stripes, with a white magnolia blossom in a ring of white stars and one gold star, lettering below.</source>
        <translation>赤い帯の間の青い帯に、白い星の輪の中の白いモクレンの花と一つの金色の星、下に文字。</translation>
    </message>
    <message>
        <source>Red, white and blue stripes with a coat of arms in a blue ring of white stars in the middle.</source>
        <translation>赤・白・青の帯、中央に白い星を配した青い輪の中の紋章。</translation>
    </message>
    <message>
        <source>A blue field with a round seal of mountains, a river with falls, a plough and a shovel, gold lettering above.</source>
        <translation>青地に山、滝のある川、すき、シャベルを描いた丸い印章、上に金色の文字。</translation>
    </message>
    <message>
        <source>A blue field with a gold and silver seal: a blacksmith, a cabin, a steamboat and a train before mountains.</source>
        <translation>青地に金と銀の印章：山々を背にした鍛冶屋、小屋、蒸気船、列車。</translation>
    </message>
    <message>
        <source>A cobalt blue field with a silver star between two sprays of sagebrush at the top left, under a gold ribbon with lettering.</source>
        <translation>コバルトブルーの地、左上に二本のヨモギの枝の間の銀色の星、その上に文字の入った金色のリボン。</translation>
    </message>
    <message>
        <source>A blue field with a round seal of a sailing ship, in a wreath of laurel leaves and nine stars.</source>
        <translation>青地に帆船を描いた丸い印章、月桂樹の葉と九つの星の輪。</translation>
    </message>
    <message>
        <source>A pale yellow field with a coat of arms: two women beside a blue shield with three ploughs, a horse's head above.</source>
        <translation>淡い黄色の地に紋章：三つのすきを描いた青い盾の横に二人の女性、上に馬の頭。</translation>
    </message>
    <message>
        <source>A yellow field with a red sun symbol in the middle: a circle with four groups of four rays.</source>
        <translation>黄色の地の中央に赤い太陽のシンボル：円と四本ずつ四組の光線。</translation>
    </message>
    <message>
        <source>A dark blue field with a coat of arms: two women beside a shield with a sun rising over mountains and a river, an eagle above.</source>
        <translation>濃い青地に紋章：山と川の上に昇る太陽を描いた盾の横に二人の女性、上にワシ。</translation>
    </message>
    <message>
        <source>A blue upright band with a white star between two gold letters and two dates; red over white to its right.</source>
        <translation>二つの金色の文字の間の白い星と二つの日付がある青い縦帯；その右に白の上に赤。</translation>
    </message>
    <message>
        <source>A blue field with a bald eagle holding an olive branch and arrows, a striped shield on its breast, a red ribbon below.</source>
        <translation>青地にオリーブの枝と矢を持ち、胸に縞の盾をつけたハクトウワシ、下に赤いリボン。</translation>
    </message>
    <message>
        <source>A swallow-tailed pennant of red and white stripes, with a blue triangle of white stars around a white ring and a red disc.</source>
        <translation>赤と白の縞の燕尾形のペナント、白い輪と赤い円盤を囲む白い星の青い三角形。</translation>
    </message>
    <message>
        <source>A sky blue field with a buffalo hide shield hung with eagle feathers, a peace pipe and an olive branch across it, white lettering below.</source>
        <translation>空色の地にワシの羽を下げたバッファロー革の盾、その上に平和のパイプとオリーブの枝、下に白い文字。</translation>
    </message>
    <message>
        <source>A navy blue field with a gold shield under an eagle, gold lettering above and a year below.</source>
        <translation>紺色の地にワシの下の金色の盾、上に金色の文字、下に年。</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: two black horses beside a shield with a ship, a plough and sheaves of wheat, an eagle above.</source>
        <translation>青地に紋章：船、すき、小麦の束を描いた盾の横に二頭の黒い馬、上にワシ。</translation>
    </message>
    <message>
        <source>A white field with a gold anchor in a ring of thirteen gold stars, a blue ribbon with lettering below.</source>
        <translation>白地に十三の金色の星の輪の中の金色の錨、下に文字の入った青いリボン。</translation>
    </message>
    <message>
        <source>An indigo blue field with a white palmetto tree in the middle and a white crescent at the top left.</source>
        <translation>藍色の地の中央に白いパルメットヤシ、左上に白い三日月。</translation>
    </message>
    <message>
        <source>A sky blue field with a round seal in a gold sunburst, gold lettering around it.</source>
        <translation>空色の地に金色の光輪の中の丸い印章、その周りに金色の文字。</translation>
    </message>
    <message>
        <source>A red field with a blue circle edged in white holding three white stars, and a narrow blue band at the end.</source>
        <translation>赤地に白く縁取られた青い円、その中に三つの白い星、端に細い青い帯。</translation>
    </message>
    <message>
        <source>A blue upright band with one white star; white over red to its right.</source>
        <translation>一つの白い星がある青い縦帯；その右に赤の上に白。</translation>
    </message>
    <message>
        <source>A navy blue field with a seal in a gold ring: a bald eagle over a beehive between two flags.</source>
        <translation>紺色の地に金色の輪の中の印章：二本の旗の間の蜂の巣の上にハクトウワシ。</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a pine tree, a cow and sheaves of wheat before green mountains, a deer's head above.</source>
        <translation>青地に紋章：緑の山々を背にした松、牛、小麦の束、上に鹿の頭。</translation>
    </message>
    <message>
        <source>A deep blue field with a seal in a white circle: a woman warrior standing over a fallen tyrant.</source>
        <translation>深い青地に白い円の中の印章：倒れた暴君の上に立つ女戦士。</translation>
    </message>
    <message>
        <source>A dark green field with a round seal holding a man's portrait in a ring of gold lettering.</source>
        <translation>濃い緑の地に男性の肖像を描いた丸い印章、周りに金色の文字の輪。</translation>
    </message>
    <message>
        <source>A white field with a blue border; a coat of arms with a farmer and a miner beside a rock, in a wreath of rhododendron.</source>
        <translation>青い縁取りの白地；シャクナゲの輪の中に、岩の横に立つ農夫と鉱夫の紋章。</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a sailor and a miner beside a shield, a badger above; white lettering above and a year below.</source>
        <translation>青地に紋章：盾の横に船乗りと鉱夫、上にアナグマ；上に白い文字、下に年。</translation>
    </message>
    <message>
        <source>A blue field in a white and a red border, with a white bison carrying a seal.</source>
        <translation>白と赤の縁取りの中の青地に、印章を背負った白いバイソン。</translation>
    </message>
</context>
</TS>
