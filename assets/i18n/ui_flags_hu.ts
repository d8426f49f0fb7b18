<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>flags</name>
    <message>
        <source>A white field with a red diagonal cross.</source>
        <translation>Fehér mező piros átlós kereszttel.</translation>
    </message>
    <message>
        <source>A dark blue field with eight gold stars: the Big Dipper and the North Star.</source>
        <translation>Sötétkék mező nyolc arany csillaggal: a Göncölszekérrel és a Sarkcsillaggal.</translation>
    </message>
    <message>
        <source>Red and yellow rays over a blue lower half, with a copper star in the middle.</source>
        <translation>Piros és sárga sugarak a kék alsó fél fölött, középen rézszínű csillaggal.</translation>
    </message>
    <message>
        <source>A red field with a white diamond in a blue border of white stars; a word and four blue stars in the diamond.</source>
        <translation>Piros mező fehér rombusszal, fehér csillagos kék szegélyben; a rombuszban egy szó és négy kék csillag.</translation>
    </message>
    <message>
        <source>A white field with a brown grizzly bear on grass, a red star at the top left, lettering under the bear and a red stripe along the bottom.</source>
        <translation>Fehér mező barna grizzlymedvével a füvön, bal fent piros csillaggal, a medve alatt felirattal és alul piros sávval.</translation>
    </message>
    <message>
        <source>Blue, white and blue stripes with a red ring, open to the right, around a gold disc.</source>
        <translation>Kék, fehér és kék sáv, egy jobbra nyitott piros gyűrűvel egy arany korong körül.</translation>
    </message>
    <message>
        <source>A blue field with a white shield holding three grapevines, over a ribbon with lettering.</source>
        <translation>Kék mező fehér pajzzsal, rajta három szőlőtővel, alatta feliratos szalag.</translation>
    </message>
    <message>
        <source>A grey-blue field with a pale yellow diamond holding a coat of arms with a farmer and a soldier, a date below.</source>
        <translation>Szürkéskék mező halványsárga rombusszal, benne címer egy földművessel és egy katonával, alatta dátum.</translation>
    </message>
    <message>
        <source>A white field with a red diagonal cross and a round seal in the middle.</source>
        <translation>Fehér mező piros átlós kereszttel és középen kerek pecséttel.</translation>
    </message>
    <message>
        <source>Red, white and red stripes with a blue square at the top left: a gold arch on three pillars in a ring of white stars.</source>
        <translation>Piros, fehér és piros sáv, bal fent kék négyzettel: arany boltív három oszlopon, fehér csillagok körében.</translation>
    </message>
    <message>
        <source>Eight white, red and blue stripes with the flag of the United Kingdom in the top left corner.</source>
        <translation>Nyolc fehér, piros és kék sáv, a bal felső sarokban az Egyesült Királyság zászlajával.</translation>
    </message>
    <message>
        <source>A blue field with a round seal in the middle over a red ribbon with gold lettering.</source>
        <translation>Kék mező, középen kerek pecsét egy aranyfeliratos piros szalag fölött.</translation>
    </message>
    <message>
        <source>A white field with a bald eagle on a rock holding a shield and a ribbon in its beak, lettering below.</source>
        <translation>Fehér mező fehérfejű rétisassal egy sziklán, amely pajzsot tart, csőrében szalaggal, alatta felirat.</translation>
    </message>
    <message>
        <source>A blue field with a gold torch sending out rays, in a ring of gold stars, a larger star above.</source>
        <translation>Kék mező sugarakat szóró arany fáklyával, arany csillagok körében, fölötte egy nagyobb csillag.</translation>
    </message>
    <message>
        <source>Blue, white and red upright bands; on the white, a bald eagle carrying a long ribbon, red lettering below.</source>
        <translation>Kék, fehér és piros függőleges sáv; a fehéren fehérfejű rétisas hosszú szalaggal, alatta piros felirat.</translation>
    </message>
    <message>
        <source>A blue field with a sunflower above a round seal of a prairie at sunrise, gold lettering below.</source>
        <translation>Kék mező napraforgóval egy kerek pecsét fölött, amelyen préri látszik napkeltekor, alatta arany felirat.</translation>
    </message>
    <message>
        <source>A navy blue field with a round seal of two men shaking hands, in a ring of lettering, goldenrod below.</source>
        <translation>Sötétkék mező kerek pecséttel, rajta két kezet fogó férfi, felirat körében, alatta aranyvesszővel.</translation>
    </message>
    <message>
        <source>A blue field with a white pelican feeding three young in their nest, over a ribbon with lettering.</source>
        <translation>Kék mező fehér pelikánnal, amely három fiókáját eteti a fészekben, alatta feliratos szalag.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a farmer and a sailor beside a shield with a pine tree and a moose, a star above.</source>
        <translation>Kék mező címerrel: egy földműves és egy tengerész egy pajzs mellett, a pajzson fenyő és jávorszarvas, fölötte csillag.</translation>
    </message>
    <message>
        <source>Four quarters in two patterns: black and gold bars crossed by a band, and red and white with crosses.</source>
        <translation>Négy negyed két mintával: fekete és arany cölöpök egy harántpólyával, valamint piros és fehér keresztekkel.</translation>
    </message>
    <message>
        <source>A white field with a blue shield: a Native American with a bow and arrow, and a star; an arm with a sword above.</source>
        <translation>Fehér mező kék pajzzsal: egy amerikai őslakos íjjal és nyíllal, valamint egy csillag; fölötte kardot tartó kar.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: an elk and a moose holding a shield with a man by a lake at sunrise, an eagle above.</source>
        <translation>Kék mező címerrel: egy vapiti és egy jávorszarvas tart egy pajzsot, rajta egy férfi egy tó partján napkeltekor, fölötte sas.</translation>
    </message>
    <message>
        <source>A blue field with a white disc holding a seal of a farmer ploughing and a rider, in a ring of flowers and stars.</source>
        <translation>Kék mező fehér koronggal, benne pecsét egy szántó földművessel és egy lovassal, virágok és csillagok koszorújában.</translation>
    </message>
    <message>
        <source>A blue band between red stripes, with a white magnolia blossom in a ring of white stars and one gold star, lettering below.</source>
        <translation>Kék sáv piros sávok között, fehér magnóliavirággal fehér csillagok körében és egy arany csillaggal, alatta felirat.</translation>
    </message>
    <message>
        <source>Red, white and blue stripes with a coat of arms in a blue ring of white stars in the middle.</source>
        <translation>Piros, fehér és kék sáv, középen címer fehér csillagos kék gyűrűben.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of mountains, a river with falls, a plough and a shovel, gold lettering above.</source>
        <translation>Kék mező kerek pecséttel: hegyek, folyó vízesésekkel, eke és lapát, fölötte arany felirat.</translation>
    </message>
    <message>
        <source>A blue field with a gold and silver seal: a blacksmith, a cabin, a steamboat and a train before mountains.</source>
        <translation>Kék mező arany és ezüst pecséttel: kovács, kunyhó, gőzhajó és vonat hegyek előtt.</translation>
    </message>
    <message>
        <source>A cobalt blue field with a silver star between two sprays of sagebrush at the top left, under a gold ribbon with lettering.</source>
        <translation>Kobaltkék mező ezüst csillaggal két ürömág között bal fent, egy aranyszínű feliratos szalag alatt.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of a sailing ship, in a wreath of laurel leaves and nine stars.</source>
        <translation>Kék mező kerek pecséttel, rajta vitorlás hajó, babérlevelek és kilenc csillag koszorújában.</translation>
    </message>
    <message>
        <source>A pale yellow field with a coat of arms: two women beside a blue shield with three ploughs, a horse's head above.</source>
        <translation>Halványsárga mező címerrel: két nő egy kék pajzs mellett, a pajzson három eke, fölötte lófej.</translation>
    </message>
    <message>
        <source>A yellow field with a red sun symbol in the middle: a circle with four groups of four rays.</source>
        <translation>Sárga mező, középen piros napjellel: egy kör négy, egyenként négysugaras csoporttal.</translation>
    </message>
    <message>
        <source>A dark blue field with a coat of arms: two women beside a shield with a sun rising over mountains and a river, an eagle above.</source>
        <translation>Sötétkék mező címerrel: két nő egy pajzs mellett, a pajzson hegyek és folyó fölött kelő nap, fölötte sas.</translation>
    </message>
    <message>
        <source>A blue upright band with a white star between two gold letters and two dates; red over white to its right.</source>
        <translation>Kék függőleges sáv fehér csillaggal két arany betű között és két dátummal; tőle jobbra piros a fehér fölött.</translation>
    </message>
    <message>
        <source>A blue field with a bald eagle holding an olive branch and arrows, a striped shield on its breast, a red ribbon below.</source>
        <translation>Kék mező fehérfejű rétisassal, amely olajágat és nyilakat tart, mellén csíkos pajzzsal, alatta piros szalaggal.</translation>
    </message>
    <message>
        <source>A swallow-tailed pennant of red and white stripes, with a blue triangle of white stars around a white ring and a red disc.</source>
        <translation>Fecskefarkú lobogó piros és fehér sávokkal, kék háromszöggel, benne fehér csillagok egy fehér gyűrű és egy piros korong körül.</translation>
    </message>
    <message>
        <source>A sky blue field with a buffalo hide shield hung with eagle feathers, a peace pipe and an olive branch across it, white lettering below.</source>
        <translation>Égszínkék mező bivalybőr pajzzsal, rajta sastollak, keresztben békepipa és olajág, alatta fehér felirat.</translation>
    </message>
    <message>
        <source>A navy blue field with a gold shield under an eagle, gold lettering above and a year below.</source>
        <translation>Sötétkék mező arany pajzzsal egy sas alatt, fölötte arany felirat, alatta évszám.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: two black horses beside a shield with a ship, a plough and sheaves of wheat, an eagle above.</source>
        <translation>Kék mező címerrel: két fekete ló egy pajzs mellett, a pajzson hajó, eke és búzakévék, fölötte sas.</translation>
    </message>
    <message>
        <source>A white field with a gold anchor in a ring of thirteen gold stars, a blue ribbon with lettering below.</source>
        <translation>Fehér mező arany horgonnyal tizenhárom arany csillag körében, alatta kék feliratos szalag.</translation>
    </message>
    <message>
        <source>An indigo blue field with a white palmetto tree in the middle and a white crescent at the top left.</source>
        <translation>Indigókék mező, középen fehér pálmettópálmával, bal fent fehér holdsarlóval.</translation>
    </message>
    <message>
        <source>A sky blue field with a round seal in a gold sunburst, gold lettering around it.</source>
        <translation>Égszínkék mező kerek pecséttel arany sugárkoszorúban, körülötte arany felirat.</translation>
    </message>
    <message>
        <source>A red field with a blue circle edged in white holding three white stars, and a narrow blue band at the end.</source>
        <translation>Piros mező fehér szegélyű kék körrel, benne három fehér csillag, a szélén keskeny kék sávval.</translation>
    </message>
    <message>
        <source>A blue upright band with one white star; white over red to its right.</source>
        <translation>Kék függőleges sáv egy fehér csillaggal; tőle jobbra fehér a piros fölött.</translation>
    </message>
    <message>
        <source>A navy blue field with a seal in a gold ring: a bald eagle over a beehive between two flags.</source>
        <translation>Sötétkék mező pecséttel egy arany gyűrűben: fehérfejű rétisas egy méhkas fölött két zászló között.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a pine tree, a cow and sheaves of wheat before green mountains, a deer's head above.</source>
        <translation>Kék mező címerrel: fenyő, tehén és búzakévék zöld hegyek előtt, fölötte szarvasfej.</translation>
    </message>
    <message>
        <source>A deep blue field with a seal in a white circle: a woman warrior standing over a fallen tyrant.</source>
        <translation>Mélykék mező pecséttel egy fehér körben: egy harcos nő áll egy legyőzött zsarnok fölött.</translation>
    </message>
    <message>
        <source>A dark green field with a round seal holding a man's portrait in a ring of gold lettering.</source>
        <translation>Sötétzöld mező kerek pecséttel, rajta egy férfi arcképe arany felirat körében.</translation>
    </message>
    <message>
        <source>A white field with a blue border; a coat of arms with a farmer and a miner beside a rock, in a wreath of rhododendron.</source>
        <translation>Fehér mező kék szegéllyel; címer egy földművessel és egy bányásszal egy szikla mellett, rododendronkoszorúban.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a sailor and a miner beside a shield, a badger above; white lettering above and a year below.</source>
        <translation>Kék mező címerrel: egy tengerész és egy bányász egy pajzs mellett, fölötte borz; fent fehér felirat, lent évszám.</translation>
    </message>
    <message>
        <source>A blue field in a white and a red border, with a white bison carrying a seal.</source>
        <translation>Kék mező fehér és piros szegélyben, fehér bölénnyel, amely pecsétet visel.</translation>
    </message>
</context>
</TS>
