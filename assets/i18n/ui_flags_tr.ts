<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>flags</name>
    <message>
        <source>A white field with a red diagonal cross.</source>
        <translation>Kırmızı çapraz haçlı beyaz zemin.</translation>
    </message>
    <message>
        <source>A dark blue field with eight gold stars: the Big Dipper and the North Star.</source>
        <translation>Sekiz altın yıldızlı koyu mavi zemin: Büyükayı ve Kutup Yıldızı.</translation>
    </message>
    <message>
        <source>Red and yellow rays over a blue lower half, with a copper star in the middle.</source>
        <translation>Mavi alt yarının üzerinde kırmızı ve sarı ışınlar, ortada bakır renkli bir yıldız.</translation>
    </message>
    <message>
        <source>A red field with a white diamond in a blue border of white stars; a word and four blue stars in the diamond.</source>
        <translation>Beyaz yıldızlı mavi bir kenarlık içinde beyaz bir eşkenar dörtgen bulunan kırmızı zemin; dörtgende bir kelime ve dört mavi yıldız.</translation>
    </message>
    <message>
        <source>A white field with a brown grizzly bear on grass, a red star at the top left, lettering under the bear and a red stripe along the bottom.</source>
        <translation>Çimenlerin üzerinde kahverengi bir boz ayı, sol üstte kırmızı bir yıldız, ayının altında yazı ve altta kırmızı bir şerit bulunan beyaz zemin.</translation>
    </message>
    <message>
        <source>Blue, white and blue stripes with a red ring, open to the right, around a gold disc.</source>
        <translation>Mavi, beyaz ve mavi şeritler; altın bir diskin çevresinde sağa açık kırmızı bir halka.</translation>
    </message>
    <message>
        <source>A blue field with a white shield holding three grapevines, over a ribbon with lettering.</source>
        <translation>Üç asmalı beyaz bir kalkan bulunan mavi zemin, altında yazılı bir kurdele.</translation>
    </message>
    <message>
        <source>A grey-blue field with a pale yellow diamond holding a coat of arms with a farmer and a soldier, a date below.</source>
        <translation>Açık sarı bir eşkenar dörtgen içinde bir çiftçi ve bir askerle arma bulunan gri mavi zemin, altında bir tarih.</translation>
    </message>
    <message>
        <source>A white field with a red diagonal cross and a round seal in the middle.</source>
        <translation>Kırmızı çapraz haçlı ve ortasında yuvarlak bir mühür bulunan beyaz zemin.</translation>
    </message>
    <message>
        <source>Red, white and red stripes with a blue square at the top left: a gold arch on three pillars in a ring of white stars.</source>
        <translation>Kırmızı, beyaz ve kırmızı şeritler; sol üstte mavi bir kare: beyaz yıldızlardan bir halka içinde üç sütun üzerinde altın bir kemer.</translation>
    </message>
    <message>
        <source>Eight white, red and blue stripes with the flag of the United Kingdom in the top left corner.</source>
        <translation>Sol üst köşesinde Birleşik Krallık bayrağı bulunan sekiz beyaz, kırmızı ve mavi şerit.</translation>
    </message>
    <message>
        <source>A blue field with a round seal in the middle over a red ribbon with gold lettering.</source>
        <translation>Ortasında yuvarlak bir mühür, altında altın yazılı kırmızı bir kurdele bulunan mavi zemin.</translation>
    </message>
    <message>
        <source>A white field with a bald eagle on a rock holding a shield and a ribbon in its beak, lettering below.</source>
        <translation>Bir kayanın üzerinde kalkan tutan ve gagasında kurdele taşıyan kel kartallı beyaz zemin, altında yazı.</translation>
    </message>
    <message>
        <source>A blue field with a gold torch sending out rays, in a ring of gold stars, a larger star above.</source>
        <translation>Işınlar saçan altın bir meşale, altın yıldızlardan bir halka ve üstte daha büyük bir yıldız bulunan mavi zemin.</translation>
    </message>
    <message>
        <source>Blue, white and red upright bands; on the white, a bald eagle carrying a long ribbon, red lettering below.</source>
        <translation>Mavi, beyaz ve kırmızı dikey şeritler; beyazın üzerinde uzun bir kurdele taşıyan kel kartal, altında kırmızı yazı.</translation>
    </message>
    <message>
        <source>A blue field with a sunflower above a round seal of a prairie at sunrise, gold lettering below.</source>
        <translation>Gün doğumunda bir çayırı gösteren yuvarlak bir mühür üzerinde ayçiçeği bulunan mavi zemin, altında altın yazı.</translation>
    </message>
    <message>
        <source>A navy blue field with a round seal of two men shaking hands, in a ring of lettering, goldenrod below.</source>
        <translation>El sıkışan iki adamı gösteren, yazıyla çevrili yuvarlak bir mühür bulunan lacivert zemin, altında altın başak.</translation>
    </message>
    <message>
        <source>A blue field with a white pelican feeding three young in their nest, over a ribbon with lettering.</source>
        <translation>Yuvada üç yavrusunu besleyen beyaz bir pelikan bulunan mavi zemin, altında yazılı bir kurdele.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a farmer and a sailor beside a shield with a pine tree and a moose, a star above.</source>
        <translation>Armalı mavi zemin: çam ağacı ve geyik bulunan bir kalkanın yanında bir çiftçi ve bir denizci, üstte bir yıldız.</translation>
    </message>
    <message>
        <source>Four quarters in two patterns: black and gold bars crossed by a band, and red and white with crosses.</source>
        <translation>İki desende dört çeyrek: bir bantla kesilen siyah ve altın dikey çizgiler, ve haçlı kırmızı ve beyaz.</translation>
    </message>
    <message>
        <source>A white field with a blue shield: a Native American with a bow and arrow, and a star; an arm with a sword above.</source>
        <translation>Mavi kalkanlı beyaz zemin: yay ve oklu bir Yerli Amerikalı ve bir yıldız; üstte kılıç tutan bir kol.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: an elk and a moose holding a shield with a man by a lake at sunrise, an eagle above.</source>
        <translation>Armalı mavi zemin: bir vapiti ve bir sığın, gün doğumunda göl kıyısında bir adamın bulunduğu kalkanı tutuyor, üstte bir kartal.</translation>
    </message>
    <message>
        <source>A blue field with a white disc holding a seal of a farmer ploughing and a rider, in a ring of flowers and stars.</source>
        <translation>Çiftçi ve atlıyı gösteren mühürlü beyaz bir disk bulunan mavi zemin, çiçek ve yıldızlardan bir çelenk içinde.</translation>
    </message>
    <message>
        <source>A blue band between red stripes, with a white magnolia blossom in a ring of white stars and one gold star, lettering below.</source>
        <translation>Kırmızı şeritler arasında mavi bir şerit; beyaz yıldızlardan bir halka içinde beyaz bir manolya çiçeği ve bir altın yıldız, altında yazı.</translation>
    </message>
    <message>
        <source>Red, white and blue stripes with a coat of arms in a blue ring of white stars in the middle.</source>
        <translation>Kırmızı, beyaz ve mavi şeritler; ortada beyaz yıldızlı mavi bir halka içinde bir arma.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of mountains, a river with falls, a plough and a shovel, gold lettering above.</source>
        <translation>Dağlar, şelaleli bir nehir, bir saban ve bir kürek gösteren yuvarlak mühürlü mavi zemin, üstte altın yazı.</translation>
    </message>
    <message>
        <source>A blue field with a gold and silver seal: a blacksmith, a cabin, a steamboat and a train before mountains.</source>
        <translation>Altın ve gümüş mühürlü mavi zemin: dağların önünde bir demirci, bir kulübe, bir buharlı gemi ve bir tren.</translation>
    </message>
    <message>
        <source>A cobalt blue field with a silver star between two sprays of sagebrush at the top left, under a gold ribbon with lettering.</source>
        <translation>Sol üstte iki pelin dalı arasında gümüş bir yıldız bulunan kobalt mavisi zemin, altın yazılı bir kurdelenin altında.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of a sailing ship, in a wreath of laurel leaves and nine stars.</source>
        <translation>Defne yaprakları ve dokuz yıldızdan bir çelenk içinde yelkenli gemi gösteren yuvarlak mühürlü mavi zemin.</translation>
    </message>
    <message>
        <source>A pale yellow field with a coat of arms: two women beside a blue shield with three ploughs, a horse's head above.</source>
        <translation>Armalı açık sarı zemin: üç sabanlı mavi bir kalkanın yanında iki kadın, üstte bir at başı.</translation>
    </message>
    <message>
        <source>A yellow field with a red sun symbol in the middle: a circle with four groups of four rays.</source>
        <translation>Ortasında kırmızı bir güneş simgesi bulunan sarı zemin: dörder ışından dört grup bulunan bir daire.</translation>
    </message>
    <message>
        <source>A dark blue field with a coat of arms: two women beside a shield with a sun rising over mountains and a river, an eagle above.</source>
        <translation>Armalı koyu mavi zemin: dağlar ve bir nehir üzerinde doğan güneşli bir kalkanın yanında iki kadın, üstte bir kartal.</translation>
    </message>
    <message>
        <source>A blue upright band with a white star between two gold letters and two dates; red over white to its right.</source>
        <translation>İki altın harf ve iki tarih arasında beyaz bir yıldız bulunan mavi dikey şerit; sağında beyaz üzerinde kırmızı.</translation>
    </message>
    <message>
        <source>A blue field with a bald eagle holding an olive branch and arrows, a striped shield on its breast, a red ribbon below.</source>
        <translation>Zeytin dalı ve oklar tutan, göğsünde çizgili bir kalkan bulunan kel kartallı mavi zemin, altında kırmızı bir kurdele.</translation>
    </message>
    <message>
        <source>A swallow-tailed pennant of red and white stripes, with a blue triangle of white stars around a white ring and a red disc.</source>
        <translation>Kırmızı ve beyaz şeritli çatal uçlu flama; beyaz bir halka ve kırmızı bir disk çevresinde beyaz yıldızlı mavi bir üçgen.</translation>
    </message>
    <message>
        <source>A sky blue field with a buffalo hide shield hung with eagle feathers, a peace pipe and an olive branch across it, white lettering below.</source>
        <translation>Kartal tüyleriyle süslü bufalo derisi bir kalkan, üzerinde barış çubuğu ve zeytin dalı bulunan açık mavi zemin, altında beyaz yazı.</translation>
    </message>
    <message>
        <source>A navy blue field with a gold shield under an eagle, gold lettering above and a year below.</source>
        <translation>Bir kartalın altında altın bir kalkan bulunan lacivert zemin, üstte altın yazı ve altta bir yıl.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: two black horses beside a shield with a ship, a plough and sheaves of wheat, an eagle above.</source>
        <translation>Armalı mavi zemin: gemi, saban ve buğday demetleri bulunan bir kalkanın yanında iki siyah at, üstte bir kartal.</translation>
    </message>
    <message>
        <source>A white field with a gold anchor in a ring of thirteen gold stars, a blue ribbon with lettering below.</source>
        <translation>On üç altın yıldızdan bir halka içinde altın bir çapa bulunan beyaz zemin, altında yazılı mavi bir kurdele.</translation>
    </message>
    <message>
        <source>An indigo blue field with a white palmetto tree in the middle and a white crescent at the top left.</source>
        <translation>Ortasında beyaz bir palmetto palmiyesi ve sol üstte beyaz bir hilal bulunan çivit mavisi zemin.</translation>
    </message>
    <message>
        <source>A sky blue field with a round seal in a gold sunburst, gold lettering around it.</source>
        <translation>Altın bir ışın halesi içinde yuvarlak bir mühür bulunan açık mavi zemin, çevresinde altın yazı.</translation>
    </message>
    <message>
        <source>A red field with a blue circle edged in white holding three white stars, and a narrow blue band at the end.</source>
        <translation>Üç beyaz yıldızlı, beyaz kenarlı mavi bir daire ve uçta dar bir mavi şerit bulunan kırmızı zemin.</translation>
    </message>
    <message>
        <source>A blue upright band with one white star; white over red to its right.</source>
        <translation>Tek beyaz yıldızlı mavi dikey şerit; sağında kırmızı üzerinde beyaz.</translation>
    </message>
    <message>
        <source>A navy blue field with a seal in a gold ring: a bald eagle over a beehive between two flags.</source>
        <translation>Altın bir halka içinde mühür bulunan lacivert zemin: iki bayrak arasında bir arı kovanının üzerinde kel kartal.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a pine tree, a cow and sheaves of wheat before green mountains, a deer's head above.</source>
        <translation>Armalı mavi zemin: yeşil dağların önünde bir çam, bir inek ve buğday demetleri, üstte bir geyik başı.</translation>
    </message>
    <message>
        <source>A deep blue field with a seal in a white circle: a woman warrior standing over a fallen tyrant.</source>
        <translation>Beyaz bir daire içinde mühür bulunan koyu mavi zemin: yenilmiş bir zorbanın üzerinde duran savaşçı bir kadın.</translation>
    </message>
    <message>
        <source>A dark green field with a round seal holding a man's portrait in a ring of gold lettering.</source>
        <translation>Altın yazıdan bir halka içinde bir adam portresi bulunan yuvarlak mühürlü koyu yeşil zemin.</translation>
    </message>
    <message>
        <source>A white field with a blue border; a coat of arms with a farmer and a miner beside a rock, in a wreath of rhododendron.</source>
        <translation>Mavi kenarlı beyaz zemin; bir kayanın yanında bir çiftçi ve bir madenciyle arma, ormangülü çelengi içinde.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a sailor and a miner beside a shield, a badger above; white lettering above and a year below.</source>
        <translation>Armalı mavi zemin: bir kalkanın yanında bir denizci ve bir madenci, üstte bir porsuk; yukarıda beyaz yazı ve aşağıda bir yıl.</translation>
    </message>
    <message>
        <source>A blue field in a white and a red border, with a white bison carrying a seal.</source>
        <translation>Beyaz ve kırmızı kenarlık içinde mavi zemin; mühür taşıyan beyaz bir bizon.</translation>
    </message>
</context>
</TS>
