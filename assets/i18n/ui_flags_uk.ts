<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>flags</name>
    <message>
        <source>A white field with a red diagonal cross.</source>
        <translation>Біле полотнище з червоним діагональним хрестом.</translation>
    </message>
    <message>
        <source>A dark blue field with eight gold stars: the Big Dipper and the North Star.</source>
        <translation>Темно-синє полотнище з вісьмома золотими зірками: Великим Возом і Полярною зіркою.</translation>
    </message>
    <message>
        <source>Red and yellow rays over a blue lower half, with a copper star in the middle.</source>
        <translation>Червоні й жовті промені над синьою нижньою половиною, посередині мідна зірка.</translation>
    </message>
    <message>
        <source>A red field with a white diamond in a blue border of white stars; a word and four blue stars in the diamond.</source>
        <translation>Червоне полотнище з білим ромбом у синій облямівці з білими зірками; у ромбі слово й чотири сині зірки.</translation>
    </message>
    <message>
        <source>A white field with a brown grizzly bear on grass, a red star at the top left, lettering under the bear and a red stripe along the bottom.</source>
        <translation>Біле полотнище з бурим ведмедем грізлі на траві, червоною зіркою в лівому верхньому куті, написом під ведмедем і червоною смугою внизу.</translation>
    </message>
    <message>
        <source>Blue, white and blue stripes with a red ring, open to the right, around a gold disc.</source>
        <translation>Синя, біла й синя смуги з червоним кільцем, відкритим праворуч, навколо золотого диска.</translation>
    </message>
    <message>
        <source>A blue field with a white shield holding three grapevines, over a ribbon with lettering.</source>
        <translation>Синє полотнище з білим щитом із трьома виноградними лозами над стрічкою з написом.</translation>
    </message>
    <message>
        <source>A grey-blue field with a pale yellow diamond holding a coat of arms with a farmer and a soldier, a date below.</source>
        <translation>Сіро-блакитне полотнище з блідо-жовтим ромбом, у якому герб із фермером і солдатом, під ним дата.</translation>
    </message>
    <message>
        <source>A white field with a red diagonal cross and a round seal in the middle.</source>
        <translation>Біле полотнище з червоним діагональним хрестом і круглою печаткою посередині.</translation>
    </message>
    <message>
        <source>Red, white and red stripes with a blue square at the top left: a gold arch on three pillars in a ring of white stars.</source>
        <translation>Червона, біла й червона смуги із синім квадратом у лівому верхньому куті: золота арка на трьох колонах у колі білих зірок.</translation>
    </message>
    <message>
        <source>Eight white, red and blue stripes with the flag of the United Kingdom in the top left corner.</source>
        <translation>Вісім білих, червоних і синіх смуг із прапором Великої Британії в лівому верхньому куті.</translation>
    </message>
    <message>
        <source>A blue field with a round seal in the middle over a red ribbon with gold lettering.</source>
        <translation>Синє полотнище з круглою печаткою посередині над червоною стрічкою із золотим написом.</translation>
    </message>
    <message>
        <source>A white field with a bald eagle on a rock holding a shield and a ribbon in its beak, lettering below.</source>
        <translation>Біле полотнище з білоголовим орланом на скелі, що тримає щит і стрічку в дзьобі, внизу напис.</translation>
    </message>
    <message>
        <source>A blue field with a gold torch sending out rays, in a ring of gold stars, a larger star above.</source>
        <translation>Синє полотнище із золотим смолоскипом, що випромінює промені, у колі золотих зірок, над ним більша зірка.</translation>
    </message>
    <message>
        <source>Blue, white and red upright bands; on the white, a bald eagle carrying a long ribbon, red lettering below.</source>
        <translation>Синя, біла й червона вертикальні смуги; на білій білоголовий орлан із довгою стрічкою, під ним червоний напис.</translation>
    </message>
    <message>
        <source>A blue field with a sunflower above a round seal of a prairie at sunrise, gold lettering below.</source>
        <translation>Синє полотнище із соняшником над круглою печаткою з прерією на світанку, внизу золотий напис.</translation>
    </message>
    <message>
        <source>A navy blue field with a round seal of two men shaking hands, in a ring of lettering, goldenrod below.</source>
        <translation>Темно-синє полотнище з круглою печаткою: двоє чоловіків тиснуть руки, довкола напис, внизу золотарник.</translation>
    </message>
    <message>
        <source>A blue field with a white pelican feeding three young in their nest, over a ribbon with lettering.</source>
        <translation>Синє полотнище з білим пеліканом, що годує трьох пташенят у гнізді, над стрічкою з написом.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a farmer and a sailor beside a shield with a pine tree and a moose, a star above.</source>
        <translation>Синє полотнище з гербом: фермер і моряк біля щита із сосною та лосем, над ним зірка.</translation>
    </message>
    <message>
        <source>Four quarters in two patterns: black and gold bars crossed by a band, and red and white with crosses.</source>
        <translation>Чотири чверті двох візерунків: чорні й золоті стовпи, перетяті перев’яззю, і червоне з білим із хрестами.</translation>
    </message>
    <message>
        <source>A white field with a blue shield: a Native American with a bow and arrow, and a star; an arm with a sword above.</source>
        <translation>Біле полотнище із синім щитом: корінний американець із луком і стрілою та зірка; над щитом рука з мечем.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: an elk and a moose holding a shield with a man by a lake at sunrise, an eagle above.</source>
        <translation>Синє полотнище з гербом: вапіті й лось тримають щит із чоловіком біля озера на світанку, над ним орел.</translation>
    </message>
    <message>
        <source>A blue field with a white disc holding a seal of a farmer ploughing and a rider, in a ring of flowers and stars.</source>
        <translation>Синє полотнище з білим диском, на якому печатка з фермером, що оре, і вершником, у вінку з квітів і зірок.</translation>
    </message>
    <message>
        <source>A blue band between red stripes, with a white magnolia blossom in a ring of white stars and one gold star, lettering below.</source>
        <translation>Синя смуга між червоними смугами з білою квіткою магнолії в колі білих зірок і однією золотою зіркою, внизу напис.</translation>
    </message>
    <message>
        <source>Red, white and blue stripes with a coat of arms in a blue ring of white stars in the middle.</source>
        <translation>Червона, біла й синя смуги з гербом у синьому кільці білих зірок посередині.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of mountains, a river with falls, a plough and a shovel, gold lettering above.</source>
        <translation>Синє полотнище з круглою печаткою: гори, річка з водоспадами, плуг і лопата, вгорі золотий напис.</translation>
    </message>
    <message>
        <source>A blue field with a gold and silver seal: a blacksmith, a cabin, a steamboat and a train before mountains.</source>
        <translation>Синє полотнище із золото-срібною печаткою: коваль, хатина, пароплав і потяг на тлі гір.</translation>
    </message>
    <message>
        <source>A cobalt blue field with a silver star between two sprays of sagebrush at the top left, under a gold ribbon with lettering.</source>
        <translation>Полотнище кольору кобальту зі срібною зіркою між двома гілочками полину в лівому верхньому куті, під золотою стрічкою з написом.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of a sailing ship, in a wreath of laurel leaves and nine stars.</source>
        <translation>Синє полотнище з круглою печаткою з вітрильником у вінку з лаврового листя й дев’яти зірок.</translation>
    </message>
    <message>
        <source>A pale yellow field with a coat of arms: two women beside a blue shield with three ploughs, a horse's head above.</source>
        <translation>Блідо-жовте полотнище з гербом: дві жінки біля синього щита з трьома плугами, над ним голова коня.</translation>
    </message>
    <message>
        <source>A yellow field with a red sun symbol in the middle: a circle with four groups of four rays.</source>
        <translation>Жовте полотнище з червоним символом сонця посередині: коло з чотирма групами по чотири промені.</translation>
    </message>
    <message>
        <source>A dark blue field with a coat of arms: two women beside a shield with a sun rising over mountains and a river, an eagle above.</source>
        <translation>Темно-синє полотнище з гербом: дві жінки біля щита із сонцем, що сходить над горами й річкою, над ним орел.</translation>
    </message>
    <message>
        <source>A blue upright band with a white star between two gold letters and two dates; red over white to its right.</source>
        <translation>Синя вертикальна смуга з білою зіркою між двома золотими літерами й двома датами; праворуч від неї червоне над білим.</translation>
    </message>
    <message>
        <source>A blue field with a bald eagle holding an olive branch and arrows, a striped shield on its breast, a red ribbon below.</source>
        <translation>Синє полотнище з білоголовим орланом, що тримає оливкову гілку й стріли, зі смугастим щитом на грудях і червоною стрічкою внизу.</translation>
    </message>
    <message>
        <source>A swallow-tailed pennant of red and white stripes, with a blue triangle of white stars around a white ring and a red disc.</source>
        <translation>Вимпел із ластівчиним хвостом із червоних і білих смуг, із синім трикутником білих зірок навколо білого кільця й червоного диска.</translation>
    </message>
    <message>
        <source>A sky blue field with a buffalo hide shield hung with eagle feathers, a peace pipe and an olive branch across it, white lettering below.</source>
        <translation>Небесно-блакитне полотнище зі щитом із бізонячої шкіри, обвішаним орлиними перами, поверх люлька миру й оливкова гілка, внизу білий напис.</translation>
    </message>
    <message>
        <source>A navy blue field with a gold shield under an eagle, gold lettering above and a year below.</source>
        <translation>Темно-синє полотнище із золотим щитом під орлом, вгорі золотий напис, внизу рік.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: two black horses beside a shield with a ship, a plough and sheaves of wheat, an eagle above.</source>
        <translation>Синє полотнище з гербом: два чорні коні біля щита з кораблем, плугом і снопами пшениці, над ним орел.</translation>
    </message>
    <message>
        <source>A white field with a gold anchor in a ring of thirteen gold stars, a blue ribbon with lettering below.</source>
        <translation>Біле полотнище із золотим якорем у колі з тринадцяти золотих зірок, внизу синя стрічка з написом.</translation>
    </message>
    <message>
        <source>An indigo blue field with a white palmetto tree in the middle and a white crescent at the top left.</source>
        <translation>Полотнище кольору індиго з білою пальмою пальмето посередині й білим півмісяцем у лівому верхньому куті.</translation>
    </message>
    <message>
        <source>A sky blue field with a round seal in a gold sunburst, gold lettering around it.</source>
        <translation>Небесно-блакитне полотнище з круглою печаткою в золотому сяйві променів, довкола золотий напис.</translation>
    </message>
    <message>
        <source>A red field with a blue circle edged in white holding three white stars, and a narrow blue band at the end.</source>
        <translation>Червоне полотнище із синім колом у білій облямівці з трьома білими зірками та вузькою синьою смугою на кінці.</translation>
    </message>
    <message>
        <source>A blue upright band with one white star; white over red to its right.</source>
        <translation>Синя вертикальна смуга з однією білою зіркою; праворуч від неї біле над червоним.</translation>
    </message>
    <message>
        <source>A navy blue field with a seal in a gold ring: a bald eagle over a beehive between two flags.</source>
        <translation>Темно-синє полотнище з печаткою в золотому кільці: білоголовий орлан над вуликом між двома прапорами.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a pine tree, a cow and sheaves of wheat before green mountains, a deer's head above.</source>
        <translation>Синє полотнище з гербом: сосна, корова й снопи пшениці на тлі зелених гір, над ними голова оленя.</translation>
    </message>
    <message>
        <source>A deep blue field with a seal in a white circle: a woman warrior standing over a fallen tyrant.</source>
        <translation>Глибоко-синє полотнище з печаткою в білому колі: войовниця стоїть над поваленим тираном.</translation>
    </message>
    <message>
        <source>A dark green field with a round seal holding a man's portrait in a ring of gold lettering.</source>
        <translation>Темно-зелене полотнище з круглою печаткою з портретом чоловіка в кільці золотого напису.</translation>
    </message>
    <message>
        <source>A white field with a blue border; a coat of arms with a farmer and a miner beside a rock, in a wreath of rhododendron.</source>
        <translation>Біле полотнище із синьою облямівкою; герб із фермером і шахтарем біля скелі у вінку з рододендронів.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a sailor and a miner beside a shield, a badger above; white lettering above and a year below.</source>
        <translation>Синє полотнище з гербом: моряк і шахтар біля щита, над ним борсук; вгорі білий напис, внизу рік.</translation>
    </message>
    <message>
        <source>A blue field in a white and a red border, with a white bison carrying a seal.</source>
        <translation>Синє полотнище в білій і червоній облямівці з білим бізоном, що несе печатку.</translation>
    </message>
</context>
</TS>
