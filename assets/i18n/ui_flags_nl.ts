<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>flags</name>
    <message>
        <source>A white field with a red diagonal cross.</source>
        <translation>Een wit veld met een rood diagonaal kruis.</translation>
    </message>
    <message>
        <source>A dark blue field with eight gold stars: the Big Dipper and the North Star.</source>
        <translation>Een donkerblauw veld met acht gouden sterren: de Grote Beer en de Poolster.</translation>
    </message>
    <message>
        <source>Red and yellow rays over a blue lower half, with a copper star in the middle.</source>
        <translation>Rode en gele stralen boven een blauwe onderste helft, met een koperkleurige ster in het midden.</translation>
    </message>
    <message>
        <source>A red field with a white diamond in a blue border of white stars; a word and four blue stars in the diamond.</source>
        <translation>Een rood veld met een witte ruit in een blauwe rand met witte sterren; in de ruit een woord en vier blauwe sterren.</translation>
    </message>
    <message>
        <source>A white field with a brown grizzly bear on grass, a red star at the top left, lettering under the bear and a red stripe along the bottom.</source>
        <translation>Een wit veld met een bruine grizzlybeer op gras, een rode ster linksboven, letters onder de beer en een rode streep onderaan.</translation>
    </message>
    <message>
        <source>Blue, white and blue stripes with a red ring, open to the right, around a gold disc.</source>
        <translation>Blauwe, witte en blauwe banen met een rode ring, open naar rechts, rond een gouden schijf.</translation>
    </message>
    <message>
        <source>A blue field with a white shield holding three grapevines, over a ribbon with lettering.</source>
        <translation>Een blauw veld met een wit schild met drie wijnstokken, boven een lint met letters.</translation>
    </message>
    <message>
        <source>A grey-blue field with a pale yellow diamond holding a coat of arms with a farmer and a soldier, a date below.</source>
        <translation>Een grijsblauw veld met een lichtgele ruit met een wapen met een boer en een soldaat, en daaronder een datum.</translation>
    </message>
    <message>
        <source>A white field with a red diagonal cross and a round seal in the middle.</source>
        <translation>Een wit veld met een rood diagonaal kruis en een rond zegel in het midden.</translation>
    </message>
    <message>
        <source>Red, white and red stripes with a blue square at the top left: a gold arch on three pillars in a ring of white stars.</source>
        <translation>Rode, witte en rode banen met een blauw vierkant linksboven: een gouden boog op drie zuilen in een kring van witte sterren.</translation>
    </message>
    <message>
        <source>Eight white, red and blue stripes with the flag of the United Kingdom in the top left corner.</source>
        <translation>Acht witte, rode en blauwe banen met de vlag van het Verenigd Koninkrijk in de linkerbovenhoek.</translation>
    </message>
    <message>
        <source>A blue field with a round seal in the middle over a red ribbon with gold lettering.</source>
        <translation>Een blauw veld met een rond zegel in het midden boven een rood lint met gouden letters.</translation>
    </message>
    <message>
        <source>A white field with a bald eagle on a rock holding a shield and a ribbon in its beak, lettering below.</source>
        <translation>Een wit veld met een Amerikaanse zeearend op een rots die een schild vasthoudt en een lint in zijn snavel draagt, met letters eronder.</translation>
    </message>
    <message>
        <source>A blue field with a gold torch sending out rays, in a ring of gold stars, a larger star above.</source>
        <translation>Een blauw veld met een gouden fakkel die stralen uitzendt, in een kring van gouden sterren, met een grotere ster erboven.</translation>
    </message>
    <message>
        <source>Blue, white and red upright bands; on the white, a bald eagle carrying a long ribbon, red lettering below.</source>
        <translation>Blauwe, witte en rode staande banen; op het wit een Amerikaanse zeearend met een lang lint en daaronder rode letters.</translation>
    </message>
    <message>
        <source>A blue field with a sunflower above a round seal of a prairie at sunrise, gold lettering below.</source>
        <translation>Een blauw veld met een zonnebloem boven een rond zegel met een prairie bij zonsopgang, met gouden letters eronder.</translation>
    </message>
    <message>
        <source>A navy blue field with a round seal of two men shaking hands, in a ring of lettering, goldenrod below.</source>
        <translation>Een marineblauw veld met een rond zegel van twee mannen die elkaar de hand schudden, in een ring van letters, met guldenroede eronder.</translation>
    </message>
    <message>
        <source>A blue field with a white pelican feeding three young in their nest, over a ribbon with lettering.</source>
        <translation>Een blauw veld met een witte pelikaan die drie jongen in hun nest voedt, boven een lint met letters.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a farmer and a sailor beside a shield with a pine tree and a moose, a star above.</source>
        <translation>Een blauw veld met een wapen: een boer en een zeeman naast een schild met een den en een eland, met een ster erboven.</translation>
    </message>
    <message>
        <source>Four quarters in two patterns: black and gold bars crossed by a band, and red and white with crosses.</source>
        <translation>Vier kwartieren in twee patronen: zwarte en gouden palen doorkruist door een schuinbalk, en rood en wit met kruisen.</translation>
    </message>
    <message>
        <source>A white field with a blue shield: a Native American with a bow and arrow, and a star; an arm with a sword above.</source>
        <translation>Een wit veld met een blauw schild: een inheemse Amerikaan met pijl en boog, en een ster; erboven een arm met een zwaard.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: an elk and a moose holding a shield with a man by a lake at sunrise, an eagle above.</source>
        <translation>Een blauw veld met een wapen: een wapiti en een eland houden een schild met een man bij een meer bij zonsopgang, met een adelaar erboven.</translation>
    </message>
    <message>
        <source>A blue field with a white disc holding a seal of a farmer ploughing and a rider, in a ring of flowers and stars.</source>
        <translation>Een blauw veld met een witte schijf met een zegel van een ploegende boer en een ruiter, in een krans van bloemen en sterren.</translation>
    </message>
    <message>
        <source>A blue band between red stripes, with a white magnolia blossom in a ring of white stars and one gold star, lettering below.</source>
        <translation>Een blauwe baan tussen rode banen, met een witte magnoliabloesem in een kring van witte sterren en één gouden ster, met letters eronder.</translation>
    </message>
    <message>
        <source>Red, white and blue stripes with a coat of arms in a blue ring of white stars in the middle.</source>
        <translation>Rode, witte en blauwe banen met een wapen in een blauwe ring van witte sterren in het midden.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of mountains, a river with falls, a plough and a shovel, gold lettering above.</source>
        <translation>Een blauw veld met een rond zegel van bergen, een rivier met watervallen, een ploeg en een schop, met gouden letters erboven.</translation>
    </message>
    <message>
        <source>A blue field with a gold and silver seal: a blacksmith, a cabin, a steamboat and a train before mountains.</source>
        <translation>Een blauw veld met een gouden en zilveren zegel: een smid, een hut, een stoomboot en een trein voor bergen.</translation>
    </message>
    <message>
        <source>A cobalt blue field with a silver star between two sprays of sagebrush at the top left, under a gold ribbon with lettering.</source>
        <translation>Een kobaltblauw veld met een zilveren ster tussen twee takjes alsem linksboven, onder een gouden lint met letters.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of a sailing ship, in a wreath of laurel leaves and nine stars.</source>
        <translation>Een blauw veld met een rond zegel van een zeilschip, in een krans van laurierbladeren en negen sterren.</translation>
    </message>
    <message>
        <source>A pale yellow field with a coat of arms: two women beside a blue shield with three ploughs, a horse's head above.</source>
        <translation>Een lichtgeel veld met een wapen: twee vrouwen naast een blauw schild met drie ploegen, met een paardenhoofd erboven.</translation>
    </message>
    <message>
        <source>A yellow field with a red sun symbol in the middle: a circle with four groups of four rays.</source>
        <translation>Een geel veld met een rood zonnesymbool in het midden: een cirkel met vier groepen van vier stralen.</translation>
    </message>
    <message>
        <source>A dark blue field with a coat of arms: two women beside a shield with a sun rising over mountains and a river, an eagle above.</source>
        <translation>Een donkerblauw veld met een wapen: twee vrouwen naast een schild met een zon die opkomt boven bergen en een rivier, met een adelaar erboven.</translation>
    </message>
    <message>
        <source>A blue upright band with a white star between two gold letters and two dates; red over white to its right.</source>
        <translation>Een blauwe staande baan met een witte ster tussen twee gouden letters en twee data; rechts daarvan rood boven wit.</translation>
    </message>
    <message>
        <source>A blue field with a bald eagle holding an olive branch and arrows, a striped shield on its breast, a red ribbon below.</source>
        <translation>Een blauw veld met een Amerikaanse zeearend die een olijftak en pijlen vasthoudt, een gestreept schild op de borst en een rood lint eronder.</translation>
    </message>
    <message>
        <source>A swallow-tailed pennant of red and white stripes, with a blue triangle of white stars around a white ring and a red disc.</source>
        <translation>Een zwaluwstaartwimpel van rode en witte banen, met een blauwe driehoek van witte sterren rond een witte ring en een rode schijf.</translation>
    </message>
    <message>
        <source>A sky blue field with a buffalo hide shield hung with eagle feathers, a peace pipe and an olive branch across it, white lettering below.</source>
        <translation>Een hemelsblauw veld met een schild van buffelhuid behangen met adelaarsveren, met een vredespijp en een olijftak erover en witte letters eronder.</translation>
    </message>
    <message>
        <source>A navy blue field with a gold shield under an eagle, gold lettering above and a year below.</source>
        <translation>Een marineblauw veld met een gouden schild onder een adelaar, gouden letters erboven en een jaartal eronder.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: two black horses beside a shield with a ship, a plough and sheaves of wheat, an eagle above.</source>
        <translation>Een blauw veld met een wapen: twee zwarte paarden naast een schild met een schip, een ploeg en korenschoven, met een adelaar erboven.</translation>
    </message>
    <message>
        <source>A white field with a gold anchor in a ring of thirteen gold stars, a blue ribbon with lettering below.</source>
        <translation>Een wit veld met een gouden anker in een kring van dertien gouden sterren, met een blauw lint met letters eronder.</translation>
    </message>
    <message>
        <source>An indigo blue field with a white palmetto tree in the middle and a white crescent at the top left.</source>
        <translation>Een indigoblauw veld met een witte palmettopalm in het midden en een witte maansikkel linksboven.</translation>
    </message>
    <message>
        <source>A sky blue field with a round seal in a gold sunburst, gold lettering around it.</source>
        <translation>Een hemelsblauw veld met een rond zegel in een gouden stralenkrans, met gouden letters eromheen.</translation>
    </message>
    <message>
        <source>A red field with a blue circle edged in white holding three white stars, and a narrow blue band at the end.</source>
        <translation>Een rood veld met een wit omrande blauwe cirkel met drie witte sterren, en een smalle blauwe baan aan het uiteinde.</translation>
    </message>
    <message>
        <source>A blue upright band with one white star; white over red to its right.</source>
        <translation>Een blauwe staande baan met één witte ster; rechts daarvan wit boven rood.</translation>
    </message>
    <message>
        <source>A navy blue field with a seal in a gold ring: a bald eagle over a beehive between two flags.</source>
        <translation>Een marineblauw veld met een zegel in een gouden ring: een Amerikaanse zeearend boven een bijenkorf tussen twee vlaggen.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a pine tree, a cow and sheaves of wheat before green mountains, a deer's head above.</source>
        <translation>Een blauw veld met een wapen: een den, een koe en korenschoven voor groene bergen, met een hertenkop erboven.</translation>
    </message>
    <message>
        <source>A deep blue field with a seal in a white circle: a woman warrior standing over a fallen tyrant.</source>
        <translation>Een diepblauw veld met een zegel in een witte cirkel: een krijgsvrouw die boven een gevallen tiran staat.</translation>
    </message>
    <message>
        <source>A dark green field with a round seal holding a man's portrait in a ring of gold lettering.</source>
        <translation>Een donkergroen veld met een rond zegel met het portret van een man in een ring van gouden letters.</translation>
    </message>
    <message>
        <source>A white field with a blue border; a coat of arms with a farmer and a miner beside a rock, in a wreath of rhododendron.</source>
        <translation>Een wit veld met een blauwe rand; een wapen met een boer en een mijnwerker naast een rots, in een krans van rododendron.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a sailor and a miner beside a shield, a badger above; white lettering above and a year below.</source>
        <translation>Een blauw veld met een wapen: een zeeman en een mijnwerker naast een schild, met een das erboven; witte letters boven en een jaartal onder.</translation>
    </message>
    <message>
        <source>A blue field in a white and a red border, with a white bison carrying a seal.</source>
        <translation>Een blauw veld in een witte en een rode rand, met een witte bizon die een zegel draagt.</translation>
    </message>
</context>
</TS>
