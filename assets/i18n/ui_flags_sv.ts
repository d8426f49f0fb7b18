<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>flags</name>
    <message>
        <source>A white field with a red diagonal cross.</source>
        <translation>Ett vitt fält med ett rött snedkors.</translation>
    </message>
    <message>
        <source>A dark blue field with eight gold stars: the Big Dipper and the North Star.</source>
        <translation>Ett mörkblått fält med åtta guldstjärnor: Karlavagnen och Polstjärnan.</translation>
    </message>
    <message>
        <source>Red and yellow rays over a blue lower half, with a copper star in the middle.</source>
        <translation>Röda och gula strålar över en blå nedre halva, med en kopparfärgad stjärna i mitten.</translation>
    </message>
    <message>
        <source>A red field with a white diamond in a blue border of white stars; a word and four blue stars in the diamond.</source>
        <translation>Ett rött fält med en vit romb i en blå kant med vita stjärnor; i romben ett ord och fyra blå stjärnor.</translation>
    </message>
    <message>
        <source>A white field with a brown grizzly bear on grass, a red star at the top left, lettering under the bear and a red stripe along the bottom.</source>
        <translation>Ett vitt fält med en brun grizzlybjörn på gräs, en röd stjärna uppe till vänster, text under björnen och en röd rand längst ner.</translation>
    </message>
    <message>
        <source>Blue, white and blue stripes with a red ring, open to the right, around a gold disc.</source>
        <translation>Blå, vita och blå ränder med en röd ring, öppen åt höger, kring en gyllene skiva.</translation>
    </message>
    <message>
        <source>A blue field with a white shield holding three grapevines, over a ribbon with lettering.</source>
        <translation>Ett blått fält med en vit sköld med tre vinrankor, över ett band med text.</translation>
    </message>
    <message>
        <source>A grey-blue field with a pale yellow diamond holding a coat of arms with a farmer and a soldier, a date below.</source>
        <translation>Ett gråblått fält med en ljusgul romb med ett vapen med en bonde och en soldat, och ett datum under.</translation>
    </message>
    <message>
        <source>A white field with a red diagonal cross and a round seal in the middle.</source>
        <translation>Ett vitt fält med ett rött snedkors och ett runt sigill i mitten.</translation>
    </message>
    <message>
        <source>Red, white and red stripes with a blue square at the top left: a gold arch on three pillars in a ring of white stars.</source>
        <translation>Röda, vita och röda ränder med en blå kvadrat uppe till vänster: en gyllene båge på tre pelare i en ring av vita stjärnor.</translation>
    </message>
    <message>
        <source>Eight white, red and blue stripes with the flag of the United Kingdom in the top left corner.</source>
        <translation>Åtta vita, röda och blå ränder med Storbritanniens flagga i övre vänstra hörnet.</translation>
    </message>
    <message>
        <source>A blue field with a round seal in the middle over a red ribbon with gold lettering.</source>
        <translation>Ett blått fält med ett runt sigill i mitten över ett rött band med gyllene text.</translation>
    </message>
    <message>
        <source>A white field with a bald eagle on a rock holding a shield and a ribbon in its beak, lettering below.</source>
        <translation>Ett vitt fält med en vithövdad havsörn på en klippa som håller en sköld och ett band i näbben, med text under.</translation>
    </message>
    <message>
        <source>A blue field with a gold torch sending out rays, in a ring of gold stars, a larger star above.</source>
        <translation>Ett blått fält med en gyllene fackla som sänder ut strålar, i en ring av guldstjärnor, med en större stjärna ovanför.</translation>
    </message>
    <message>
        <source>Blue, white and red upright bands; on the white, a bald eagle carrying a long ribbon, red lettering below.</source>
        <translation>Blå, vita och röda lodräta fält; på det vita en vithövdad havsörn med ett långt band och röd text under.</translation>
    </message>
    <message>
        <source>A blue field with a sunflower above a round seal of a prairie at sunrise, gold lettering below.</source>
        <translation>Ett blått fält med en solros över ett runt sigill med en prärie i soluppgång, och gyllene text under.</translation>
    </message>
    <message>
        <source>A navy blue field with a round seal of two men shaking hands, in a ring of lettering, goldenrod below.</source>
        <translation>Ett marinblått fält med ett runt sigill med två män som skakar hand, i en ring av text, med gullris under.</translation>
    </message>
    <message>
        <source>A blue field with a white pelican feeding three young in their nest, over a ribbon with lettering.</source>
        <translation>Ett blått fält med en vit pelikan som matar tre ungar i boet, över ett band med text.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a farmer and a sailor beside a shield with a pine tree and a moose, a star above.</source>
        <translation>Ett blått fält med ett vapen: en bonde och en sjöman bredvid en sköld med en tall och en älg, med en stjärna ovanför.</translation>
    </message>
    <message>
        <source>Four quarters in two patterns: black and gold bars crossed by a band, and red and white with crosses.</source>
        <translation>Fyra fält i två mönster: svarta och gyllene stolpar korsade av ett snedband, och rött och vitt med kors.</translation>
    </message>
    <message>
        <source>A white field with a blue shield: a Native American with a bow and arrow, and a star; an arm with a sword above.</source>
        <translation>Ett vitt fält med en blå sköld: en amerikansk urinvånare med pilbåge, och en stjärna; ovanför en arm med ett svärd.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: an elk and a moose holding a shield with a man by a lake at sunrise, an eagle above.</source>
        <translation>Ett blått fält med ett vapen: en wapiti och en älg håller en sköld med en man vid en sjö i soluppgång, med en örn ovanför.</translation>
    </message>
    <message>
        <source>A blue field with a white disc holding a seal of a farmer ploughing and a rider, in a ring of flowers and stars.</source>
        <translation>Ett blått fält med en vit skiva med ett sigill med en plöjande bonde och en ryttare, i en krans av blommor och stjärnor.</translation>
    </message>
    <message>
        <source>A blue band between red stripes, with a white magnolia blossom in a ring of white stars and one gold star, lettering below.</source>
        <translation>En blå rand mellan röda ränder, med en vit magnoliablomma i en ring av vita stjärnor och en guldstjärna, med text under.</translation>
    </message>
    <message>
        <source>Red, white and blue stripes with a coat of arms in a blue ring of white stars in the middle.</source>
        <translation>Röda, vita och blå ränder med ett vapen i en blå ring av vita stjärnor i mitten.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of mountains, a river with falls, a plough and a shovel, gold lettering above.</source>
        <translation>Ett blått fält med ett runt sigill med berg, en flod med vattenfall, en plog och en spade, med gyllene text ovanför.</translation>
    </message>
    <message>
        <source>A blue field with a gold and silver seal: a blacksmith, a cabin, a steamboat and a train before mountains.</source>
        <translation>Ett blått fält med ett sigill i guld och silver: en smed, en stuga, en ångbåt och ett tåg framför berg.</translation>
    </message>
    <message>
        <source>A cobalt blue field with a silver star between two sprays of sagebrush at the top left, under a gold ribbon with lettering.</source>
        <translation>Ett koboltblått fält med en silverstjärna mellan två malörtskvistar uppe till vänster, under ett gyllene band med text.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of a sailing ship, in a wreath of laurel leaves and nine stars.</source>
        <translation>Ett blått fält med ett runt sigill med ett segelfartyg, i en krans av lagerblad och nio stjärnor.</translation>
    </message>
    <message>
        <source>A pale yellow field with a coat of arms: two women beside a blue shield with three ploughs, a horse's head above.</source>
        <translation>Ett ljusgult fält med ett vapen: två kvinnor bredvid en blå sköld med tre plogar, med ett hästhuvud ovanför.</translation>
    </message>
    <message>
        <source>A yellow field with a red sun symbol in the middle: a circle with four groups of four rays.</source>
        <translation>Ett gult fält med en röd solsymbol i mitten: en cirkel med fyra grupper om fyra strålar.</translation>
    </message>
    <message>
        <source>A dark blue field with a coat of arms: two women beside a shield with a sun rising over mountains and a river, an eagle above.</source>
        <translation>Ett mörkblått fält med ett vapen: två kvinnor bredvid en sköld med en sol som går upp över berg och en flod, med en örn ovanför.</translation>
    </message>
    <message>
        <source>A blue upright band with a white star between two gold letters and two dates; red over white to its right.</source>
        <translation>En blå lodrät rand med en vit stjärna mellan två gyllene bokstäver och två datum; rött över vitt till höger om den.</translation>
    </message>
    <message>
        <source>A blue field with a bald eagle holding an olive branch and arrows, a striped shield on its breast, a red ribbon below.</source>
        <translation>Ett blått fält med en vithövdad havsörn som håller en olivkvist och pilar, en randig sköld på bröstet och ett rött band under.</translation>
    </message>
    <message>
        <source>A swallow-tailed pennant of red and white stripes, with a blue triangle of white stars around a white ring and a red disc.</source>
        <translation>En tvåtungad vimpel med röda och vita ränder, med en blå triangel av vita stjärnor kring en vit ring och en röd skiva.</translation>
    </message>
    <message>
        <source>A sky blue field with a buffalo hide shield hung with eagle feathers, a peace pipe and an olive branch across it, white lettering below.</source>
        <translation>Ett himmelsblått fält med en sköld av buffelhud behängd med örnfjädrar, med en fredspipa och en olivkvist över, och vit text under.</translation>
    </message>
    <message>
        <source>A navy blue field with a gold shield under an eagle, gold lettering above and a year below.</source>
        <translation>Ett marinblått fält med en gyllene sköld under en örn, gyllene text ovanför och ett årtal under.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: two black horses beside a shield with a ship, a plough and sheaves of wheat, an eagle above.</source>
        <translation>Ett blått fält med ett vapen: två svarta hästar bredvid en sköld med ett skepp, en plog och vetekärvar, med en örn ovanför.</translation>
    </message>
    <message>
        <source>A white field with a gold anchor in a ring of thirteen gold stars, a blue ribbon with lettering below.</source>
        <translation>Ett vitt fält med ett gyllene ankare i en ring av tretton guldstjärnor, och ett blått band med text under.</translation>
    </message>
    <message>
        <source>An indigo blue field with a white palmetto tree in the middle and a white crescent at the top left.</source>
        <translation>Ett indigoblått fält med en vit palmettopalm i mitten och en vit månskära uppe till vänster.</translation>
    </message>
    <message>
        <source>A sky blue field with a round seal in a gold sunburst, gold lettering around it.</source>
        <translation>Ett himmelsblått fält med ett runt sigill i en gyllene strålkrans, omgivet av gyllene text.</translation>
    </message>
    <message>
        <source>A red field with a blue circle edged in white holding three white stars, and a narrow blue band at the end.</source>
        <translation>Ett rött fält med en vitkantad blå cirkel med tre vita stjärnor, och en smal blå rand ytterst.</translation>
    </message>
    <message>
        <source>A blue upright band with one white star; white over red to its right.</source>
        <translation>En blå lodrät rand med en vit stjärna; vitt över rött till höger om den.</translation>
    </message>
    <message>
        <source>A navy blue field with a seal in a gold ring: a bald eagle over a beehive between two flags.</source>
        <translation>Ett marinblått fält med ett sigill i en gyllene ring: en vithövdad havsörn över en bikupa mellan två flaggor.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a pine tree, a cow and sheaves of wheat before green mountains, a deer's head above.</source>
        <translation>Ett blått fält med ett vapen: en tall, en ko och vetekärvar framför gröna berg, med ett hjorthuvud ovanför.</translation>
    </message>
    <message>
        <source>A deep blue field with a seal in a white circle: a woman warrior standing over a fallen tyrant.</source>
        <translation>Ett djupblått fält med ett sigill i en vit cirkel: en krigarkvinna som står över en fallen tyrann.</translation>
    </message>
    <message>
        <source>A dark green field with a round seal holding a man's portrait in a ring of gold lettering.</source>
        <translation>Ett mörkgrönt fält med ett runt sigill med ett porträtt av en man i en ring av gyllene text.</translation>
    </message>
    <message>
        <source>A white field with a blue border; a coat of arms with a farmer and a miner beside a rock, in a wreath of rhododendron.</source>
        <translation>Ett vitt fält med en blå kant; ett vapen med en bonde och en gruvarbetare bredvid en klippa, i en krans av rododendron.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a sailor and a miner beside a shield, a badger above; white lettering above and a year below.</source>
        <translation>Ett blått fält med ett vapen: en sjöman och en gruvarbetare bredvid en sköld, med en grävling ovanför; vit text överst och ett årtal nederst.</translation>
    </message>
    <message>
        <source>A blue field in a white and a red border, with a white bison carrying a seal.</source>
        <translation>Ett blått fält i en vit och en röd kant, med en vit bison som bär ett sigill.</translation>
    </message>
</context>
</TS>
