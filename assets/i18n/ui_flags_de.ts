<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>flags</name>
    <message>
        <source>A white field with a red diagonal cross.</source>
        <translation>Ein weißes Feld mit einem roten Schrägkreuz.</translation>
    </message>
    <message>
        <source>A dark blue field with eight gold stars: the Big Dipper and the North Star.</source>
        <translation>Ein dunkelblaues Feld mit acht goldenen Sternen: dem Großen Wagen und dem Polarstern.</translation>
    </message>
    <message>
        <source>Red and yellow rays over a blue lower half, with a copper star in the middle.</source>
        <translation>Rote und gelbe Strahlen über einer blauen unteren Hälfte, mit einem kupferfarbenen Stern in der Mitte.</translation>
    </message>
    <message>
        <source>A red field with a white diamond in a blue border of white stars; a word and four blue stars in the diamond.</source>
        <translation>Ein rotes Feld mit einer weißen Raute in einem blauen Rand mit weißen Sternen; in der Raute ein Wort und vier blaue Sterne.</translation>
    </message>
    <message>
        <source>A white field with a brown grizzly bear on grass, a red star at the top left, lettering under the bear and a red stripe along the bottom.</source>
        <translation>Ein weißes Feld mit einem braunen Grizzlybären auf Gras, einem roten Stern oben links, Schrift unter dem Bären und einem roten Streifen am unteren Rand.</translation>
    </message>
    <message>
        <source>Blue, white and blue stripes with a red ring, open to the right, around a gold disc.</source>
        <translation>Blaue, weiße und blaue Streifen mit einem nach rechts offenen roten Ring um eine goldene Scheibe.</translation>
    </message>
    <message>
        <source>A blue field with a white shield holding three grapevines, over a ribbon with lettering.</source>
        <translation>Ein blaues Feld mit einem weißen Schild mit drei Weinstöcken, über einem Band mit Schrift.</translation>
    </message>
    <message>
        <source>A grey-blue field with a pale yellow diamond holding a coat of arms with a farmer and a soldier, a date below.</source>
        <translation>Ein graublaues Feld mit einer hellgelben Raute, darin ein Wappen mit einem Bauern und einem Soldaten, darunter ein Datum.</translation>
    </message>
    <message>
        <source>A white field with a red diagonal cross and a round seal in the middle.</source>
        <translation>Ein weißes Feld mit einem roten Schrägkreuz und einem runden Siegel in der Mitte.</translation>
    </message>
    <message>
        <source>Red, white and red stripes with a blue square at the top left: a gold arch on three pillars in a ring of white stars.</source>
        <translation>Rote, weiße und rote Streifen mit einem blauen Quadrat oben links: ein goldener Bogen auf drei Säulen in einem Kreis weißer Sterne.</translation>
    </message>
    <message>
        <source>Eight white, red and blue stripes with the flag of the United Kingdom in the top left corner.</source>
        <translation>Acht weiße, rote und blaue Streifen mit der Flagge des Vereinigten Königreichs in der oberen linken Ecke.</translation>
    </message>
    <message>
        <source>A blue field with a round seal in the middle over a red ribbon with gold lettering.</source>
        <translation>Ein blaues Feld mit einem runden Siegel in der Mitte über einem roten Band mit goldener Schrift.</translation>
    </message>
    <message>
        <source>A white field with a bald eagle on a rock holding a shield and a ribbon in its beak, lettering below.</source>
        <translation>Ein weißes Feld mit einem Weißkopfseeadler auf einem Felsen, der einen Schild hält und ein Band im Schnabel trägt, darunter Schrift.</translation>
    </message>
    <message>
        <source>A blue field with a gold torch sending out rays, in a ring of gold stars, a larger star above.</source>
        <translation>Ein blaues Feld mit einer goldenen Fackel, die Strahlen aussendet, in einem Kreis goldener Sterne, darüber ein größerer Stern.</translation>
    </message>
    <message>
        <source>Blue, white and red upright bands; on the white, a bald eagle carrying a long ribbon, red lettering below.</source>
        <translation>Blaue, weiße und rote senkrechte Bahnen; auf der weißen ein Weißkopfseeadler mit einem langen Band, darunter rote Schrift.</translation>
    </message>
    <message>
        <source>A blue field with a sunflower above a round seal of a prairie at sunrise, gold lettering below.</source>
        <translation>Ein blaues Feld mit einer Sonnenblume über einem runden Siegel mit einer Prärie bei Sonnenaufgang, darunter goldene Schrift.</translation>
    </message>
    <message>
        <source>A navy blue field with a round seal of two men shaking hands, in a ring of lettering, goldenrod below.</source>
        <translation>Ein marineblaues Feld mit einem runden Siegel zweier Männer, die sich die Hand geben, in einem Schriftring, darunter Goldrute.</translation>
    </message>
    <message>
        <source>A blue field with a white pelican feeding three young in their nest, over a ribbon with lettering.</source>
        <translation>Ein blaues Feld mit einem weißen Pelikan, der drei Junge im Nest füttert, über einem Band mit Schrift.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a farmer and a sailor beside a shield with a pine tree and a moose, a star above.</source>
        <translation>Ein blaues Feld mit einem Wappen: ein Bauer und ein Seemann neben einem Schild mit einer Kiefer und einem Elch, darüber ein Stern.</translation>
    </message>
    <message>
        <source>Four quarters in two patterns: black and gold bars crossed by a band, and red and white with crosses.</source>
        <translation>Vier Viertel in zwei Mustern: schwarze und goldene Balken, von einem Band gekreuzt, und Rot und Weiß mit Kreuzen.</translation>
    </message>
    <message>
        <source>A white field with a blue shield: a Native American with a bow and arrow, and a star; an arm with a sword above.</source>
        <translation>Ein weißes Feld mit einem blauen Schild: ein amerikanischer Ureinwohner mit Pfeil und Bogen und ein Stern; darüber ein Arm mit einem Schwert.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: an elk and a moose holding a shield with a man by a lake at sunrise, an eagle above.</source>
        <translation>Ein blaues Feld mit einem Wappen: ein Wapiti und ein Elch halten einen Schild mit einem Mann an einem See bei Sonnenaufgang, darüber ein Adler.</translation>
    </message>
    <message>
        <source>A blue field with a white disc holding a seal of a farmer ploughing and a rider, in a ring of flowers and stars.</source>
        <translation>Ein blaues Feld mit einer weißen Scheibe, darin ein Siegel mit einem pflügenden Bauern und einem Reiter, in einem Kranz aus Blumen und Sternen.</translation>
    </message>
    <message>
        <source>A blue band between red stripes, with a white magnolia blossom in a ring of white stars and one gold star, lettering below.</source>
        <translation>Ein blauer Streifen zwischen roten Streifen, mit einer weißen Magnolienblüte in einem Kreis weißer Sterne und einem goldenen Stern, darunter Schrift.</translation>
    </message>
    <message>
        <source>Red, white and blue stripes with a coat of arms in a blue ring of white stars in the middle.</source>
        <translation>Rote, weiße und blaue Streifen mit einem Wappen in einem blauen Ring weißer Sterne in der Mitte.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of mountains, a river with falls, a plough and a shovel, gold lettering above.</source>
        <translation>Ein blaues Feld mit einem runden Siegel mit Bergen, einem Fluss mit Wasserfällen, einem Pflug und einer Schaufel, darüber goldene Schrift.</translation>
    </message>
    <message>
        <source>A blue field with a gold and silver seal: a blacksmith, a cabin, a steamboat and a train before mountains.</source>
        <translation>Ein blaues Feld mit einem goldenen und silbernen Siegel: ein Schmied, eine Hütte, ein Dampfschiff und ein Zug vor Bergen.</translation>
    </message>
    <message>
        <source>A cobalt blue field with a silver star between two sprays of sagebrush at the top left, under a gold ribbon with lettering.</source>
        <translation>Ein kobaltblaues Feld mit einem silbernen Stern zwischen zwei Beifußzweigen oben links, unter einem goldenen Band mit Schrift.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of a sailing ship, in a wreath of laurel leaves and nine stars.</source>
        <translation>Ein blaues Feld mit einem runden Siegel mit einem Segelschiff, in einem Kranz aus Lorbeerblättern und neun Sternen.</translation>
    </message>
    <message>
        <source>A pale yellow field with a coat of arms: two women beside a blue shield with three ploughs, a horse's head above.</source>
        <translation>Ein hellgelbes Feld mit einem Wappen: zwei Frauen neben einem blauen Schild mit drei Pflügen, darüber ein Pferdekopf.</translation>
    </message>
    <message>
        <source>A yellow field with a red sun symbol in the middle: a circle with four groups of four rays.</source>
        <translation>Ein gelbes Feld mit einem roten Sonnensymbol in der Mitte: ein Kreis mit vier Gruppen von je vier Strahlen.</translation>
    </message>
    <message>
        <source>A dark blue field with a coat of arms: two women beside a shield with a sun rising over mountains and a river, an eagle above.</source>
        <translation>Ein dunkelblaues Feld mit einem Wappen: zwei Frauen neben einem Schild mit einer über Bergen und einem Fluss aufgehenden Sonne, darüber ein Adler.</translation>
    </message>
    <message>
        <source>A blue upright band with a white star between two gold letters and two dates; red over white to its right.</source>
        <translation>Ein blauer senkrechter Streifen mit einem weißen Stern zwischen zwei goldenen Buchstaben und zwei Daten; rechts davon Rot über Weiß.</translation>
    </message>
    <message>
        <source>A blue field with a bald eagle holding an olive branch and arrows, a striped shield on its breast, a red ribbon below.</source>
        <translation>Ein blaues Feld mit einem Weißkopfseeadler, der einen Olivenzweig und Pfeile hält, einem gestreiften Schild auf der Brust und einem roten Band darunter.</translation>
    </message>
    <message>
        <source>A swallow-tailed pennant of red and white stripes, with a blue triangle of white stars around a white ring and a red disc.</source>
        <translation>Ein Wimpel mit Schwalbenschwanz aus roten und weißen Streifen, mit einem blauen Dreieck weißer Sterne um einen weißen Ring und eine rote Scheibe.</translation>
    </message>
    <message>
        <source>A sky blue field with a buffalo hide shield hung with eagle feathers, a peace pipe and an olive branch across it, white lettering below.</source>
        <translation>Ein himmelblaues Feld mit einem Schild aus Büffelhaut, behängt mit Adlerfedern, darüber eine Friedenspfeife und ein Olivenzweig, darunter weiße Schrift.</translation>
    </message>
    <message>
        <source>A navy blue field with a gold shield under an eagle, gold lettering above and a year below.</source>
        <translation>Ein marineblaues Feld mit einem goldenen Schild unter einem Adler, darüber goldene Schrift und darunter eine Jahreszahl.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: two black horses beside a shield with a ship, a plough and sheaves of wheat, an eagle above.</source>
        <translation>Ein blaues Feld mit einem Wappen: zwei schwarze Pferde neben einem Schild mit einem Schiff, einem Pflug und Weizengarben, darüber ein Adler.</translation>
    </message>
    <message>
        <source>A white field with a gold anchor in a ring of thirteen gold stars, a blue ribbon with lettering below.</source>
        <translation>Ein weißes Feld mit einem goldenen Anker in einem Kreis aus dreizehn goldenen Sternen, darunter ein blaues Band mit Schrift.</translation>
    </message>
    <message>
        <source>An indigo blue field with a white palmetto tree in the middle and a white crescent at the top left.</source>
        <translation>Ein indigoblaues Feld mit einer weißen Palmettopalme in der Mitte und einer weißen Mondsichel oben links.</translation>
    </message>
    <message>
        <source>A sky blue field with a round seal in a gold sunburst, gold lettering around it.</source>
        <translation>Ein himmelblaues Feld mit einem runden Siegel in einem goldenen Strahlenkranz, darum goldene Schrift.</translation>
    </message>
    <message>
        <source>A red field with a blue circle edged in white holding three white stars, and a narrow blue band at the end.</source>
        <translation>Ein rotes Feld mit einem weiß umrandeten blauen Kreis mit drei weißen Sternen und einem schmalen blauen Streifen am Ende.</translation>
    </message>
    <message>
        <source>A blue upright band with one white star; white over red to its right.</source>
        <translation>Ein blauer senkrechter Streifen mit einem weißen Stern; rechts davon Weiß über Rot.</translation>
    </message>
    <message>
        <source>A navy blue field with a seal in a gold ring: a bald eagle over a beehive between two flags.</source>
        <translation>Ein marineblaues Feld mit einem Siegel in einem goldenen Ring: ein Weißkopfseeadler über einem Bienenkorb zwischen zwei Flaggen.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a pine tree, a cow and sheaves of wheat before green mountains, a deer's head above.</source>
        <translation>Ein blaues Feld mit einem Wappen: eine Kiefer, eine Kuh und Weizengarben vor grünen Bergen, darüber ein Hirschkopf.</translation>
    </message>
    <message>
        <source>A deep blue field with a seal in a white circle: a woman warrior standing over a fallen tyrant.</source>
        <translation>Ein tiefblaues Feld mit einem Siegel in einem weißen Kreis: eine Kriegerin steht über einem gestürzten Tyrannen.</translation>
    </message>
    <message>
        <source>A dark green field with a round seal holding a man's portrait in a ring of gold lettering.</source>
        <translation>Ein dunkelgrünes Feld mit einem runden Siegel mit dem Bildnis eines Mannes in einem Ring aus goldener Schrift.</translation>
    </message>
    <message>
        <source>A white field with a blue border; a coat of arms with a farmer and a miner beside a rock, in a wreath of rhododendron.</source>
        <translation>Ein weißes Feld mit blauem Rand; ein Wappen mit einem Bauern und einem Bergmann neben einem Felsen, in einem Kranz aus Rhododendron.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a sailor and a miner beside a shield, a badger above; white lettering above and a year below.</source>
        <translation>Ein blaues Feld mit einem Wappen: ein Seemann und ein Bergmann neben einem Schild, darüber ein Dachs; oben weiße Schrift und unten eine Jahreszahl.</translation>
    </message>
    <message>
        <source>A blue field in a white and a red border, with a white bison carrying a seal.</source>
        <translation>Ein blaues Feld in einem weißen und einem roten Rand, mit einem weißen Bison, der ein Siegel trägt.</translation>
    </message>
</context>
</TS>
