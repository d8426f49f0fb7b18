<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>flags</name>
    <message>
        <source>A white field with a red diagonal cross.</source>
        <translation>Et hvidt felt med et rødt skråkors.</translation>
    </message>
    <message>
        <source>A dark blue field with eight gold stars: the Big Dipper and the North Star.</source>
        <translation>Et mørkeblåt felt med otte guldstjerner: Karlsvognen og Nordstjernen.</translation>
    </message>
    <message>
        <source>Red and yellow rays over a blue lower half, with a copper star in the middle.</source>
        <translation>Røde og gule stråler over en blå nederste halvdel med en kobberfarvet stjerne i midten.</translation>
    </message>
    <message>
        <source>A red field with a white diamond in a blue border of white stars; a word and four blue stars in the diamond.</source>
        <translation>Et rødt felt med en hvid rombe i en blå kant med hvide stjerner; i romben et ord og fire blå stjerner.</translation>
    </message>
    <message>
        <source>A white field with a brown grizzly bear on grass, a red star at the top left, lettering under the bear and a red stripe along the bottom.</source>
        <translation>Et hvidt felt med en brun grizzlybjørn på græs, en rød stjerne øverst til venstre, skrift under bjørnen og en rød stribe forneden.</translation>
    </message>
    <message>
        <source>Blue, white and blue stripes with a red ring, open to the right, around a gold disc.</source>
        <translation>Blå, hvide og blå striber med en rød ring, åben mod højre, om en gylden skive.</translation>
    </message>
    <message>
        <source>A blue field with a white shield holding three grapevines, over a ribbon with lettering.</source>
        <translation>Et blåt felt med et hvidt skjold med tre vinstokke over et bånd med skrift.</translation>
    </message>
    <message>
        <source>A grey-blue field with a pale yellow diamond holding a coat of arms with a farmer and a soldier, a date below.</source>
        <translation>Et gråblåt felt med en lysegul rombe med et våbenskjold med en bonde og en soldat og en dato nedenunder.</translation>
    </message>
    <message>
        <source>A white field with a red diagonal cross and a round seal in the middle.</source>
        <translation>Et hvidt felt med et rødt skråkors og et rundt segl i midten.</translation>
    </message>
    <message>
        <source>Red, white and red stripes with a blue square at the top left: a gold arch on three pillars in a ring of white stars.</source>
        <translation>Røde, hvide og røde striber med et blåt kvadrat øverst til venstre: en gylden bue på tre søjler i en ring af hvide stjerner.</translation>
    </message>
    <message>
        <source>Eight white, red and blue stripes with the flag of the United Kingdom in the top left corner.</source>
        <translation>Otte hvide, røde og blå striber med Storbritanniens flag i øverste venstre hjørne.</translation>
    </message>
    <message>
        <source>A blue field with a round seal in the middle over a red ribbon with gold lettering.</source>
        <translation>Et blåt felt med et rundt segl i midten over et rødt bånd med guldskrift.</translation>
    </message>
    <message>
        <source>A white field with a bald eagle on a rock holding a shield and a ribbon in its beak, lettering below.</source>
        <translation>Et hvidt felt med en hvidhovedet havørn på en klippe, der holder et skjold og et bånd i næbbet, med skrift nedenunder.</translation>
    </message>
    <message>
        <source>A blue field with a gold torch sending out rays, in a ring of gold stars, a larger star above.</source>
        <translation>Et blåt felt med en gylden fakkel, der udsender stråler, i en ring af guldstjerner med en større stjerne over.</translation>
    </message>
    <message>
        <source>Blue, white and red upright bands; on the white, a bald eagle carrying a long ribbon, red lettering below.</source>
        <translation>Blå, hvide og røde lodrette felter; på det hvide en hvidhovedet havørn med et langt bånd og rød skrift nedenunder.</translation>
    </message>
    <message>
        <source>A blue field with a sunflower above a round seal of a prairie at sunrise, gold lettering below.</source>
        <translation>Et blåt felt med en solsikke over et rundt segl med en prærie ved solopgang og guldskrift nedenunder.</translation>
    </message>
    <message>
        <source>A navy blue field with a round seal of two men shaking hands, in a ring of lettering, goldenrod below.</source>
        <translation>Et marineblåt felt med et rundt segl med to mænd, der giver hånd, i en ring af skrift med gyldenris nedenunder.</translation>
    </message>
    <message>
        <source>A blue field with a white pelican feeding three young in their nest, over a ribbon with lettering.</source>
        <translation>Et blåt felt med en hvid pelikan, der fodrer tre unger i reden, over et bånd med skrift.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a farmer and a sailor beside a shield with a pine tree and a moose, a star above.</source>
        <translation>Et blåt felt med et våbenskjold: en bonde og en sømand ved et skjold med et fyrretræ og en elg, med en stjerne over.</translation>
    </message>
    <message>
        <source>Four quarters in two patterns: black and gold bars crossed by a band, and red and white with crosses.</source>
        <translation>Fire felter i to mønstre: sorte og gyldne pæle krydset af et skråbånd, og rødt og hvidt med kors.</translation>
    </message>
    <message>
        <source>A white field with a blue shield: a Native American with a bow and arrow, and a star; an arm with a sword above.</source>
        <translation>Et hvidt felt med et blåt skjold: en indfødt amerikaner med bue og pil og en stjerne; over det en arm med et sværd.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: an elk and a moose holding a shield with a man by a lake at sunrise, an eagle above.</source>
        <translation>Et blåt felt med et våbenskjold: en wapiti og en elg holder et skjold med en mand ved en sø ved solopgang, med en ørn over.</translation>
    </message>
    <message>
        <source>A blue field with a white disc holding a seal of a farmer ploughing and a rider, in a ring of flowers and stars.</source>
        <translation>Et blåt felt med en hvid skive med et segl med en pløjende bonde og en rytter i en krans af blomster og stjerner.</translation>
    </message>
    <message>
        <source>A blue band between red stripes, with a white magnolia blossom in a ring of white stars and one gold star, lettering below.</source>
        <translation>En blå stribe mellem røde striber med en hvid magnolieblomst i en ring af hvide stjerner og én guldstjerne, med skrift nedenunder.</translation>
    </message>
    <message>
        <source>Red, white and blue stripes with a coat of arms in a blue ring of white stars in the middle.</source>
        <translation>Røde, hvide og blå striber med et våbenskjold i en blå ring af hvide stjerner i midten.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of mountains, a river with falls, a plough and a shovel, gold lettering above.</source>
        <translation>Et blåt felt med et rundt segl med bjerge, en flod med vandfald, en plov og en skovl, med guldskrift over.</translation>
    </message>
    <message>
        <source>A blue field with a gold and silver seal: a blacksmith, a cabin, a steamboat and a train before mountains.</source>
        <translation>Et blåt felt med et segl i guld og sølv: en smed, en hytte, en damper og et tog foran bjerge.</translation>
    </message>
    <message>
        <source>A cobalt blue field with a silver star between two sprays of sagebrush at the top left, under a gold ribbon with lettering.</source>
        <translation>Et koboltblåt felt med en sølvstjerne mellem to kviste af bynke øverst til venstre under et gyldent bånd med skrift.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of a sailing ship, in a wreath of laurel leaves and nine stars.</source>
        <translation>Et blåt felt med et rundt segl med et sejlskib i en krans af laurbærblade og ni stjerner.</translation>
    </message>
    <message>
        <source>A pale yellow field with a coat of arms: two women beside a blue shield with three ploughs, a horse's head above.</source>
        <translation>Et lysegult felt med et våbenskjold: to kvinder ved et blåt skjold med tre plove, med et hestehoved over.</translation>
    </message>
    <message>
        <source>A yellow field with a red sun symbol in the middle: a circle with four groups of four rays.</source>
        <translation>Et gult felt med et rødt solsymbol i midten: en cirkel med fire grupper af fire stråler.</translation>
    </message>
    <message>
        <source>A dark blue field with a coat of arms: two women beside a shield with a sun rising over mountains and a river, an eagle above.</source>
        <translation>Et mørkeblåt felt med et våbenskjold: to kvinder ved et skjold med en sol, der står op over bjerge og en flod, med en ørn over.</translation>
    </message>
    <message>
        <source>A blue upright band with a white star between two gold letters and two dates; red over white to its right.</source>
        <translation>En blå lodret stribe med en hvid stjerne mellem to gyldne bogstaver og to datoer; rødt over hvidt til højre for den.</translation>
    </message>
    <message>
        <source>A blue field with a bald eagle holding an olive branch and arrows, a striped shield on its breast, a red ribbon below.</source>
        <translation>Et blåt felt med en hvidhovedet havørn, der holder en olivengren og pile, med et stribet skjold på brystet og et rødt bånd nedenunder.</translation>
    </message>
    <message>
        <source>A swallow-tailed pennant of red and white stripes, with a blue triangle of white stars around a white ring and a red disc.</source>
        <translation>En kløftet vimpel med røde og hvide striber og en blå trekant med hvide stjerner om en hvid ring og en rød skive.</translation>
    </message>
    <message>
        <source>A sky blue field with a buffalo hide shield hung with eagle feathers, a peace pipe and an olive branch across it, white lettering below.</source>
        <translation>Et himmelblåt felt med et skjold af bøffelskind behængt med ørnefjer, med en fredspibe og en olivengren på tværs og hvid skrift nedenunder.</translation>
    </message>
    <message>
        <source>A navy blue field with a gold shield under an eagle, gold lettering above and a year below.</source>
        <translation>Et marineblåt felt med et gyldent skjold under en ørn, guldskrift over og et årstal nedenunder.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: two black horses beside a shield with a ship, a plough and sheaves of wheat, an eagle above.</source>
        <translation>Et blåt felt med et våbenskjold: to sorte heste ved et skjold med et skib, en plov og hvedeneg, med en ørn over.</translation>
    </message>
    <message>
        <source>A white field with a gold anchor in a ring of thirteen gold stars, a blue ribbon with lettering below.</source>
        <translation>Et hvidt felt med et gyldent anker i en ring af tretten guldstjerner og et blåt bånd med skrift nedenunder.</translation>
    </message>
    <message>
        <source>An indigo blue field with a white palmetto tree in the middle and a white crescent at the top left.</source>
        <translation>Et indigoblåt felt med en hvid palmettopalme i midten og en hvid halvmåne øverst til venstre.</translation>
    </message>
    <message>
        <source>A sky blue field with a round seal in a gold sunburst, gold lettering around it.</source>
        <translation>Et himmelblåt felt med et rundt segl i en gylden strålekrans omgivet af guldskrift.</translation>
    </message>
    <message>
        <source>A red field with a blue circle edged in white holding three white stars, and a narrow blue band at the end.</source>
        <translation>Et rødt felt med en hvidkantet blå cirkel med tre hvide stjerner og en smal blå stribe yderst.</translation>
    </message>
    <message>
        <source>A blue upright band with one white star; white over red to its right.</source>
        <translation>En blå lodret stribe med én hvid stjerne; hvidt over rødt til højre for den.</translation>
    </message>
    <message>
        <source>A navy blue field with a seal in a gold ring: a bald eagle over a beehive between two flags.</source>
        <translation>Et marineblåt felt med et segl i en gylden ring: en hvidhovedet havørn over en bikube mellem to flag.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a pine tree, a cow and sheaves of wheat before green mountains, a deer's head above.</source>
        <translation>Et blåt felt med et våbenskjold: et fyrretræ, en ko og hvedeneg foran grønne bjerge, med et hjortehoved over.</translation>
    </message>
    <message>
        <source>A deep blue field with a seal in a white circle: a woman warrior standing over a fallen tyrant.</source>
        <translation>Et dybblåt felt med et segl i en hvid cirkel: en krigerkvinde, der står over en faldet tyran.</translation>
    </message>
    <message>
        <source>A dark green field with a round seal holding a man's portrait in a ring of gold lettering.</source>
        <translation>Et mørkegrønt felt med et rundt segl med et portræt af en mand i en ring af guldskrift.</translation>
    </message>
    <message>
        <source>A white field with a blue border; a coat of arms with a farmer and a miner beside a rock, in a wreath of rhododendron.</source>
        <translation>Et hvidt felt med en blå kant; et våbenskjold med en bonde og en minearbejder ved en klippe i en krans af rododendron.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a sailor and a miner beside a shield, a badger above; white lettering above and a year below.</source>
        <translation>Et blåt felt med et våbenskjold: en sømand og en minearbejder ved et skjold med en grævling over; hvid skrift øverst og et årstal nederst.</translation>
    </message>
    <message>
        <source>A blue field in a white and a red border, with a white bison carrying a seal.</source>
        <translation>Et blåt felt i en hvid og en rød kant med en hvid bison, der bærer et segl.</translation>
    </message>
</context>
</TS>
