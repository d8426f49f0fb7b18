<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>flags</name>
    <message>
        <source>A white field with a red diagonal cross.</source>
        <translation>Белое полотнище с красным диагональным крестом.</translation>
    </message>
    <message>
        <source>A dark blue field with eight gold stars: the Big Dipper and the North Star.</source>
        <translation>Тёмно-синее полотнище с восемью золотыми звёздами: Большой Медведицей и Полярной звездой.</translation>
    </message>
    <message>
        <source>Red and yellow rays over a blue lower half, with a copper star in the middle.</source>
        <translation>Красные и жёлтые лучи над синей нижней половиной, в центре медная звезда.</translation>
    </message>
    <message>
        <source>A red field with a white diamond in a blue border of white stars; a word and four blue stars in the diamond.</source>
        <translation>Красное полотнище с белым ромбом в синей кайме с белыми звёздами; в ромбе слово и четыре синие звезды.</translation>
    </message>
    <message>
        <source>A white field with a brown grizzly bear on grass, a red star at the top left, lettering under the bear and a red stripe along the bottom.</source>
        <translation>Белое полотнище с бурым медведем гризли на траве, красной звездой в левом верхнем углу, надписью под медведем и красной полосой внизу.</translation>
    </message>
    <message>
        <source>Blue, white and blue stripes with a red ring, open to the right, around a gold disc.</source>
        <translation>Синяя, белая и синяя полосы с красным кольцом, открытым вправо, вокруг золотого диска.</translation>
    </message>
    <message>
        <source>A blue field with a white shield holding three grapevines, over a ribbon with lettering.</source>
        <translation>Синее полотнище с белым щитом с тремя виноградными лозами над лентой с надписью.</translation>
    </message>
    <message>
        <source>A grey-blue field with a pale yellow diamond holding a coat of arms with a farmer and a soldier, a date below.</source>
        <translation>Серо-голубое полотнище с бледно-жёлтым ромбом, в котором герб с фермером и солдатом, под ним дата.</translation>
    </message>
    <message>
        <source>A white field with a red diagonal cross and a round seal in the middle.</source>
        <translation>Белое полотнище с красным диагональным крестом и круглой печатью в центре.</translation>
    </message>
    <message>
        <source>Red, white and red stripes with a blue square at the top left: a gold arch on three pillars in a ring of white stars.</source>
        <translation>Красная, белая и красная полосы с синим квадратом в левом верхнем углу: золотая арка на трёх колоннах в кольце белых звёзд.</translation>
    </message>
    <message>
        <source>Eight white, red and blue stripes with the flag of the United Kingdom in the top left corner.</source>
        <translation>Восемь белых, красных и синих полос с флагом Великобритании в левом верхнем углу.</translation>
    </message>
    <message>
        <source>A blue field with a round seal in the middle over a red ribbon with gold lettering.</source>
        <translation>Синее полотнище с круглой печатью в центре над красной лентой с золотой надписью.</translation>
    </message>
    <message>
        <source>A white field with a bald eagle on a rock holding a shield and a ribbon in its beak, lettering below.</source>
        <translation>Белое полотнище с белоголовым орланом на скале, держащим щит и ленту в клюве, внизу надпись.</translation>
    </message>
    <message>
        <source>A blue field with a gold torch sending out rays, in a ring of gold stars, a larger star above.</source>
        <translation>Синее полотнище с золотым факелом, испускающим лучи, в кольце золотых звёзд, над ним звезда побольше.</translation>
    </message>
    <message>
        <source>Blue, white and red upright bands; on the white, a bald eagle carrying a long ribbon, red lettering below.</source>
        <translation>Синяя, белая и красная вертикальные полосы; на белой белоголовый орлан с длинной лентой, под ним красная надпись.</translation>
    </message>
    <message>
        <source>A blue field with a sunflower above a round seal of a prairie at sunrise, gold lettering below.</source>
        <translation>Синее полотнище с подсолнухом над круглой печатью с прерией на рассвете, внизу золотая надпись.</translation>
    </message>
    <message>
        <source>A navy blue field with a round seal of two men shaking hands, in a ring of lettering, goldenrod below.</source>
        <translation>Тёмно-синее полотнище с круглой печатью: двое мужчин пожимают руки, вокруг надпись, внизу золотарник.</translation>
    </message>
    <message>
        <source>A blue field with a white pelican feeding three young in their nest, over a ribbon with lettering.</source>
        <translation>Синее полотнище с белым пеликаном, кормящим трёх птенцов в гнезде, над лентой с надписью.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a farmer and a sailor beside a shield with a pine tree and a moose, a star above.</source>
        <translation>Синее полотнище с гербом: фермер и моряк у щита с сосной и лосем, над ним звезда.</translation>
    </message>
    <message>
        <source>Four quarters in two patterns: black and gold bars crossed by a band, and red and white with crosses.</source>
        <translation>Четыре четверти двух узоров: чёрные и золотые столбы, пересечённые перевязью, и красное с белым с крестами.</translation>
    </message>
    <message>
        <source>A white field with a blue shield: a Native American with a bow and arrow, and a star; an arm with a sword above.</source>
        <translation>Белое полотнище с синим щитом: коренной американец с луком и стрелой и звезда; над щитом рука с мечом.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: an elk and a moose holding a shield with a man by a lake at sunrise, an eagle above.</source>
        <translation>Синее полотнище с гербом: вапити и лось держат щит с человеком у озера на рассвете, над ним орёл.</translation>
    </message>
    <message>
        <source>A blue field with a white disc holding a seal of a farmer ploughing and a rider, in a ring of flowers and stars.</source>
        <translation>Синее полотнище с белым диском, на котором печать с пашущим фермером и всадником, в венке из цветов и звёзд.</translation>
    </message>
    <message>
        <source>A blue band between red stripes, with a white magnolia blossom in a ring of white stars and one gold star, lettering below.</source>
        <translation>Синяя полоса между красными полосами, с белым цветком магнолии в кольце белых звёзд и одной золотой звездой, внизу надпись.</translation>
    </message>
    <message>
        <source>Red, white and blue stripes with a coat of arms in a blue ring of white stars in the middle.</source>
        <translation>Красная, белая и синяя полосы с гербом в синем кольце белых звёзд в центре.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of mountains, a river with falls, a plough and a shovel, gold lettering above.</source>
        <translation>Синее полотнище с круглой печатью: горы, река с водопадами, плуг и лопата, вверху золотая надпись.</translation>
    </message>
    <message>
        <source>A blue field with a gold and silver seal: a blacksmith, a cabin, a steamboat and a train before mountains.</source>
        <translation>Синее полотнище с золото-серебряной печатью: кузнец, хижина, пароход и поезд на фоне гор.</translation>
    </message>
    <message>
        <source>A cobalt blue field with a silver star between two sprays of sagebrush at the top left, under a gold ribbon with lettering.</source>
        <translation>Полотнище цвета кобальта с серебряной звездой между двумя веточками полыни в левом верхнем углу, под золотой лентой с надписью.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of a sailing ship, in a wreath of laurel leaves and nine stars.</source>
        <translation>Синее полотнище с круглой печатью с парусником в венке из лавровых листьев и девяти звёзд.</translation>
    </message>
    <message>
        <source>A pale yellow field with a coat of arms: two women beside a blue shield with three ploughs, a horse's head above.</source>
        <translation>Бледно-жёлтое полотнище с гербом: две женщины у синего щита с тремя плугами, над ним голова коня.</translation>
    </message>
    <message>
        <source>A yellow field with a red sun symbol in the middle: a circle with four groups of four rays.</source>
        <translation>Жёлтое полотнище с красным символом солнца в центре: круг с четырьмя группами по четыре луча.</translation>
    </message>
    <message>
        <source>A dark blue field with a coat of arms: two women beside a shield with a sun rising over mountains and a river, an eagle above.</source>
        <translation>Тёмно-синее полотнище с гербом: две женщины у щита с солнцем, восходящим над горами и рекой, над ним орёл.</translation>
    </message>
    <message>
        <source>A blue upright band with a white star between two gold letters and two dates; red over white to its right.</source>
        <translation>Синяя вертикальная полоса с белой звездой между двумя золотыми буквами и двумя датами; справа от неё красное над белым.</translation>
    </message>
    <message>
        <source>A blue field with a bald eagle holding an olive branch and arrows, a striped shield on its breast, a red ribbon below.</source>
        <translation>Синее полотнище с белоголовым орланом, держащим оливковую ветвь и стрелы, с полосатым щитом на груди и красной лентой внизу.</translation>
    </message>
    <message>
        <source>A swallow-tailed pennant of red and white stripes, with a blue triangle of white stars around a white ring and a red disc.</source>
        <translation>Вымпел с ласточкиным хвостом из красных и белых полос, с синим треугольником белых звёзд вокруг белого кольца и красного диска.</translation>
    </message>
    <message>
        <source>A sky blue field with a buffalo hide shield hung with eagle feathers, a peace pipe and an olive branch across it, white lettering below.</source>
        <translation>Небесно-голубое полотнище со щитом из бизоньей кожи, увешанным орлиными перьями, поверх трубка мира и оливковая ветвь, внизу белая надпись.</translation>
    </message>
    <message>
        <source>A navy blue field with a gold shield under an eagle, gold lettering above and a year below.</source>
        <translation>Тёмно-синее полотнище с золотым щитом под орлом, вверху золотая надпись, внизу год.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: two black horses beside a shield with a ship, a plough and sheaves of wheat, an eagle above.</source>
        <translation>Синее полотнище с гербом: два чёрных коня у щита с кораблём, плугом и снопами пшеницы, над ним орёл.</translation>
    </message>
    <message>
        <source>A white field with a gold anchor in a ring of thirteen gold stars, a blue ribbon with lettering below.</source>
        <translation>Белое полотнище с золотым якорем в кольце из тринадцати золотых звёзд, внизу синяя лента с надписью.</translation>
    </message>
    <message>
        <source>An indigo blue field with a white palmetto tree in the middle and a white crescent at the top left.</source>
        <translation>Полотнище цвета индиго с белой пальмой пальметто в центре и белым полумесяцем в левом верхнем углу.</translation>
    </message>
    <message>
        <source>A sky blue field with a round seal in a gold sunburst, gold lettering around it.</source>
        <translation>Небесно-голубое полотнище с круглой печатью в золотом сиянии лучей, вокруг золотая надпись.</translation>
    </message>
    <message>
        <source>A red field with a blue circle edged in white holding three white stars, and a narrow blue band at the end.</source>
        <translation>Красное полотнище с синим кругом в белой кайме с тремя белыми звёздами и узкой синей полосой на конце.</translation>
    </message>
    <message>
        <source>A blue upright band with one white star; white over red to its right.</source>
        <translation>Синяя вертикальная полоса с одной белой звездой; справа от неё белое над красным.</translation>
    </message>
    <message>
        <source>A navy blue field with a seal in a gold ring: a bald eagle over a beehive between two flags.</source>
        <translation>Тёмно-синее полотнище с печатью в золотом кольце: белоголовый орлан над ульем между двумя флагами.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a pine tree, a cow and sheaves of wheat before green mountains, a deer's head above.</source>
        <translation>Синее полотнище с гербом: сосна, корова и снопы пшеницы на фоне зелёных гор, над ними голова оленя.</translation>
    </message>
    <message>
        <source>A deep blue field with a seal in a white circle: a woman warrior standing over a fallen tyrant.</source>
        <translation>Глубоко-синее полотнище с печатью в белом круге: воительница стоит над поверженным тираном.</translation>
    </message>
    <message>
        <source>A dark green field with a round seal holding a man's portrait in a ring of gold lettering.</source>
        <translation>Тёмно-зелёное полотнище с круглой печатью с портретом мужчины в кольце золотой надписи.</translation>
    </message>
    <message>
        <source>A white field with a blue border; a coat of arms with a farmer and a miner beside a rock, in a wreath of rhododendron.</source>
        <translation>Белое полотнище с синей каймой; герб с фермером и шахтёром у скалы в венке из рододендронов.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a sailor and a miner beside a shield, a badger above; white lettering above and a year below.</source>
        <translation>Синее полотнище с гербом: моряк и шахтёр у щита, над ним барсук; вверху белая надпись, внизу год.</translation>
    </message>
    <message>
        <source>A blue field in a white and a red border, with a white bison carrying a seal.</source>
        <translation>Синее полотнище в белой и красной кайме с белым бизоном, несущим печать.</translation>
    </message>
</context>
</TS>
