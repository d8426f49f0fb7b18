<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>flags</name>
    <message>
        <source>A white field with a red diagonal cross.</source>
        <translation>Białe pole z czerwonym krzyżem ukośnym.</translation>
    </message>
    <message>
        <source>A dark blue field with eight gold stars: the Big Dipper and the North Star.</source>
        <translation>Ciemnoniebieskie pole z ośmioma złotymi gwiazdami: Wielkim Wozem i Gwiazdą Polarną.</translation>
    </message>
    <message>
        <source>Red and yellow rays over a blue lower half, with a copper star in the middle.</source>
        <translation>Czerwone i żółte promienie nad niebieską dolną połową, z miedzianą gwiazdą pośrodku.</translation>
    </message>
    <message>
        <source>A red field with a white diamond in a blue border of white stars; a word and four blue stars in the diamond.</source>
        <translation>Czerwone pole z białym rombem w niebieskiej obwódce z białymi gwiazdami; w rombie słowo i cztery niebieskie gwiazdy.</translation>
    </message>
    <message>
        <source>A white field with a brown grizzly bear on grass, a red star at the top left, lettering under the bear and a red stripe along the bottom.</source>
        <translation>Białe pole z brunatnym niedźwiedziem grizzly na trawie, czerwoną gwiazdą w lewym górnym rogu, napisem pod niedźwiedziem i czerwonym pasem u dołu.</translation>
    </message>
    <message>
        <source>Blue, white and blue stripes with a red ring, open to the right, around a gold disc.</source>
        <translation>Niebieski, biały i niebieski pas z czerwonym pierścieniem, otwartym w prawo, wokół złotej tarczy.</translation>
    </message>
    <message>
        <source>A blue field with a white shield holding three grapevines, over a ribbon with lettering.</source>
        <translation>Niebieskie pole z białą tarczą z trzema winoroślami, nad wstęgą z napisem.</translation>
    </message>
    <message>
        <source>A grey-blue field with a pale yellow diamond holding a coat of arms with a farmer and a soldier, a date below.</source>
        <translation>Szaroniebieskie pole z jasnożółtym rombem, w którym jest herb z rolnikiem i żołnierzem, a pod nim data.</translation>
    </message>
    <message>
        <source>A white field with a red diagonal cross and a round seal in the middle.</source>
        <translation>Białe pole z czerwonym krzyżem ukośnym i okrągłą pieczęcią pośrodku.</translation>
    </message>
    <message>
        <source>Red, white and red stripes with a blue square at the top left: a gold arch on three pillars in a ring of white stars.</source>
        <translation>Czerwony, biały i czerwony pas z niebieskim kwadratem w lewym górnym rogu: złoty łuk na trzech kolumnach w kręgu białych gwiazd.</translation>
    </message>
    <message>
        <source>Eight white, red and blue stripes with the flag of the United Kingdom in the top left corner.</source>
        <translation>Osiem białych, czerwonych i niebieskich pasów z flagą Wielkiej Brytanii w lewym górnym rogu.</translation>
    </message>
    <message>
        <source>A blue field with a round seal in the middle over a red ribbon with gold lettering.</source>
        <translation>Niebieskie pole z okrągłą pieczęcią pośrodku nad czerwoną wstęgą ze złotym napisem.</translation>
    </message>
    <message>
        <source>A white field with a bald eagle on a rock holding a shield and a ribbon in its beak, lettering below.</source>
        <translation>Białe pole z bielikiem amerykańskim na skale, trzymającym tarczę i wstęgę w dziobie, z napisem poniżej.</translation>
    </message>
    <message>
        <source>A blue field with a gold torch sending out rays, in a ring of gold stars, a larger star above.</source>
        <translation>Niebieskie pole ze złotą pochodnią rozsyłającą promienie, w kręgu złotych gwiazd, z większą gwiazdą powyżej.</translation>
    </message>
    <message>
        <source>Blue, white and red upright bands; on the white, a bald eagle carrying a long ribbon, red lettering below.</source>
        <translation>Niebieski, biały i czerwony pionowy pas; na białym bielik amerykański z długą wstęgą, pod nim czerwony napis.</translation>
    </message>
    <message>
        <source>A blue field with a sunflower above a round seal of a prairie at sunrise, gold lettering below.</source>
        <translation>Niebieskie pole ze słonecznikiem nad okrągłą pieczęcią z prerią o wschodzie słońca, pod nią złoty napis.</translation>
    </message>
    <message>
        <source>A navy blue field with a round seal of two men shaking hands, in a ring of lettering, goldenrod below.</source>
        <translation>Granatowe pole z okrągłą pieczęcią dwóch mężczyzn podających sobie ręce, w pierścieniu napisu, pod nią nawłoć.</translation>
    </message>
    <message>
        <source>A blue field with a white pelican feeding three young in their nest, over a ribbon with lettering.</source>
        <translation>Niebieskie pole z białym pelikanem karmiącym trzy pisklęta w gnieździe, nad wstęgą z napisem.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a farmer and a sailor beside a shield with a pine tree and a moose, a star above.</source>
        <translation>Niebieskie pole z herbem: rolnik i marynarz obok tarczy z sosną i łosiem, nad nią gwiazda.</translation>
    </message>
    <message>
        <source>Four quarters in two patterns: black and gold bars crossed by a band, and red and white with crosses.</source>
        <translation>Cztery ćwiartki w dwóch wzorach: czarne i złote pale przecięte skosem oraz czerwień i biel z krzyżami.</translation>
    </message>
    <message>
        <source>A white field with a blue shield: a Native American with a bow and arrow, and a star; an arm with a sword above.</source>
        <translation>Białe pole z niebieską tarczą: rdzenny Amerykanin z łukiem i strzałą oraz gwiazda; nad nią ramię z mieczem.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: an elk and a moose holding a shield with a man by a lake at sunrise, an eagle above.</source>
        <translation>Niebieskie pole z herbem: wapiti i łoś trzymają tarczę z mężczyzną nad jeziorem o wschodzie słońca, nad nią orzeł.</translation>
    </message>
    <message>
        <source>A blue field with a white disc holding a seal of a farmer ploughing and a rider, in a ring of flowers and stars.</source>
        <translation>Niebieskie pole z białą tarczą, na której jest pieczęć z orzącym rolnikiem i jeźdźcem, w wieńcu z kwiatów i gwiazd.</translation>
    </message>
    <message>
        <source>A blue band between red stripes, with a white magnolia blossom in a ring of white stars and one gold star, lettering below.</source>
        <translation>Niebieski pas między czerwonymi pasami, z białym kwiatem magnolii w kręgu białych gwiazd i jedną złotą gwiazdą, pod nim napis.</translation>
    </message>
    <message>
        <source>Red, white and blue stripes with a coat of arms in a blue ring of white stars in the middle.</source>
        <translation>Czerwony, biały i niebieski pas z herbem w niebieskim pierścieniu białych gwiazd pośrodku.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of mountains, a river with falls, a plough and a shovel, gold lettering above.</source>
        <translation>Niebieskie pole z okrągłą pieczęcią: góry, rzeka z wodospadami, pług i łopata, nad nią złoty napis.</translation>
    </message>
    <message>
        <source>A blue field with a gold and silver seal: a blacksmith, a cabin, a steamboat and a train before mountains.</source>
        <translation>Niebieskie pole ze złoto-srebrną pieczęcią: kowal, chata, parowiec i pociąg na tle gór.</translation>
    </message>
    <message>
        <source>A cobalt blue field with a silver star between two sprays of sagebrush at the top left, under a gold ribbon with lettering.</source>
        <translation>Kobaltowe pole ze srebrną gwiazdą między dwiema gałązkami bylicy w lewym górnym rogu, pod złotą wstęgą z napisem.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of a sailing ship, in a wreath of laurel leaves and nine stars.</source>
        <translation>Niebieskie pole z okrągłą pieczęcią z żaglowcem, w wieńcu z liści laurowych i dziewięciu gwiazd.</translation>
    </message>
    <message>
        <source>A pale yellow field with a coat of arms: two women beside a blue shield with three ploughs, a horse's head above.</source>
        <translation>Jasnożółte pole z herbem: dwie kobiety obok niebieskiej tarczy z trzema pługami, nad nią głowa konia.</translation>
    </message>
    <message>
        <source>A yellow field with a red sun symbol in the middle: a circle with four groups of four rays.</source>
        <translation>Żółte pole z czerwonym symbolem słońca pośrodku: koło z czterema grupami po cztery promienie.</translation>
    </message>
    <message>
        <source>A dark blue field with a coat of arms: two women beside a shield with a sun rising over mountains and a river, an eagle above.</source>
        <translation>Ciemnoniebieskie pole z herbem: dwie kobiety obok tarczy ze słońcem wschodzącym nad górami i rzeką, nad nią orzeł.</translation>
    </message>
    <message>
        <source>A blue upright band with a white star between two gold letters and two dates; red over white to its right.</source>
        <translation>Niebieski pionowy pas z białą gwiazdą między dwiema złotymi literami i dwiema datami; na prawo od niego czerwień nad bielą.</translation>
    </message>
    <message>
        <source>A blue field with a bald eagle holding an olive branch and arrows, a striped shield on its breast, a red ribbon below.</source>
        <translation>Niebieskie pole z bielikiem amerykańskim trzymającym gałązkę oliwną i strzały, z pasiastą tarczą na piersi i czerwoną wstęgą poniżej.</translation>
    </message>
    <message>
        <source>A swallow-tailed pennant of red and white stripes, with a blue triangle of white stars around a white ring and a red disc.</source>
        <translation>Proporzec z jaskółczym ogonem w czerwone i białe pasy, z niebieskim trójkątem białych gwiazd wokół białego pierścienia i czerwonej tarczy.</translation>
    </message>
    <message>
        <source>A sky blue field with a buffalo hide shield hung with eagle feathers, a peace pipe and an olive branch across it, white lettering below.</source>
        <translation>Błękitne pole z tarczą ze skóry bizona obwieszoną orlimi piórami, z fajką pokoju i gałązką oliwną na niej oraz białym napisem poniżej.</translation>
    </message>
    <message>
        <source>A navy blue field with a gold shield under an eagle, gold lettering above and a year below.</source>
        <translation>Granatowe pole ze złotą tarczą pod orłem, złotym napisem u góry i rokiem u dołu.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: two black horses beside a shield with a ship, a plough and sheaves of wheat, an eagle above.</source>
        <translation>Niebieskie pole z herbem: dwa czarne konie obok tarczy ze statkiem, pługiem i snopami pszenicy, nad nią orzeł.</translation>
    </message>
    <message>
        <source>A white field with a gold anchor in a ring of thirteen gold stars, a blue ribbon with lettering below.</source>
        <translation>Białe pole ze złotą kotwicą w kręgu trzynastu złotych gwiazd i niebieską wstęgą z napisem poniżej.</translation>
    </message>
    <message>
        <source>An indigo blue field with a white palmetto tree in the middle and a white crescent at the top left.</source>
        <translation>Indygowe pole z białą palmą palmetto pośrodku i białym półksiężycem w lewym górnym rogu.</translation>
    </message>
    <message>
        <source>A sky blue field with a round seal in a gold sunburst, gold lettering around it.</source>
        <translation>Błękitne pole z okrągłą pieczęcią w złotej glorii promieni, otoczoną złotym napisem.</translation>
    </message>
    <message>
        <source>A red field with a blue circle edged in white holding three white stars, and a narrow blue band at the end.</source>
        <translation>Czerwone pole z niebieskim kołem w białej obwódce z trzema białymi gwiazdami i wąskim niebieskim pasem na końcu.</translation>
    </message>
    <message>
        <source>A blue upright band with one white star; white over red to its right.</source>
        <translation>Niebieski pionowy pas z jedną białą gwiazdą; na prawo od niego biel nad czerwienią.</translation>
    </message>
    <message>
        <source>A navy blue field with a seal in a gold ring: a bald eagle over a beehive between two flags.</source>
        <translation>Granatowe pole z pieczęcią w złotym pierścieniu: bielik amerykański nad ulem między dwiema flagami.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a pine tree, a cow and sheaves of wheat before green mountains, a deer's head above.</source>
        <translation>Niebieskie pole z herbem: sosna, krowa i snopy pszenicy na tle zielonych gór, nad nimi głowa jelenia.</translation>
    </message>
    <message>
        <source>A deep blue field with a seal in a white circle: a woman warrior standing over a fallen tyrant.</source>
        <translation>Głęboko niebieskie pole z pieczęcią w białym kole: wojowniczka stojąca nad pokonanym tyranem.</translation>
    </message>
    <message>
        <source>A dark green field with a round seal holding a man's portrait in a ring of gold lettering.</source>
        <translation>Ciemnozielone pole z okrągłą pieczęcią z portretem mężczyzny w pierścieniu złotego napisu.</translation>
    </message>
    <message>
        <source>A white field with a blue border; a coat of arms with a farmer and a miner beside a rock, in a wreath of rhododendron.</source>
        <translation>Białe pole z niebieską obwódką; herb z rolnikiem i górnikiem obok skały, w wieńcu z różaneczników.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a sailor and a miner beside a shield, a badger above; white lettering above and a year below.</source>
        <translation>Niebieskie pole z herbem: marynarz i górnik obok tarczy, nad nią borsuk; u góry biały napis, u dołu rok.</translation>
    </message>
    <message>
        <source>A blue field in a white and a red border, with a white bison carrying a seal.</source>
        <translation>Niebieskie pole w białej i czerwonej obwódce, z białym bizonem niosącym pieczęć.</translation>
    </message>
</context>
</TS>
