<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>flags</name>
    <message>
        <source>A white field with a red diagonal cross.</source>
        <translation>Un campo blanco con una cruz diagonal roja.</translation>
    </message>
    <message>
        <source>A dark blue field with eight gold stars: the Big Dipper and the North Star.</source>
        <translation>Un campo azul oscuro con ocho estrellas doradas: la Osa Mayor y la estrella Polar.</translation>
    </message>
    <message>
        <source>Red and yellow rays over a blue lower half, with a copper star in the middle.</source>
        <translation>Rayos rojos y amarillos sobre una mitad inferior azul, con una estrella cobriza en el centro.</translation>
    </message>
    <message>
        <source>A red field with a white diamond in a blue border of white stars; a word and four blue stars in the diamond.</source>
        <translation>Un campo rojo con un rombo blanco dentro de un borde azul con estrellas blancas; en el rombo, una palabra y cuatro estrellas azules.</translation>
    </message>
    <message>
        <source>A white field with a brown grizzly bear on grass, a red star at the top left, lettering under the bear and a red stripe along the bottom.</source>
        <translation>Un campo blanco con un oso pardo sobre la hierba, una estrella roja arriba a la izquierda, letras bajo el oso y una franja roja abajo.</translation>
    </message>
    <message>
        <source>Blue, white and blue stripes with a red ring, open to the right, around a gold disc.</source>
        <translation>Franjas azul, blanca y azul con un anillo rojo, abierto hacia la derecha, alrededor de un disco dorado.</translation>
    </message>
    <message>
        <source>A blue field with a white shield holding three grapevines, over a ribbon with lettering.</source>
        <translation>Un campo azul con un escudo blanco con tres vides, sobre una cinta con letras.</translation>
    </message>
    <message>
        <source>A grey-blue field with a pale yellow diamond holding a coat of arms with a farmer and a soldier, a date below.</source>
        <translation>Un campo azul grisáceo con un rombo amarillo pálido que contiene un escudo de armas con un granjero y un soldado, y una fecha debajo.</translation>
    </message>
    <message>
        <source>A white field with a red diagonal cross and a round seal in the middle.</source>
        <translation>Un campo blanco con una cruz diagonal roja y un sello redondo en el centro.</translation>
    </message>
    <message>
        <source>Red, white and red stripes with a blue square at the top left: a gold arch on three pillars in a ring of white stars.</source>
        <translation>Franjas roja, blanca y roja con un cuadrado azul arriba a la izquierda: un arco dorado sobre tres columnas en un círculo de estrellas blancas.</translation>
    </message>
    <message>
        <source>Eight white, red and blue stripes with the flag of the United Kingdom in the top left corner.</source>
        <translation>Ocho franjas blancas, rojas y azules con la bandera del Reino Unido en la esquina superior izquierda.</translation>
    </message>
    <message>
        <source>A blue field with a round seal in the middle over a red ribbon with gold lettering.</source>
        <translation>Un campo azul con un sello redondo en el centro sobre una cinta roja con letras doradas.</translation>
    </message>
    <message>
        <source>A white field with a bald eagle on a rock holding a shield and a ribbon in its beak, lettering below.</source>
        <translation>Un campo blanco con un águila calva sobre una roca que sostiene un escudo y una cinta en el pico, con letras debajo.</translation>
    </message>
    <message>
        <source>A blue field with a gold torch sending out rays, in a ring of gold stars, a larger star above.</source>
        <translation>Un campo azul con una antorcha dorada que irradia rayos, en un círculo de estrellas doradas, con una estrella mayor encima.</translation>
    </message>
    <message>
        <source>Blue, white and red upright bands; on the white, a bald eagle carrying a long ribbon, red lettering below.</source>
        <translation>Franjas verticales azul, blanca y roja; sobre la blanca, un águila calva con una larga cinta y letras rojas debajo.</translation>
    </message>
    <message>
        <source>A blue field with a sunflower above a round seal of a prairie at sunrise, gold lettering below.</source>
        <translation>Un campo azul con un girasol sobre un sello redondo de una pradera al amanecer, con letras doradas debajo.</translation>
    </message>
    <message>
        <source>A navy blue field with a round seal of two men shaking hands, in a ring of lettering, goldenrod below.</source>
        <translation>Un campo azul marino con un sello redondo de dos hombres dándose la mano, en un anillo de letras, con vara de oro debajo.</translation>
    </message>
    <message>
        <source>A blue field with a white pelican feeding three young in their nest, over a ribbon with lettering.</source>
        <translation>Un campo azul con un pelícano blanco que alimenta a tres crías en su nido, sobre una cinta con letras.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a farmer and a sailor beside a shield with a pine tree and a moose, a star above.</source>
        <translation>Un campo azul con un escudo de armas: un granjero y un marinero junto a un escudo con un pino y un alce, con una estrella encima.</translation>
    </message>
    <message>
        <source>Four quarters in two patterns: black and gold bars crossed by a band, and red and white with crosses.</source>
        <translation>Cuatro cuarteles con dos diseños: barras negras y doradas cruzadas por una banda, y rojo y blanco con cruces.</translation>
    </message>
    <message>
        <source>A white field with a blue shield: a Native American with a bow and arrow, and a star; an arm with a sword above.</source>
        <translation>Un campo blanco con un escudo azul: un nativo americano con arco y flecha, y una estrella; encima, un brazo con una espada.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: an elk and a moose holding a shield with a man by a lake at sunrise, an eagle above.</source>
        <translation>Un campo azul con un escudo de armas: un uapití y un alce sostienen un escudo con un hombre junto a un lago al amanecer, con un águila encima.</translation>
    </message>
    <message>
        <source>A blue field with a white disc holding a seal of a farmer ploughing and a rider, in a ring of flowers and stars.</source>
        <translation>Un campo azul con un disco blanco que contiene un sello de un granjero arando y un jinete, en una corona de flores y estrellas.</translation>
    </message>
    <message>
        <source>A blue band between red stripes, with a white magnolia blossom in a ring of white stars and one gold star, lettering below.</source>
        <translation>Una franja azul entre franjas rojas, con una flor de magnolia blanca en un círculo de estrellas blancas y una estrella dorada, con letras debajo.</translation>
    </message>
    <message>
        <source>Red, white and blue stripes with a coat of arms in a blue ring of white stars in the middle.</source>
        <translation>Franjas roja, blanca y azul con un escudo de armas en un anillo azul de estrellas blancas en el centro.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of mountains, a river with falls, a plough and a shovel, gold lettering above.</source>
        <translation>Un campo azul con un sello redondo de montañas, un río con cascadas, un arado y una pala, con letras doradas encima.</translation>
    </message>
    <message>
        <source>A blue field with a gold and silver seal: a blacksmith, a cabin, a steamboat and a train before mountains.</source>
        <translation>Un campo azul con un sello dorado y plateado: un herrero, una cabaña, un barco de vapor y un tren ante montañas.</translation>
    </message>
    <message>
        <source>A cobalt blue field with a silver star between two sprays of sagebrush at the top left, under a gold ribbon with lettering.</source>
        <translation>Un campo azul cobalto con una estrella plateada entre dos ramas de artemisa arriba a la izquierda, bajo una cinta dorada con letras.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of a sailing ship, in a wreath of laurel leaves and nine stars.</source>
        <translation>Un campo azul con un sello redondo de un velero, en una corona de laurel y nueve estrellas.</translation>
    </message>
    <message>
        <source>A pale yellow field with a coat of arms: two women beside a blue shield with three ploughs, a horse's head above.</source>
        <translation>Un campo amarillo pálido con un escudo de armas: dos mujeres junto a un escudo azul con tres arados, con una cabeza de caballo encima.</translation>
    </message>
    <message>
        <source>A yellow field with a red sun symbol in the middle: a circle with four groups of four rays.</source>
        <translation>Un campo amarillo con un símbolo solar rojo en el centro: un círculo con cuatro grupos de cuatro rayos.</translation>
    </message>
    <message>
        <source>A dark blue field with a coat of arms: two women beside a shield with a sun rising over mountains and a river, an eagle above.</source>
        <translation>Un campo azul oscuro con un escudo de armas: dos mujeres junto a un escudo con un sol que sale sobre montañas y un río, con un águila encima.</translation>
    </message>
    <message>
        <source>A blue upright band with a white star between two gold letters and two dates; red over white to its right.</source>
        <translation>Una franja vertical azul con una estrella blanca entre dos letras doradas y dos fechas; a su derecha, rojo sobre blanco.</translation>
    </message>
    <message>
        <source>A blue field with a bald eagle holding an olive branch and arrows, a striped shield on its breast, a red ribbon below.</source>
        <translation>Un campo azul con un águila calva que sostiene una rama de olivo y flechas, un escudo a rayas en el pecho y una cinta roja debajo.</translation>
    </message>
    <message>
        <source>A swallow-tailed pennant of red and white stripes, with a blue triangle of white stars around a white ring and a red disc.</source>
        <translation>Un banderín de cola de golondrina con franjas rojas y blancas, y un triángulo azul de estrellas blancas alrededor de un anillo blanco y un disco rojo.</translation>
    </message>
    <message>
        <source>A sky blue field with a buffalo hide shield hung with eagle feathers, a peace pipe and an olive branch across it, white lettering below.</source>
        <translation>Un campo azul celeste con un escudo de piel de búfalo adornado con plumas de águila, una pipa de la paz y una rama de olivo encima, con letras blancas debajo.</translation>
    </message>
    <message>
        <source>A navy blue field with a gold shield under an eagle, gold lettering above and a year below.</source>
        <translation>Un campo azul marino con un escudo dorado bajo un águila, letras doradas encima y un año debajo.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: two black horses beside a shield with a ship, a plough and sheaves of wheat, an eagle above.</source>
        <translation>Un campo azul con un escudo de armas: dos caballos negros junto a un escudo con un barco, un arado y gavillas de trigo, con un águila encima.</translation>
    </message>
    <message>
        <source>A white field with a gold anchor in a ring of thirteen gold stars, a blue ribbon with lettering below.</source>
        <translation>Un campo blanco con un ancla dorada en un círculo de trece estrellas doradas y una cinta azul con letras debajo.</translation>
    </message>
    <message>
        <source>An indigo blue field with a white palmetto tree in the middle and a white crescent at the top left.</source>
        <translation>Un campo azul índigo con una palmera palmito blanca en el centro y una media luna blanca arriba a la izquierda.</translation>
    </message>
    <message>
        <source>A sky blue field with a round seal in a gold sunburst, gold lettering around it.</source>
        <translation>Un campo azul celeste con un sello redondo en un sol radiante dorado, rodeado de letras doradas.</translation>
    </message>
    <message>
        <source>A red field with a blue circle edged in white holding three white stars, and a narrow blue band at the end.</source>
        <translation>Un campo rojo con un círculo azul bordeado de blanco con tres estrellas blancas, y una estrecha franja azul en el extremo.</translation>
    </message>
    <message>
        <source>A blue upright band with one white star; white over red to its right.</source>
        <translation>Una franja vertical azul con una estrella blanca; a su derecha, blanco sobre rojo.</translation>
    </message>
    <message>
        <source>A navy blue field with a seal in a gold ring: a bald eagle over a beehive between two flags.</source>
        <translation>Un campo azul marino con un sello en un anillo dorado: un águila calva sobre una colmena entre dos banderas.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a pine tree, a cow and sheaves of wheat before green mountains, a deer's head above.</source>
        <translation>Un campo azul con un escudo de armas: un pino, una vaca y gavillas de trigo ante montañas verdes, con una cabeza de ciervo encima.</translation>
    </message>
    <message>
        <source>A deep blue field with a seal in a white circle: a woman warrior standing over a fallen tyrant.</source>
        <translation>Un campo azul intenso con un sello en un círculo blanco: una guerrera de pie sobre un tirano derribado.</translation>
    </message>
    <message>
        <source>A dark green field with a round seal holding a man's portrait in a ring of gold lettering.</source>
        <translation>Un campo verde oscuro con un sello redondo con el retrato de un hombre en un anillo de letras doradas.</translation>
    </message>
    <message>
        <source>A white field with a blue border; a coat of arms with a farmer and a miner beside a rock, in a wreath of rhododendron.</source>
        <translation>Un campo blanco con un borde azul; un escudo de armas con un granjero y un minero junto a una roca, en una corona de rododendros.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a sailor and a miner beside a shield, a badger above; white lettering above and a year below.</source>
        <translation>Un campo azul con un escudo de armas: un marinero y un minero junto a un escudo, con un tejón encima; letras blancas arriba y un año abajo.</translation>
    </message>
    <message>
        <source>A blue field in a white and a red border, with a white bison carrying a seal.</source>
        <translation>Un campo azul dentro de un borde blanco y otro rojo, con un bisonte blanco que lleva un sello.</translation>
    </message>
</context>
</TS>
