<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>flags</name>
    <message>
        <source>A white field with a red diagonal cross.</source>
        <translation>Un fond blanc avec une croix diagonale rouge.</translation>
    </message>
    <message>
        <source>A dark blue field with eight gold stars: the Big Dipper and the North Star.</source>
        <translation>Un fond bleu foncé avec huit étoiles dorées : la Grande Ourse et l’étoile Polaire.</translation>
    </message>
    <message>
        <source>Red and yellow rays over a blue lower half, with a copper star in the middle.</source>
        <translation>Des rayons rouges et jaunes au-dessus d’une moitié inférieure bleue, avec une étoile cuivrée au centre.</translation>
    </message>
    <message>
        <source>A red field with a white diamond in a blue border of white stars; a word and four blue stars in the diamond.</source>
        <translation>Un fond rouge avec un losange blanc dans une bordure bleue semée d’étoiles blanches ; dans le losange, un mot et quatre étoiles bleues.</translation>
    </message>
    <message>
        <source>A white field with a brown grizzly bear on grass, a red star at the top left, lettering under the bear and a red stripe along the bottom.</source>
        <translation>Un fond blanc avec un grizzly brun sur l’herbe, une étoile rouge en haut à gauche, une inscription sous l’ours et une bande rouge en bas.</translation>
    </message>
    <message>
        <source>Blue, white and blue stripes with a red ring, open to the right, around a gold disc.</source>
        <translation>Des bandes bleue, blanche et bleue avec un anneau rouge, ouvert vers la droite, autour d’un disque doré.</translation>
    </message>
    <message>
        <source>A blue field with a white shield holding three grapevines, over a ribbon with lettering.</source>
        <translation>Un fond bleu avec un écu blanc portant trois vignes, au-dessus d’un ruban avec une inscription.</translation>
    </message>
    <message>
        <source>A grey-blue field with a pale yellow diamond holding a coat of arms with a farmer and a soldier, a date below.</source>
        <translation>Un fond bleu-gris avec un losange jaune pâle contenant des armoiries avec un fermier et un soldat, une date en dessous.</translation>
    </message>
    <message>
        <source>A white field with a red diagonal cross and a round seal in the middle.</source>
        <translation>Un fond blanc avec une croix diagonale rouge et un sceau rond au centre.</translation>
    </message>
    <message>
        <source>Red, white and red stripes with a blue square at the top left: a gold arch on three pillars in a ring of white stars.</source>
        <translation>Des bandes rouge, blanche et rouge avec un carré bleu en haut à gauche : une arche dorée sur trois colonnes dans un cercle d’étoiles blanches.</translation>
    </message>
    <message>
        <source>Eight white, red and blue stripes with the flag of the United Kingdom in the top left corner.</source>
        <translation>Huit bandes blanches, rouges et bleues avec le drapeau du Royaume-Uni dans le coin supérieur gauche.</translation>
    </message>
    <message>
        <source>A blue field with a round seal in the middle over a red ribbon with gold lettering.</source>
        <translation>Un fond bleu avec un sceau rond au centre au-dessus d’un ruban rouge à l’inscription dorée.</translation>
    </message>
    <message>
        <source>A white field with a bald eagle on a rock holding a shield and a ribbon in its beak, lettering below.</source>
        <translation>Un fond blanc avec un pygargue à tête blanche sur un rocher, tenant un écu et un ruban dans son bec, une inscription en dessous.</translation>
    </message>
    <message>
        <source>A blue field with a gold torch sending out rays, in a ring of gold stars, a larger star above.</source>
        <translation>Un fond bleu avec un flambeau doré qui rayonne, dans un cercle d’étoiles dorées, une étoile plus grande au-dessus.</translation>
    </message>
    <message>
        <source>Blue, white and red upright bands; on the white, a bald eagle carrying a long ribbon, red lettering below.</source>
        <translation>Des bandes verticales bleue, blanche et rouge ; sur le blanc, un pygargue portant un long ruban, une inscription rouge en dessous.</translation>
    </message>
    <message>
        <source>A blue field with a sunflower above a round seal of a prairie at sunrise, gold lettering below.</source>
        <translation>Un fond bleu avec un tournesol au-dessus d’un sceau rond montrant une prairie au lever du soleil, une inscription dorée en dessous.</translation>
    </message>
    <message>
        <source>A navy blue field with a round seal of two men shaking hands, in a ring of lettering, goldenrod below.</source>
        <translation>Un fond bleu marine avec un sceau rond de deux hommes se serrant la main, dans un cercle d’inscriptions, de la verge d’or en dessous.</translation>
    </message>
    <message>
        <source>A blue field with a white pelican feeding three young in their nest, over a ribbon with lettering.</source>
        <translation>Un fond bleu avec un pélican blanc nourrissant trois petits dans leur nid, au-dessus d’un ruban avec une inscription.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a farmer and a sailor beside a shield with a pine tree and a moose, a star above.</source>
        <translation>Un fond bleu avec des armoiries : un fermier et un marin de part et d’autre d’un écu avec un pin et un orignal, une étoile au-dessus.</translation>
    </message>
    <message>
        <source>Four quarters in two patterns: black and gold bars crossed by a band, and red and white with crosses.</source>
        <translation>Quatre quartiers en deux motifs : des pals noirs et dorés traversés par une bande, et du rouge et blanc avec des croix.</translation>
    </message>
    <message>
        <source>A white field with a blue shield: a Native American with a bow and arrow, and a star; an arm with a sword above.</source>
        <translation>Un fond blanc avec un écu bleu : un Amérindien avec un arc et une flèche, et une étoile ; un bras tenant une épée au-dessus.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: an elk and a moose holding a shield with a man by a lake at sunrise, an eagle above.</source>
        <translation>Un fond bleu avec des armoiries : un wapiti et un orignal tenant un écu avec un homme au bord d’un lac au lever du soleil, un aigle au-dessus.</translation>
    </message>
    <message>
        <source>A blue field with a white disc holding a seal of a farmer ploughing and a rider, in a ring of flowers and stars.</source>
        <translation>Un fond bleu avec un disque blanc portant un sceau d’un fermier qui laboure et d’un cavalier, dans une couronne de fleurs et d’étoiles.</translation>
    </message>
    <message>
        <source>A blue band between red stripes, with a white magnolia blossom in a ring of white stars and one gold star, lettering below.</source>
        <translation>Une bande bleue entre des bandes rouges, avec une fleur de magnolia blanche dans un cercle d’étoiles blanches et une étoile dorée, une inscription en dessous.</translation>
    </message>
    <message>
        <source>Red, white and blue stripes with a coat of arms in a blue ring of white stars in the middle.</source>
        <translation>Des bandes rouge, blanche et bleue avec des armoiries dans un anneau bleu d’étoiles blanches au centre.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of mountains, a river with falls, a plough and a shovel, gold lettering above.</source>
        <translation>Un fond bleu avec un sceau rond montrant des montagnes, une rivière et ses chutes, une charrue et une pelle, une inscription dorée au-dessus.</translation>
    </message>
    <message>
        <source>A blue field with a gold and silver seal: a blacksmith, a cabin, a steamboat and a train before mountains.</source>
        <translation>Un fond bleu avec un sceau doré et argenté : un forgeron, une cabane, un bateau à vapeur et un train devant des montagnes.</translation>
    </message>
    <message>
        <source>A cobalt blue field with a silver star between two sprays of sagebrush at the top left, under a gold ribbon with lettering.</source>
        <translation>Un fond bleu cobalt avec une étoile argentée entre deux brins d’armoise en haut à gauche, sous un ruban doré avec une inscription.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of a sailing ship, in a wreath of laurel leaves and nine stars.</source>
        <translation>Un fond bleu avec un sceau rond montrant un voilier, dans une couronne de laurier et de neuf étoiles.</translation>
    </message>
    <message>
        <source>A pale yellow field with a coat of arms: two women beside a blue shield with three ploughs, a horse's head above.</source>
        <translation>Un fond jaune pâle avec des armoiries : deux femmes de part et d’autre d’un écu bleu à trois charrues, une tête de cheval au-dessus.</translation>
    </message>
    <message>
        <source>A yellow field with a red sun symbol in the middle: a circle with four groups of four rays.</source>
        <translation>Un fond jaune avec un symbole solaire rouge au centre : un cercle avec quatre groupes de quatre rayons.</translation>
    </message>
    <message>
        <source>A dark blue field with a coat of arms: two women beside a shield with a sun rising over mountains and a river, an eagle above.</source>
        <translation>Un fond bleu foncé avec des armoiries : deux femmes de part et d’autre d’un écu où le soleil se lève sur des montagnes et une rivière, un aigle au-dessus.</translation>
    </message>
    <message>
        <source>A blue upright band with a white star between two gold letters and two dates; red over white to its right.</source>
        <translation>Une bande verticale bleue avec une étoile blanche entre deux lettres dorées et deux dates ; rouge sur blanc à sa droite.</translation>
    </message>
    <message>
        <source>A blue field with a bald eagle holding an olive branch and arrows, a striped shield on its breast, a red ribbon below.</source>
        <translation>Un fond bleu avec un pygargue tenant un rameau d’olivier et des flèches, un écu rayé sur la poitrine, un ruban rouge en dessous.</translation>
    </message>
    <message>
        <source>A swallow-tailed pennant of red and white stripes, with a blue triangle of white stars around a white ring and a red disc.</source>
        <translation>Un fanion à queue d’aronde de bandes rouges et blanches, avec un triangle bleu d’étoiles blanches autour d’un anneau blanc et d’un disque rouge.</translation>
    </message>
    <message>
        <source>A sky blue field with a buffalo hide shield hung with eagle feathers, a peace pipe and an olive branch across it, white lettering below.</source>
        <translation>Un fond bleu ciel avec un bouclier en peau de bison orné de plumes d’aigle, un calumet et un rameau d’olivier en travers, une inscription blanche en dessous.</translation>
    </message>
    <message>
        <source>A navy blue field with a gold shield under an eagle, gold lettering above and a year below.</source>
        <translation>Un fond bleu marine avec un écu doré sous un aigle, une inscription dorée au-dessus et une année en dessous.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: two black horses beside a shield with a ship, a plough and sheaves of wheat, an eagle above.</source>
        <translation>Un fond bleu avec des armoiries : deux chevaux noirs de part et d’autre d’un écu avec un navire, une charrue et des gerbes de blé, un aigle au-dessus.</translation>
    </message>
    <message>
        <source>A white field with a gold anchor in a ring of thirteen gold stars, a blue ribbon with lettering below.</source>
        <translation>Un fond blanc avec une ancre dorée dans un cercle de treize étoiles dorées, un ruban bleu avec une inscription en dessous.</translation>
    </message>
    <message>
        <source>An indigo blue field with a white palmetto tree in the middle and a white crescent at the top left.</source>
        <translation>Un fond bleu indigo avec un palmier palmetto blanc au centre et un croissant blanc en haut à gauche.</translation>
    </message>
    <message>
        <source>A sky blue field with a round seal in a gold sunburst, gold lettering around it.</source>
        <translation>Un fond bleu ciel avec un sceau rond dans un soleil rayonnant doré, entouré d’une inscription dorée.</translation>
    </message>
    <message>
        <source>A red field with a blue circle edged in white holding three white stars, and a narrow blue band at the end.</source>
        <translation>Un fond rouge avec un cercle bleu bordé de blanc portant trois étoiles blanches, et une étroite bande bleue à l’extrémité.</translation>
    </message>
    <message>
        <source>A blue upright band with one white star; white over red to its right.</source>
        <translation>Une bande verticale bleue avec une étoile blanche ; blanc sur rouge à sa droite.</translation>
    </message>
    <message>
        <source>A navy blue field with a seal in a gold ring: a bald eagle over a beehive between two flags.</source>
        <translation>Un fond bleu marine avec un sceau dans un anneau doré : un pygargue au-dessus d’une ruche entre deux drapeaux.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a pine tree, a cow and sheaves of wheat before green mountains, a deer's head above.</source>
        <translation>Un fond bleu avec des armoiries : un pin, une vache et des gerbes de blé devant des montagnes vertes, une tête de cerf au-dessus.</translation>
    </message>
    <message>
        <source>A deep blue field with a seal in a white circle: a woman warrior standing over a fallen tyrant.</source>
        <translation>Un fond bleu profond avec un sceau dans un cercle blanc : une guerrière debout sur un tyran terrassé.</translation>
    </message>
    <message>
        <source>A dark green field with a round seal holding a man's portrait in a ring of gold lettering.</source>
        <translation>Un fond vert foncé avec un sceau rond portant le portrait d’un homme dans un cercle d’inscriptions dorées.</translation>
    </message>
    <message>
        <source>A white field with a blue border; a coat of arms with a farmer and a miner beside a rock, in a wreath of rhododendron.</source>
        <translation>Un fond blanc bordé de bleu ; des armoiries avec un fermier et un mineur de part et d’autre d’un rocher, dans une couronne de rhododendron.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a sailor and a miner beside a shield, a badger above; white lettering above and a year below.</source>
        <translation>Un fond bleu avec des armoiries : un marin et un mineur de part et d’autre d’un écu, un blaireau au-dessus ; une inscription blanche au-dessus et une année en dessous.</translation>
    </message>
    <message>
        <source>A blue field in a white and a red border, with a white bison carrying a seal.</source>
        <translation>Un fond bleu dans une bordure blanche et une bordure rouge, avec un bison blanc portant un sceau.</translation>
    </message>
</context>
</TS>
