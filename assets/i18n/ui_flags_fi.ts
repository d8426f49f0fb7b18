<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>flags</name>
    <message>
        <source>A white field with a red diagonal cross.</source>
        <translation>Valkoinen pohja, jossa on punainen vinoristi.</translation>
    </message>
    <message>
        <source>A dark blue field with eight gold stars: the Big Dipper and the North Star.</source>
        <translation>Tummansininen pohja, jossa on kahdeksan kultaista tähteä: Otava ja Pohjantähti.</translation>
    </message>
    <message>
        <source>Red and yellow rays over a blue lower half, with a copper star in the middle.</source>
        <translation>Punaisia ja keltaisia säteitä sinisen alaosan yllä, keskellä kuparinvärinen tähti.</translation>
    </message>
    <message>
        <source>A red field with a white diamond in a blue border of white stars; a word and four blue stars in the diamond.</source>
        <translation>Punainen pohja, jossa on valkoinen vinoneliö sinisessä, valkoisin tähdin koristellussa reunuksessa; vinoneliössä sana ja neljä sinistä tähteä.</translation>
    </message>
    <message>
        <source>A white field with a brown grizzly bear on grass, a red star at the top left, lettering under the bear and a red stripe along the bottom.</source>
        <translation>Valkoinen pohja, jossa on ruskea harmaakarhu nurmikolla, punainen tähti vasemmassa yläkulmassa, tekstiä karhun alla ja punainen raita alareunassa.</translation>
    </message>
    <message>
        <source>Blue, white and blue stripes with a red ring, open to the right, around a gold disc.</source>
        <translation>Sininen, valkoinen ja sininen raita sekä punainen, oikealle avautuva rengas kultaisen kiekon ympärillä.</translation>
    </message>
    <message>
        <source>A blue field with a white shield holding three grapevines, over a ribbon with lettering.</source>
        <translation>Sininen pohja, jossa on valkoinen kilpi ja siinä kolme viiniköynnöstä, alla nauha ja tekstiä.</translation>
    </message>
    <message>
        <source>A grey-blue field with a pale yellow diamond holding a coat of arms with a farmer and a soldier, a date below.</source>
        <translation>Harmaansininen pohja, jossa on vaaleankeltainen vinoneliö ja siinä vaakuna, jossa maanviljelijä ja sotilas, alla päivämäärä.</translation>
    </message>
    <message>
        <source>A white field with a red diagonal cross and a round seal in the middle.</source>
        <translation>Valkoinen pohja, jossa on punainen vinoristi ja keskellä pyöreä sinetti.</translation>
    </message>
    <message>
        <source>Red, white and red stripes with a blue square at the top left: a gold arch on three pillars in a ring of white stars.</source>
        <translation>Punainen, valkoinen ja punainen raita sekä sininen neliö vasemmassa yläkulmassa: kultainen kaari kolmen pylvään päällä valkoisten tähtien kehässä.</translation>
    </message>
    <message>
        <source>Eight white, red and blue stripes with the flag of the United Kingdom in the top left corner.</source>
        <translation>Kahdeksan valkoista, punaista ja sinistä raitaa ja Yhdistyneen kuningaskunnan lippu vasemmassa yläkulmassa.</translation>
    </message>
    <message>
        <source>A blue field with a round seal in the middle over a red ribbon with gold lettering.</source>
        <translation>Sininen pohja, jossa on keskellä pyöreä sinetti punaisen, kultatekstisen nauhan yllä.</translation>
    </message>
    <message>
        <source>A white field with a bald eagle on a rock holding a shield and a ribbon in its beak, lettering below.</source>
        <translation>Valkoinen pohja, jossa on kalju kotka kalliolla pitelemässä kilpeä ja nokassaan nauhaa, alla tekstiä.</translation>
    </message>
    <message>
        <source>A blue field with a gold torch sending out rays, in a ring of gold stars, a larger star above.</source>
        <translation>Sininen pohja, jossa on säteitä lähettävä kultainen soihtu kultaisten tähtien kehässä, yllä suurempi tähti.</translation>
    </message>
    <message>
        <source>Blue, white and red upright bands; on the white, a bald eagle carrying a long ribbon, red lettering below.</source>
        <translation>Sininen, valkoinen ja punainen pystyraita; valkoisella kalju kotka, jolla on pitkä nauha, alla punaista tekstiä.</translation>
    </message>
    <message>
        <source>A blue field with a sunflower above a round seal of a prairie at sunrise, gold lettering below.</source>
        <translation>Sininen pohja, jossa on auringonkukka pyöreän sinetin yllä, sinetissä preeria auringonnousussa, alla kultaista tekstiä.</translation>
    </message>
    <message>
        <source>A navy blue field with a round seal of two men shaking hands, in a ring of lettering, goldenrod below.</source>
        <translation>Laivastonsininen pohja, jossa on pyöreä sinetti, jossa kaksi miestä kättelee, tekstikehässä, alla kultapiiskua.</translation>
    </message>
    <message>
        <source>A blue field with a white pelican feeding three young in their nest, over a ribbon with lettering.</source>
        <translation>Sininen pohja, jossa on valkoinen pelikaani ruokkimassa kolmea poikastaan pesässä, alla nauha ja tekstiä.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a farmer and a sailor beside a shield with a pine tree and a moose, a star above.</source>
        <translation>Sininen pohja, jossa on vaakuna: maanviljelijä ja merimies kilven vieressä, kilvessä mänty ja hirvi, yllä tähti.</translation>
    </message>
    <message>
        <source>Four quarters in two patterns: black and gold bars crossed by a band, and red and white with crosses.</source>
        <translation>Neljä neljännestä kahdella kuviolla: mustia ja kultaisia paaluja, joiden poikki kulkee vinonauha, sekä punaista ja valkoista risteineen.</translation>
    </message>
    <message>
        <source>A white field with a blue shield: a Native American with a bow and arrow, and a star; an arm with a sword above.</source>
        <translation>Valkoinen pohja, jossa on sininen kilpi: alkuperäisamerikkalainen jousen ja nuolen kanssa sekä tähti; yllä käsivarsi ja miekka.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: an elk and a moose holding a shield with a man by a lake at sunrise, an eagle above.</source>
        <translation>Sininen pohja, jossa on vaakuna: wapiti ja hirvi pitelevät kilpeä, jossa mies järven rannalla auringonnousussa, yllä kotka.</translation>
    </message>
    <message>
        <source>A blue field with a white disc holding a seal of a farmer ploughing and a rider, in a ring of flowers and stars.</source>
        <translation>Sininen pohja, jossa on valkoinen kiekko ja siinä sinetti, jossa kyntävä maanviljelijä ja ratsastaja, kukkien ja tähtien seppeleessä.</translation>
    </message>
    <message>
        <source>A blue band between red stripes, with a white magnolia blossom in a ring of white stars and one gold star, lettering below.</source>
        <translation>Sininen raita punaisten raitojen välissä, valkoinen magnolian kukka valkoisten tähtien kehässä ja yksi kultainen tähti, alla tekstiä.</translation>
    </message>
    <message>
        <source>Red, white and blue stripes with a coat of arms in a blue ring of white stars in the middle.</source>
        <translation>Punainen, valkoinen ja sininen raita, keskellä vaakuna valkoisten tähtien sinisessä renkaassa.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of mountains, a river with falls, a plough and a shovel, gold lettering above.</source>
        <translation>Sininen pohja, jossa on pyöreä sinetti: vuoria, joki ja vesiputouksia, aura ja lapio, yllä kultaista tekstiä.</translation>
    </message>
    <message>
        <source>A blue field with a gold and silver seal: a blacksmith, a cabin, a steamboat and a train before mountains.</source>
        <translation>Sininen pohja, jossa on kultainen ja hopeinen sinetti: seppä, mökki, höyrylaiva ja juna vuorten edessä.</translation>
    </message>
    <message>
        <source>A cobalt blue field with a silver star between two sprays of sagebrush at the top left, under a gold ribbon with lettering.</source>
        <translation>Kobolttisininen pohja, jossa on hopeinen tähti kahden marunanoksan välissä vasemmassa yläkulmassa, kultaisen tekstinauhan alla.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of a sailing ship, in a wreath of laurel leaves and nine stars.</source>
        <translation>Sininen pohja, jossa on pyöreä sinetti, jossa purjealus, laakerinlehtien ja yhdeksän tähden seppeleessä.</translation>
    </message>
    <message>
        <source>A pale yellow field with a coat of arms: two women beside a blue shield with three ploughs, a horse's head above.</source>
        <translation>Vaaleankeltainen pohja, jossa on vaakuna: kaksi naista sinisen kilven vieressä, kilvessä kolme auraa, yllä hevosen pää.</translation>
    </message>
    <message>
        <source>A yellow field with a red sun symbol in the middle: a circle with four groups of four rays.</source>
        <translation>Keltainen pohja, jossa on keskellä punainen aurinkosymboli: ympyrä ja neljä neljän säteen ryhmää.</translation>
    </message>
    <message>
        <source>A dark blue field with a coat of arms: two women beside a shield with a sun rising over mountains and a river, an eagle above.</source>
        <translation>Tummansininen pohja, jossa on vaakuna: kaksi naista kilven vieressä, kilvessä aurinko nousee vuorten ja joen yllä, yllä kotka.</translation>
    </message>
    <message>
        <source>A blue upright band with a white star between two gold letters and two dates; red over white to its right.</source>
        <translation>Sininen pystyraita, jossa on valkoinen tähti kahden kultaisen kirjaimen välissä ja kaksi päivämäärää; sen oikealla puolella punainen valkoisen yllä.</translation>
    </message>
    <message>
        <source>A blue field with a bald eagle holding an olive branch and arrows, a striped shield on its breast, a red ribbon below.</source>
        <translation>Sininen pohja, jossa on kalju kotka pitelemässä oliivinoksaa ja nuolia, rinnassaan raidallinen kilpi, alla punainen nauha.</translation>
    </message>
    <message>
        <source>A swallow-tailed pennant of red and white stripes, with a blue triangle of white stars around a white ring and a red disc.</source>
        <translation>Pääskynpyrstöinen viiri, jossa on punaisia ja valkoisia raitoja sekä sininen kolmio, jossa valkoisia tähtiä valkoisen renkaan ja punaisen kiekon ympärillä.</translation>
    </message>
    <message>
        <source>A sky blue field with a buffalo hide shield hung with eagle feathers, a peace pipe and an olive branch across it, white lettering below.</source>
        <translation>Taivaansininen pohja, jossa on puhvelinnahkainen kilpi, josta riippuu kotkansulkia, sen poikki rauhanpiippu ja oliivinoksa, alla valkoista tekstiä.</translation>
    </message>
    <message>
        <source>A navy blue field with a gold shield under an eagle, gold lettering above and a year below.</source>
        <translation>Laivastonsininen pohja, jossa on kultainen kilpi kotkan alla, yllä kultaista tekstiä ja alla vuosiluku.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: two black horses beside a shield with a ship, a plough and sheaves of wheat, an eagle above.</source>
        <translation>Sininen pohja, jossa on vaakuna: kaksi mustaa hevosta kilven vieressä, kilvessä laiva, aura ja vehnälyhteitä, yllä kotka.</translation>
    </message>
    <message>
        <source>A white field with a gold anchor in a ring of thirteen gold stars, a blue ribbon with lettering below.</source>
        <translation>Valkoinen pohja, jossa on kultainen ankkuri kolmentoista kultaisen tähden kehässä, alla sininen tekstinauha.</translation>
    </message>
    <message>
        <source>An indigo blue field with a white palmetto tree in the middle and a white crescent at the top left.</source>
        <translation>Indigonsininen pohja, jossa on keskellä valkoinen palmettopalmu ja vasemmassa yläkulmassa valkoinen kuunsirppi.</translation>
    </message>
    <message>
        <source>A sky blue field with a round seal in a gold sunburst, gold lettering around it.</source>
        <translation>Taivaansininen pohja, jossa on pyöreä sinetti kultaisessa sädekehässä, ympärillä kultaista tekstiä.</translation>
    </message>
    <message>
        <source>A red field with a blue circle edged in white holding three white stars, and a narrow blue band at the end.</source>
        <translation>Punainen pohja, jossa on valkoreunainen sininen ympyrä ja siinä kolme valkoista tähteä sekä kapea sininen raita lipun päässä.</translation>
    </message>
    <message>
        <source>A blue upright band with one white star; white over red to its right.</source>
        <translation>Sininen pystyraita, jossa on yksi valkoinen tähti; sen oikealla puolella valkoinen punaisen yllä.</translation>
    </message>
    <message>
        <source>A navy blue field with a seal in a gold ring: a bald eagle over a beehive between two flags.</source>
        <translation>Laivastonsininen pohja, jossa on sinetti kultaisessa renkaassa: kalju kotka mehiläispesän yllä kahden lipun välissä.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a pine tree, a cow and sheaves of wheat before green mountains, a deer's head above.</source>
        <translation>Sininen pohja, jossa on vaakuna: mänty, lehmä ja vehnälyhteitä vihreiden vuorten edessä, yllä hirven pää.</translation>
    </message>
    <message>
        <source>A deep blue field with a seal in a white circle: a woman warrior standing over a fallen tyrant.</source>
        <translation>Syvänsininen pohja, jossa on sinetti valkoisessa ympyrässä: soturinainen seisoo kaatuneen tyrannin yllä.</translation>
    </message>
    <message>
        <source>A dark green field with a round seal holding a man's portrait in a ring of gold lettering.</source>
        <translation>Tummanvihreä pohja, jossa on pyöreä sinetti ja siinä miehen muotokuva kultaisen tekstin kehässä.</translation>
    </message>
    <message>
        <source>A white field with a blue border; a coat of arms with a farmer and a miner beside a rock, in a wreath of rhododendron.</source>
        <translation>Valkoinen pohja sinisin reunuksin; vaakuna, jossa maanviljelijä ja kaivosmies kallion vieressä, alppiruususeppeleessä.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a sailor and a miner beside a shield, a badger above; white lettering above and a year below.</source>
        <translation>Sininen pohja, jossa on vaakuna: merimies ja kaivosmies kilven vieressä, yllä mäyrä; ylhäällä valkoista tekstiä ja alhaalla vuosiluku.</translation>
    </message>
    <message>
        <source>A blue field in a white and a red border, with a white bison carrying a seal.</source>
        <translation>Sininen pohja valkoisen ja punaisen reunuksen sisällä, ja valkoinen biisoni, jonka kyljessä on sinetti.</translation>
    </message>
</context>
</TS>
