<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="en">
<context>
    <name>flags</name>
    <message>
        <source>A white field with a red diagonal cross.</source>
        <translation>Eit kvitt felt med eit raudt skråkross.</translation>
    </message>
    <message>
        <source>A dark blue field with eight gold stars: the Big Dipper and the North Star.</source>
        <translation>Eit mørkeblått felt med åtte gullstjerner: Karlsvogna og Nordstjerna.</translation>
    </message>
    <message>
        <source>Red and yellow rays over a blue lower half, with a copper star in the middle.</source>
        <translation>Raude og gule strålar over ei blå nedre halvdel, med ei koparfarga stjerne i midten.</translation>
    </message>
    <message>
        <source>A red field with a white diamond in a blue border of white stars; a word and four blue stars in the diamond.</source>
        <translation>Eit raudt felt med ein kvit rombe i ein blå kant med kvite stjerner; i romben eit ord og fire blå stjerner.</translation>
    </message>
    <message>
        <source>A white field with a brown grizzly bear on grass, a red star at the top left, lettering under the bear and a red stripe along the bottom.</source>
        <translation>Eit kvitt felt med ein brun grizzlybjørn på gras, ei raud stjerne oppe til venstre, skrift under bjørnen og ei raud stripe nedst.</translation>
    </message>
    <message>
        <source>Blue, white and blue stripes with a red ring, open to the right, around a gold disc.</source>
        <translation>Blå, kvite og blå striper med ein raud ring, open mot høgre, rundt ei gyllen skive.</translation>
    </message>
    <message>
        <source>A blue field with a white shield holding three grapevines, over a ribbon with lettering.</source>
        <translation>Eit blått felt med eit kvitt skjold med tre vinranker, over eit band med skrift.</translation>
    </message>
    <message>
        <source>A grey-blue field with a pale yellow diamond holding a coat of arms with a farmer and a soldier, a date below.</source>
        <translation>Eit gråblått felt med ein lysegul rombe med eit våpen med ein bonde og ein soldat, og ein dato under.</translation>
    </message>
    <message>
        <source>A white field with a red diagonal cross and a round seal in the middle.</source>
        <translation>Eit kvitt felt med eit raudt skråkross og eit rundt segl i midten.</translation>
    </message>
    <message>
        <source>Red, white and red stripes with a blue square at the top left: a gold arch on three pillars in a ring of white stars.</source>
        <translation>Raude, kvite og raude striper med eit blått kvadrat oppe til venstre: ein gyllen boge på tre søyler i ein ring av kvite stjerner.</translation>
    </message>
    <message>
        <source>Eight white, red and blue stripes with the flag of the United Kingdom in the top left corner.</source>
        <translation>Åtte kvite, raude og blå striper med flagget til Storbritannia i øvre venstre hjørne.</translation>
    </message>
    <message>
        <source>A blue field with a round seal in the middle over a red ribbon with gold lettering.</source>
        <translation>Eit blått felt med eit rundt segl i midten over eit raudt band med gullskrift.</translation>
    </message>
    <message>
        <source>A white field with a bald eagle on a rock holding a shield and a ribbon in its beak, lettering below.</source>
        <translation>Eit kvitt felt med ein kvithovudørn på ein stein som held eit skjold og eit band i nebbet, med skrift under.</translation>
    </message>
    <message>
        <source>A blue field with a gold torch sending out rays, in a ring of gold stars, a larger star above.</source>
        <translation>Eit blått felt med ein gyllen fakkel som sender ut strålar, i ein ring av gullstjerner, med ei større stjerne over.</translation>
    </message>
    <message>
        <source>Blue, white and red upright bands; on the white, a bald eagle carrying a long ribbon, red lettering below.</source>
        <translation>Blå, kvite og raude loddrette felt; på det kvite ein kvithovudørn med eit langt band og raud skrift under.</translation>
    </message>
    <message>
        <source>A blue field with a sunflower above a round seal of a prairie at sunrise, gold lettering below.</source>
        <translation>Eit blått felt med ei solsikke over eit rundt segl med ei prærie ved soloppgang, og gullskrift under.</translation>
    </message>
    <message>
        <source>A navy blue field with a round seal of two men shaking hands, in a ring of lettering, goldenrod below.</source>
        <translation>Eit marineblått felt med eit rundt segl med to menn som handhelsar, i ein ring av skrift, med gullris under.</translation>
    </message>
    <message>
        <source>A blue field with a white pelican feeding three young in their nest, over a ribbon with lettering.</source>
        <translation>Eit blått felt med ein kvit pelikan som fôrar tre ungar i reiret, over eit band med skrift.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a farmer and a sailor beside a shield with a pine tree and a moose, a star above.</source>
        <translation>Eit blått felt med eit våpen: ein bonde og ein sjømann ved eit skjold med ei furu og ein elg, med ei stjerne over.</translation>
    </message>
    <message>
        <source>Four quarters in two patterns: black and gold bars crossed by a band, and red and white with crosses.</source>
        <translation>Fire felt i to mønster: svarte og gylne stolpar kryssa av eit skråband, og raudt og kvitt med kross.</translation>
    </message>
    <message>
        <source>A white field with a blue shield: a Native American with a bow and arrow, and a star; an arm with a sword above.</source>
        <translation>Eit kvitt felt med eit blått skjold: ein amerikansk urinnbyggjar med pil og boge, og ei stjerne; over ein arm med eit sverd.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: an elk and a moose holding a shield with a man by a lake at sunrise, an eagle above.</source>
        <translation>Eit blått felt med eit våpen: ein wapiti og ein elg held eit skjold med ein mann ved ein innsjø ved soloppgang, med ei ørn over.</translation>
    </message>
    <message>
        <source>A blue field with a white disc holding a seal of a farmer ploughing and a rider, in a ring of flowers and stars.</source>
        <translation>Eit blått felt med ei kvit skive med eit segl med ein bonde som pløyer og ein ryttar, i ein krans av blomar og stjerner.</translation>
    </message>
    <message>
        <source>A blue band between red stripes, with a white magnolia blossom in a ring of white stars and one gold star, lettering below.</source>
        <translation>Ei blå stripe mellom raude striper, med ein kvit magnoliablome i ein ring av kvite stjerner og éi gullstjerne, med skrift under.</translation>
    </message>
    <message>
        <source>Red, white and blue stripes with a coat of arms in a blue ring of white stars in the middle.</source>
        <translation>Raude, kvite og blå striper med eit våpen i ein blå ring av kvite stjerner i midten.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of mountains, a river with falls, a plough and a shovel, gold lettering above.</source>
        <translation>Eit blått felt med eit rundt segl med fjell, ei elv med fossar, ein plog og ein spade, med gullskrift over.</translation>
    </message>
    <message>
        <source>A blue field with a gold and silver seal: a blacksmith, a cabin, a steamboat and a train before mountains.</source>
        <translation>Eit blått felt med eit segl i gull og sølv: ein smed, ei hytte, ein dampbåt og eit tog framfor fjell.</translation>
    </message>
    <message>
        <source>A cobalt blue field with a silver star between two sprays of sagebrush at the top left, under a gold ribbon with lettering.</source>
        <translation>Eit koboltblått felt med ei sølvstjerne mellom to kvistar av malurt oppe til venstre, under eit gyllent band med skrift.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of a sailing ship, in a wreath of laurel leaves and nine stars.</source>
        <translation>Eit blått felt med eit rundt segl med eit seglskip, i ein krans av laurbærblad og ni stjerner.</translation>
    </message>
    <message>
        <source>A pale yellow field with a coat of arms: two women beside a blue shield with three ploughs, a horse's head above.</source>
        <translation>Eit lysegult felt med eit våpen: to kvinner ved eit blått skjold med tre plogar, med eit hestehovud over.</translation>
    </message>
    <message>
        <source>A yellow field with a red sun symbol in the middle: a circle with four groups of four rays.</source>
        <translation>Eit gult felt med eit raudt solsymbol i midten: ein sirkel med fire grupper av fire strålar.</translation>
    </message>
    <message>
        <source>A dark blue field with a coat of arms: two women beside a shield with a sun rising over mountains and a river, an eagle above.</source>
        <translation>Eit mørkeblått felt med eit våpen: to kvinner ved eit skjold med ei sol som står opp over fjell og ei elv, med ei ørn over.</translation>
    </message>
    <message>
        <source>A blue upright band with a white star between two gold letters and two dates; red over white to its right.</source>
        <translation>Ei blå loddrett stripe med ei kvit stjerne mellom to gylne bokstavar og to datoar; raudt over kvitt til høgre for henne.</translation>
    </message>
    <message>
        <source>A blue field with a bald eagle holding an olive branch and arrows, a striped shield on its breast, a red ribbon below.</source>
        <translation>Eit blått felt med ein kvithovudørn som held ei olivengrein og piler, eit stripete skjold på brystet og eit raudt band under.</translation>
    </message>
    <message>
        <source>A swallow-tailed pennant of red and white stripes, with a blue triangle of white stars around a white ring and a red disc.</source>
        <translation>Ein kløyvd vimpel med raude og kvite striper, med ein blå trekant av kvite stjerner rundt ein kvit ring og ei raud skive.</translation>
    </message>
    <message>
        <source>A sky blue field with a buffalo hide shield hung with eagle feathers, a peace pipe and an olive branch across it, white lettering below.</source>
        <translation>Eit himmelblått felt med eit skjold av bøffelskinn behengt med ørnefjører, med ei fredspipe og ei olivengrein over, og kvit skrift under.</translation>
    </message>
    <message>
        <source>A navy blue field with a gold shield under an eagle, gold lettering above and a year below.</source>
        <translation>Eit marineblått felt med eit gyllent skjold under ei ørn, gullskrift over og eit årstal under.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: two black horses beside a shield with a ship, a plough and sheaves of wheat, an eagle above.</source>
        <translation>Eit blått felt med eit våpen: to svarte hestar ved eit skjold med eit skip, ein plog og kveitebunkar, med ei ørn over.</translation>
    </message>
    <message>
        <source>A white field with a gold anchor in a ring of thirteen gold stars, a blue ribbon with lettering below.</source>
        <translation>Eit kvitt felt med eit gyllent anker i ein ring av tretten gullstjerner, og eit blått band med skrift under.</translation>
    </message>
    <message>
        <source>An indigo blue field with a white palmetto tree in the middle and a white crescent at the top left.</source>
        <translation>Eit indigoblått felt med ei kvit palmettopalme i midten og ein kvit halvmåne oppe til venstre.</translation>
    </message>
    <message>
        <source>A sky blue field with a round seal in a gold sunburst, gold lettering around it.</source>
        <translation>Eit himmelblått felt med eit rundt segl i ein gyllen strålekrans, omgitt av gullskrift.</translation>
    </message>
    <message>
        <source>A red field with a blue circle edged in white holding three white stars, and a narrow blue band at the end.</source>
        <translation>Eit raudt felt med ein kvitkanta blå sirkel med tre kvite stjerner, og ei smal blå stripe ytst.</translation>
    </message>
    <message>
        <source>A blue upright band with one white star; white over red to its right.</source>
        <translation>Ei blå loddrett stripe med éi kvit stjerne; kvitt over raudt til høgre for henne.</translation>
    </message>
    <message>
        <source>A navy blue field with a seal in a gold ring: a bald eagle over a beehive between two flags.</source>
        <translation>Eit marineblått felt med eit segl i ein gyllen ring: ein kvithovudørn over ei bikube mellom to flagg.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a pine tree, a cow and sheaves of wheat before green mountains, a deer's head above.</source>
        <translation>Eit blått felt med eit våpen: ei furu, ei ku og kveitebunkar framfor grøne fjell, med eit hjortehovud over.</translation>
    </message>
    <message>
        <source>A deep blue field with a seal in a white circle: a woman warrior standing over a fallen tyrant.</source>
        <translation>Eit djupblått felt med eit segl i ein kvit sirkel: ei krigarkvinne som står over ein fallen tyrann.</translation>
    </message>
    <message>
        <source>A dark green field with a round seal holding a man's portrait in a ring of gold lettering.</source>
        <translation>Eit mørkegrønt felt med eit rundt segl med eit portrett av ein mann i ein ring av gullskrift.</translation>
    </message>
    <message>
        <source>A white field with a blue border; a coat of arms with a farmer and a miner beside a rock, in a wreath of rhododendron.</source>
        <translation>Eit kvitt felt med ein blå kant; eit våpen med ein bonde og ein gruvearbeidar ved ein stein, i ein krans av rododendron.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a sailor and a miner beside a shield, a badger above; white lettering above and a year below.</source>
        <translation>Eit blått felt med eit våpen: ein sjømann og ein gruvearbeidar ved eit skjold, med ein grevling over; kvit skrift øvst og eit årstal nedst.</translation>
    </message>
    <message>
        <source>A blue field in a white and a red border, with a white bison carrying a seal.</source>
        <translation>Eit blått felt i ein kvit og ein raud kant, med ein kvit bison som ber eit segl.</translation>
    </message>
</context>
</TS>
