<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>flags</name>
    <message>
        <source>A white field with a red diagonal cross.</source>
        <translation>Un campo bianco con una croce diagonale rossa.</translation>
    </message>
    <message>
        <source>A dark blue field with eight gold stars: the Big Dipper and the North Star.</source>
        <translation>Un campo blu scuro con otto stelle dorate: l’Orsa Maggiore e la Stella Polare.</translation>
    </message>
    <message>
        <source>Red and yellow rays over a blue lower half, with a copper star in the middle.</source>
        <translation>Raggi rossi e gialli sopra una metà inferiore blu, con una stella color rame al centro.</translation>
    </message>
    <message>
        <source>A red field with a white diamond in a blue border of white stars; a word and four blue stars in the diamond.</source>
        <translation>Un campo rosso con un rombo bianco in un bordo blu con stelle bianche; nel rombo, una parola e quattro stelle blu.</translation>
    </message>
    <message>
        <source>A white field with a brown grizzly bear on grass, a red star at the top left, lettering under the bear and a red stripe along the bottom.</source>
        <translation>Un campo bianco con un grizzly bruno sull’erba, una stella rossa in alto a sinistra, una scritta sotto l’orso e una striscia rossa in basso.</translation>
    </message>
    <message>
        <source>Blue, white and blue stripes with a red ring, open to the right, around a gold disc.</source>
        <translation>Strisce blu, bianca e blu con un anello rosso, aperto a destra, attorno a un disco dorato.</translation>
    </message>
    <message>
        <source>A blue field with a white shield holding three grapevines, over a ribbon with lettering.</source>
        <translation>Un campo blu con uno scudo bianco con tre viti, sopra un nastro con una scritta.</translation>
    </message>
    <message>
        <source>A grey-blue field with a pale yellow diamond holding a coat of arms with a farmer and a soldier, a date below.</source>
        <translation>Un campo grigio-azzurro con un rombo giallo chiaro che contiene uno stemma con un contadino e un soldato, e sotto una data.</translation>
    </message>
    <message>
        <source>A white field with a red diagonal cross and a round seal in the middle.</source>
        <translation>Un campo bianco con una croce diagonale rossa e un sigillo rotondo al centro.</translation>
    </message>
    <message>
        <source>Red, white and red stripes with a blue square at the top left: a gold arch on three pillars in a ring of white stars.</source>
        <translation>Strisce rossa, bianca e rossa con un quadrato blu in alto a sinistra: un arco dorato su tre colonne in un cerchio di stelle bianche.</translation>
    </message>
    <message>
        <source>Eight white, red and blue stripes with the flag of the United Kingdom in the top left corner.</source>
        <translation>Otto strisce bianche, rosse e blu con la bandiera del Regno Unito nell’angolo in alto a sinistra.</translation>
    </message>
    <message>
        <source>A blue field with a round seal in the middle over a red ribbon with gold lettering.</source>
        <translation>Un campo blu con un sigillo rotondo al centro sopra un nastro rosso con una scritta dorata.</translation>
    </message>
    <message>
        <source>A white field with a bald eagle on a rock holding a shield and a ribbon in its beak, lettering below.</source>
        <translation>Un campo bianco con un’aquila di mare testabianca su una roccia che regge uno scudo e un nastro nel becco, con una scritta sotto.</translation>
    </message>
    <message>
        <source>A blue field with a gold torch sending out rays, in a ring of gold stars, a larger star above.</source>
        <translation>Un campo blu con una fiaccola dorata che emana raggi, in un cerchio di stelle dorate, con una stella più grande sopra.</translation>
    </message>
    <message>
        <source>Blue, white and red upright bands; on the white, a bald eagle carrying a long ribbon, red lettering below.</source>
        <translation>Bande verticali blu, bianca e rossa; sul bianco, un’aquila di mare testabianca con un lungo nastro e sotto una scritta rossa.</translation>
    </message>
    <message>
        <source>A blue field with a sunflower above a round seal of a prairie at sunrise, gold lettering below.</source>
        <translation>Un campo blu con un girasole sopra un sigillo rotondo con una prateria all’alba, e sotto una scritta dorata.</translation>
    </message>
    <message>
        <source>A navy blue field with a round seal of two men shaking hands, in a ring of lettering, goldenrod below.</source>
        <translation>Un campo blu scuro con un sigillo rotondo di due uomini che si stringono la mano, in un anello di scritte, con verga d’oro sotto.</translation>
    </message>
    <message>
        <source>A blue field with a white pelican feeding three young in their nest, over a ribbon with lettering.</source>
        <translation>Un campo blu con un pellicano bianco che nutre tre piccoli nel nido, sopra un nastro con una scritta.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a farmer and a sailor beside a shield with a pine tree and a moose, a star above.</source>
        <translation>Un campo blu con uno stemma: un contadino e un marinaio accanto a uno scudo con un pino e un alce, con una stella sopra.</translation>
    </message>
    <message>
        <source>Four quarters in two patterns: black and gold bars crossed by a band, and red and white with crosses.</source>
        <translation>Quattro quarti in due motivi: pali neri e dorati attraversati da una banda, e rosso e bianco con croci.</translation>
    </message>
    <message>
        <source>A white field with a blue shield: a Native American with a bow and arrow, and a star; an arm with a sword above.</source>
        <translation>Un campo bianco con uno scudo blu: un nativo americano con arco e freccia, e una stella; sopra, un braccio con una spada.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: an elk and a moose holding a shield with a man by a lake at sunrise, an eagle above.</source>
        <translation>Un campo blu con uno stemma: un wapiti e un alce reggono uno scudo con un uomo presso un lago all’alba, con un’aquila sopra.</translation>
    </message>
    <message>
        <source>A blue field with a white disc holding a seal of a farmer ploughing and a rider, in a ring of flowers and stars.</source>
        <translation>Un campo blu con un disco bianco che contiene un sigillo con un contadino che ara e un cavaliere, in una ghirlanda di fiori e stelle.</translation>
    </message>
    <message>
        <source>A blue band between red stripes, with a white magnolia blossom in a ring of white stars and one gold star, lettering below.</source>
        <translation>Una banda blu tra strisce rosse, con un fiore di magnolia bianco in un cerchio di stelle bianche e una stella dorata, con una scritta sotto.</translation>
    </message>
    <message>
        <source>Red, white and blue stripes with a coat of arms in a blue ring of white stars in the middle.</source>
        <translation>Strisce rossa, bianca e blu con uno stemma in un anello blu di stelle bianche al centro.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of mountains, a river with falls, a plough and a shovel, gold lettering above.</source>
        <translation>Un campo blu con un sigillo rotondo con montagne, un fiume con cascate, un aratro e una pala, con una scritta dorata sopra.</translation>
    </message>
    <message>
        <source>A blue field with a gold and silver seal: a blacksmith, a cabin, a steamboat and a train before mountains.</source>
        <translation>Un campo blu con un sigillo dorato e argentato: un fabbro, una capanna, un battello a vapore e un treno davanti alle montagne.</translation>
    </message>
    <message>
        <source>A cobalt blue field with a silver star between two sprays of sagebrush at the top left, under a gold ribbon with lettering.</source>
        <translation>Un campo blu cobalto con una stella d’argento tra due rametti di artemisia in alto a sinistra, sotto un nastro dorato con una scritta.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of a sailing ship, in a wreath of laurel leaves and nine stars.</source>
        <translation>Un campo blu con un sigillo rotondo con un veliero, in una ghirlanda di alloro e nove stelle.</translation>
    </message>
    <message>
        <source>A pale yellow field with a coat of arms: two women beside a blue shield with three ploughs, a horse's head above.</source>
        <translation>Un campo giallo chiaro con uno stemma: due donne accanto a uno scudo blu con tre aratri, con una testa di cavallo sopra.</translation>
    </message>
    <message>
        <source>A yellow field with a red sun symbol in the middle: a circle with four groups of four rays.</source>
        <translation>Un campo giallo con un simbolo solare rosso al centro: un cerchio con quattro gruppi di quattro raggi.</translation>
    </message>
    <message>
        <source>A dark blue field with a coat of arms: two women beside a shield with a sun rising over mountains and a river, an eagle above.</source>
        <translation>Un campo blu scuro con uno stemma: due donne accanto a uno scudo con un sole che sorge su montagne e un fiume, con un’aquila sopra.</translation>
    </message>
    <message>
        <source>A blue upright band with a white star between two gold letters and two dates; red over white to its right.</source>
        <translation>Una banda verticale blu con una stella bianca tra due lettere dorate e due date; alla sua destra, rosso sopra bianco.</translation>
    </message>
    <message>
        <source>A blue field with a bald eagle holding an olive branch and arrows, a striped shield on its breast, a red ribbon below.</source>
        <translation>Un campo blu con un’aquila di mare testabianca che tiene un ramo d’ulivo e delle frecce, uno scudo a strisce sul petto e sotto un nastro rosso.</translation>
    </message>
    <message>
        <source>A swallow-tailed pennant of red and white stripes, with a blue triangle of white stars around a white ring and a red disc.</source>
        <translation>Un guidone a coda di rondine a strisce rosse e bianche, con un triangolo blu di stelle bianche attorno a un anello bianco e a un disco rosso.</translation>
    </message>
    <message>
        <source>A sky blue field with a buffalo hide shield hung with eagle feathers, a peace pipe and an olive branch across it, white lettering below.</source>
        <translation>Un campo azzurro con uno scudo di pelle di bisonte ornato di penne d’aquila, con sopra un calumet e un ramo d’ulivo, e sotto una scritta bianca.</translation>
    </message>
    <message>
        <source>A navy blue field with a gold shield under an eagle, gold lettering above and a year below.</source>
        <translation>Un campo blu scuro con uno scudo dorato sotto un’aquila, una scritta dorata sopra e un anno sotto.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: two black horses beside a shield with a ship, a plough and sheaves of wheat, an eagle above.</source>
        <translation>Un campo blu con uno stemma: due cavalli neri accanto a uno scudo con una nave, un aratro e dei covoni di grano, con un’aquila sopra.</translation>
    </message>
    <message>
        <source>A white field with a gold anchor in a ring of thirteen gold stars, a blue ribbon with lettering below.</source>
        <translation>Un campo bianco con un’ancora dorata in un cerchio di tredici stelle dorate, e sotto un nastro blu con una scritta.</translation>
    </message>
    <message>
        <source>An indigo blue field with a white palmetto tree in the middle and a white crescent at the top left.</source>
        <translation>Un campo blu indaco con una palma palmetto bianca al centro e una falce di luna bianca in alto a sinistra.</translation>
    </message>
    <message>
        <source>A sky blue field with a round seal in a gold sunburst, gold lettering around it.</source>
        <translation>Un campo azzurro con un sigillo rotondo in una raggiera dorata, circondato da una scritta dorata.</translation>
    </message>
    <message>
        <source>A red field with a blue circle edged in white holding three white stars, and a narrow blue band at the end.</source>
        <translation>Un campo rosso con un cerchio blu bordato di bianco con tre stelle bianche, e una stretta banda blu all’estremità.</translation>
    </message>
    <message>
        <source>A blue upright band with one white star; white over red to its right.</source>
        <translation>Una banda verticale blu con una stella bianca; alla sua destra, bianco sopra rosso.</translation>
    </message>
    <message>
        <source>A navy blue field with a seal in a gold ring: a bald eagle over a beehive between two flags.</source>
        <translation>Un campo blu scuro con un sigillo in un anello dorato: un’aquila di mare testabianca sopra un alveare tra due bandiere.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a pine tree, a cow and sheaves of wheat before green mountains, a deer's head above.</source>
        <translation>Un campo blu con uno stemma: un pino, una mucca e dei covoni di grano davanti a montagne verdi, con una testa di cervo sopra.</translation>
    </message>
    <message>
        <source>A deep blue field with a seal in a white circle: a woman warrior standing over a fallen tyrant.</source>
        <translation>Un campo blu intenso con un sigillo in un cerchio bianco: una guerriera in piedi su un tiranno abbattuto.</translation>
    </message>
    <message>
        <source>A dark green field with a round seal holding a man's portrait in a ring of gold lettering.</source>
        <translation>Un campo verde scuro con un sigillo rotondo con il ritratto di un uomo in un anello di scritte dorate.</translation>
    </message>
    <message>
        <source>A white field with a blue border; a coat of arms with a farmer and a miner beside a rock, in a wreath of rhododendron.</source>
        <translation>Un campo bianco con un bordo blu; uno stemma con un contadino e un minatore accanto a una roccia, in una ghirlanda di rododendro.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a sailor and a miner beside a shield, a badger above; white lettering above and a year below.</source>
        <translation>Un campo blu con uno stemma: un marinaio e un minatore accanto a uno scudo, con un tasso sopra; sopra una scritta bianca e sotto un anno.</translation>
    </message>
    <message>
        <source>A blue field in a white and a red border, with a white bison carrying a seal.</source>
        <translation>Un campo blu in un bordo bianco e uno rosso, con un bisonte bianco che porta un sigillo.</translation>
    </message>
</context>
</TS>
