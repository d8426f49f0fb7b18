<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>flags</name>
    <message>
        <source>A white field with a red diagonal cross.</source>
        <translation>Bílé pole s červeným šikmým křížem.</translation>
    </message>
    <message>
        <source>A dark blue field with eight gold stars: the Big Dipper and the North Star.</source>
        <translation>Tmavomodré pole s osmi zlatými hvězdami: Velkým vozem a Polárkou.</translation>
    </message>
    <message>
        <source>Red and yellow rays over a blue lower half, with a copper star in the middle.</source>
        <translation>Červené a žluté paprsky nad modrou dolní polovinou, uprostřed měděná hvězda.</translation>
    </message>
    <message>
        <source>A red field with a white diamond in a blue border of white stars; a word and four blue stars in the diamond.</source>
        <translation>Červené pole s bílým kosočtvercem v modrém lemu s bílými hvězdami; v kosočtverci slovo a čtyři modré hvězdy.</translation>
    </message>
    <message>
        <source>A white field with a brown grizzly bear on grass, a red star at the top left, lettering under the bear and a red stripe along the bottom.</source>
        <translation>Bílé pole s hnědým medvědem grizzly na trávě, červenou hvězdou vlevo nahoře, nápisem pod medvědem a červeným pruhem dole.</translation>
    </message>
    <message>
        <source>Blue, white and blue stripes with a red ring, open to the right, around a gold disc.</source>
        <translation>Modrý, bílý a modrý pruh s červeným kruhem, otevřeným doprava, kolem zlatého kotouče.</translation>
    </message>
    <message>
        <source>A blue field with a white shield holding three grapevines, over a ribbon with lettering.</source>
        <translation>Modré pole s bílým štítem se třemi vinnými révami nad stuhou s nápisem.</translation>
    </message>
    <message>
        <source>A grey-blue field with a pale yellow diamond holding a coat of arms with a farmer and a soldier, a date below.</source>
        <translation>Šedomodré pole se světle žlutým kosočtvercem, v němž je znak s rolníkem a vojákem, pod ním datum.</translation>
    </message>
    <message>
        <source>A white field with a red diagonal cross and a round seal in the middle.</source>
        <translation>Bílé pole s červeným šikmým křížem a kulatou pečetí uprostřed.</translation>
    </message>
    <message>
        <source>Red, white and red stripes with a blue square at the top left: a gold arch on three pillars in a ring of white stars.</source>
        <translation>Červený, bílý a červený pruh s modrým čtvercem vlevo nahoře: zlatý oblouk na třech sloupech v kruhu bílých hvězd.</translation>
    </message>
    <message>
        <source>Eight white, red and blue stripes with the flag of the United Kingdom in the top left corner.</source>
        <translation>Osm bílých, červených a modrých pruhů s vlajkou Spojeného království v levém horním rohu.</translation>
    </message>
    <message>
        <source>A blue field with a round seal in the middle over a red ribbon with gold lettering.</source>
        <translation>Modré pole s kulatou pečetí uprostřed nad červenou stuhou se zlatým nápisem.</translation>
    </message>
    <message>
        <source>A white field with a bald eagle on a rock holding a shield and a ribbon in its beak, lettering below.</source>
        <translation>Bílé pole s orlem bělohlavým na skále, který drží štít a v zobáku stuhu, pod ním nápis.</translation>
    </message>
    <message>
        <source>A blue field with a gold torch sending out rays, in a ring of gold stars, a larger star above.</source>
        <translation>Modré pole se zlatou pochodní, z níž vycházejí paprsky, v kruhu zlatých hvězd, nad ní větší hvězda.</translation>
    </message>
    <message>
        <source>Blue, white and red upright bands; on the white, a bald eagle carrying a long ribbon, red lettering below.</source>
        <translation>Modrý, bílý a červený svislý pruh; na bílém orel bělohlavý s dlouhou stuhou a pod ním červený nápis.</translation>
    </message>
    <message>
        <source>A blue field with a sunflower above a round seal of a prairie at sunrise, gold lettering below.</source>
        <translation>Modré pole se slunečnicí nad kulatou pečetí s prérií při východu slunce, pod ní zlatý nápis.</translation>
    </message>
    <message>
        <source>A navy blue field with a round seal of two men shaking hands, in a ring of lettering, goldenrod below.</source>
        <translation>Námořnicky modré pole s kulatou pečetí dvou mužů podávajících si ruce, v kruhu nápisu, pod ní zlatobýl.</translation>
    </message>
    <message>
        <source>A blue field with a white pelican feeding three young in their nest, over a ribbon with lettering.</source>
        <translation>Modré pole s bílým pelikánem krmícím tři mláďata v hnízdě nad stuhou s nápisem.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a farmer and a sailor beside a shield with a pine tree and a moose, a star above.</source>
        <translation>Modré pole se znakem: rolník a námořník vedle štítu s borovicí a losem, nad ním hvězda.</translation>
    </message>
    <message>
        <source>Four quarters in two patterns: black and gold bars crossed by a band, and red and white with crosses.</source>
        <translation>Čtyři čtvrtiny ve dvou vzorech: černé a zlaté kůly přeložené pruhem a červená s bílou s kříži.</translation>
    </message>
    <message>
        <source>A white field with a blue shield: a Native American with a bow and arrow, and a star; an arm with a sword above.</source>
        <translation>Bílé pole s modrým štítem: domorodý Američan s lukem a šípem a hvězda; nad ním paže s mečem.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: an elk and a moose holding a shield with a man by a lake at sunrise, an eagle above.</source>
        <translation>Modré pole se znakem: jelen wapiti a los drží štít s mužem u jezera při východu slunce, nad ním orel.</translation>
    </message>
    <message>
        <source>A blue field with a white disc holding a seal of a farmer ploughing and a rider, in a ring of flowers and stars.</source>
        <translation>Modré pole s bílým kotoučem, v němž je pečeť s orajícím rolníkem a jezdcem, ve věnci z květin a hvězd.</translation>
    </message>
    <message>
        <source>A blue band between red stripes, with a white magnolia blossom in a ring of white stars and one gold star, lettering below.</source>
        <translation>Modrý pruh mezi červenými pruhy s bílým květem magnólie v kruhu bílých hvězd a jednou zlatou hvězdou, pod ním nápis.</translation>
    </message>
    <message>
        <source>Red, white and blue stripes with a coat of arms in a blue ring of white stars in the middle.</source>
        <translation>Červený, bílý a modrý pruh se znakem v modrém kruhu bílých hvězd uprostřed.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of mountains, a river with falls, a plough and a shovel, gold lettering above.</source>
        <translation>Modré pole s kulatou pečetí: hory, řeka s vodopády, pluh a lopata, nad ní zlatý nápis.</translation>
    </message>
    <message>
        <source>A blue field with a gold and silver seal: a blacksmith, a cabin, a steamboat and a train before mountains.</source>
        <translation>Modré pole se zlatostříbrnou pečetí: kovář, chata, parník a vlak před horami.</translation>
    </message>
    <message>
        <source>A cobalt blue field with a silver star between two sprays of sagebrush at the top left, under a gold ribbon with lettering.</source>
        <translation>Kobaltově modré pole se stříbrnou hvězdou mezi dvěma větvičkami pelyňku vlevo nahoře, pod zlatou stuhou s nápisem.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of a sailing ship, in a wreath of laurel leaves and nine stars.</source>
        <translation>Modré pole s kulatou pečetí s plachetnicí ve věnci z vavřínových listů a devíti hvězd.</translation>
    </message>
    <message>
        <source>A pale yellow field with a coat of arms: two women beside a blue shield with three ploughs, a horse's head above.</source>
        <translation>Světle žluté pole se znakem: dvě ženy vedle modrého štítu se třemi pluhy, nad ním koňská hlava.</translation>
    </message>
    <message>
        <source>A yellow field with a red sun symbol in the middle: a circle with four groups of four rays.</source>
        <translation>Žluté pole s červeným symbolem slunce uprostřed: kruh se čtyřmi skupinami po čtyřech paprscích.</translation>
    </message>
    <message>
        <source>A dark blue field with a coat of arms: two women beside a shield with a sun rising over mountains and a river, an eagle above.</source>
        <translation>Tmavomodré pole se znakem: dvě ženy vedle štítu se sluncem vycházejícím nad horami a řekou, nad ním orel.</translation>
    </message>
    <message>
        <source>A blue upright band with a white star between two gold letters and two dates; red over white to its right.</source>
        <translation>Modrý svislý pruh s bílou hvězdou mezi dvěma zlatými písmeny a dvěma daty; napravo od něj červená nad bílou.</translation>
    </message>
    <message>
        <source>A blue field with a bald eagle holding an olive branch and arrows, a striped shield on its breast, a red ribbon below.</source>
        <translation>Modré pole s orlem bělohlavým, který drží olivovou ratolest a šípy, s pruhovaným štítem na hrudi a červenou stuhou pod ním.</translation>
    </message>
    <message>
        <source>A swallow-tailed pennant of red and white stripes, with a blue triangle of white stars around a white ring and a red disc.</source>
        <translation>Praporec s vlaštovčím ocasem v červených a bílých pruzích s modrým trojúhelníkem bílých hvězd kolem bílého kruhu a červeného kotouče.</translation>
    </message>
    <message>
        <source>A sky blue field with a buffalo hide shield hung with eagle feathers, a peace pipe and an olive branch across it, white lettering below.</source>
        <translation>Blankytně modré pole se štítem z bizoní kůže ověšeným orlími pery, přes něj dýmka míru a olivová ratolest, pod ním bílý nápis.</translation>
    </message>
    <message>
        <source>A navy blue field with a gold shield under an eagle, gold lettering above and a year below.</source>
        <translation>Námořnicky modré pole se zlatým štítem pod orlem, nahoře zlatý nápis a dole letopočet.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: two black horses beside a shield with a ship, a plough and sheaves of wheat, an eagle above.</source>
        <translation>Modré pole se znakem: dva černí koně vedle štítu s lodí, pluhem a snopy pšenice, nad ním orel.</translation>
    </message>
    <message>
        <source>A white field with a gold anchor in a ring of thirteen gold stars, a blue ribbon with lettering below.</source>
        <translation>Bílé pole se zlatou kotvou v kruhu třinácti zlatých hvězd a modrou stuhou s nápisem pod ní.</translation>
    </message>
    <message>
        <source>An indigo blue field with a white palmetto tree in the middle and a white crescent at the top left.</source>
        <translation>Indigově modré pole s bílou palmou palmetto uprostřed a bílým srpkem měsíce vlevo nahoře.</translation>
    </message>
    <message>
        <source>A sky blue field with a round seal in a gold sunburst, gold lettering around it.</source>
        <translation>Blankytně modré pole s kulatou pečetí ve zlaté paprsčité záři, obklopenou zlatým nápisem.</translation>
    </message>
    <message>
        <source>A red field with a blue circle edged in white holding three white stars, and a narrow blue band at the end.</source>
        <translation>Červené pole s modrým kruhem v bílém lemu se třemi bílými hvězdami a úzkým modrým pruhem na konci.</translation>
    </message>
    <message>
        <source>A blue upright band with one white star; white over red to its right.</source>
        <translation>Modrý svislý pruh s jednou bílou hvězdou; napravo od něj bílá nad červenou.</translation>
    </message>
    <message>
        <source>A navy blue field with a seal in a gold ring: a bald eagle over a beehive between two flags.</source>
        <translation>Námořnicky modré pole s pečetí ve zlatém kruhu: orel bělohlavý nad úlem mezi dvěma vlajkami.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a pine tree, a cow and sheaves of wheat before green mountains, a deer's head above.</source>
        <translation>Modré pole se znakem: borovice, kráva a snopy pšenice před zelenými horami, nad nimi jelení hlava.</translation>
    </message>
    <message>
        <source>A deep blue field with a seal in a white circle: a woman warrior standing over a fallen tyrant.</source>
        <translation>Sytě modré pole s pečetí v bílém kruhu: bojovnice stojící nad poraženým tyranem.</translation>
    </message>
    <message>
        <source>A dark green field with a round seal holding a man's portrait in a ring of gold lettering.</source>
        <translation>Tmavozelené pole s kulatou pečetí s portrétem muže v kruhu zlatého nápisu.</translation>
    </message>
    <message>
        <source>A white field with a blue border; a coat of arms with a farmer and a miner beside a rock, in a wreath of rhododendron.</source>
        <translation>Bílé pole s modrým lemem; znak s rolníkem a horníkem vedle skály ve věnci z rododendronů.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a sailor and a miner beside a shield, a badger above; white lettering above and a year below.</source>
        <translation>Modré pole se znakem: námořník a horník vedle štítu, nad ním jezevec; nahoře bílý nápis a dole letopočet.</translation>
    </message>
    <message>
        <source>A blue field in a white and a red border, with a white bison carrying a seal.</source>
        <translation>Modré pole v bílém a červeném lemu s bílým bizonem nesoucím pečeť.</translation>
    </message>
</context>
</TS>
