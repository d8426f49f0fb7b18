<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="en">
<context>
    <name>flags</name>
    <message>
        <source>A white field with a red diagonal cross.</source>
        <translation>白底上一个红色斜十字。</translation>
    </message>
    <message>
        <source>A dark blue field with eight gold stars: the Big Dipper and the North Star.</source>
        <translation>深蓝底上八颗金星：北斗七星和北极星。</translation>
    </message>
    <message>
        <source>Red and yellow rays over a blue lower half, with a copper star in the middle.</source>
        <translation>蓝色下半部之上是红黄相间的光芒，中央一颗铜色星。</translation>
    </message>
    <message>
        <source>A red field with a white diamond in a blue border of white stars; a word and four blue stars in the diamond.</source>
        <translation>红底上一个白色菱形，外围是缀有白星的蓝色边框；菱形内有一个词和四颗蓝星。</translation>
    </message>
    <message>
        <source>A white field with a brown grizzly bear on grass, a red star at the top left, lettering under the bear and a red stripe along the bottom.</source>
        <translation>白底上一只站在草地上的棕色灰熊，左上角一颗红星，熊下方有文字，底部一条红带。</translation>
    </message>
    <message>
        <source>Blue, white and blue stripes with a red ring, open to the right, around a gold disc.</source>
        <translation>蓝、白、蓝三条横带，一个向右开口的红环围着金色圆盘。</translation>
    </message>
    <message>
        <source>A blue field with a white shield holding three grapevines, over a ribbon with lettering.</source>
        <translation>蓝底上一面绘有三株葡萄藤的白色盾牌，下方一条带文字的绶带。</translation>
    </message>
    <message>
        <source>A grey-blue field with a pale yellow diamond holding a coat of arms with a farmer and a soldier, a date below.</source>
        <translation>灰蓝底上一个淡黄色菱形，内有一位农夫和一名士兵的纹章，下方有日期。</translation>
    </message>
    <message>
        <source>A white field with a red diagonal cross and a round seal in the middle.</source>
        <translation>白底上一个红色斜十字，中央一枚圆形印章。</translation>
    </message>
    <message>
        <source>Red, white and red stripes with a blue square at the top left: a gold arch on three pillars in a ring of white stars.</source>
        <translation>红、白、红三条横带，左上角一个蓝色方块：白星环中三根柱子上的金色拱门。</translation>
    </message>
    <message>
        <source>Eight white, red and blue stripes with the flag of the United Kingdom in the top left corner.</source>
        <translation>八条白、红、蓝横带，左上角是英国国旗。</translation>
    </message>
    <message>
        <source>A blue field with a round seal in the middle over a red ribbon with gold lettering.</source>
        <translation>蓝底中央一枚圆形印章，下方一条带金字的红色绶带。</translation>
    </message>
    <message>
        <source>A white field with a bald eagle on a rock holding a shield and a ribbon in its beak, lettering below.</source>
        <translation>白底上一只站在岩石上的白头海雕，抓着盾牌、嘴衔绶带，下方有文字。</translation>
    </message>
    <message>
        <source>A blue field with a gold torch sending out rays, in a ring of gold stars, a larger star above.</source>
        <translation>蓝底上一支放射光芒的金色火炬，围着一圈金星，上方一颗较大的星。</translation>
    </message>
    <message>
        <source>Blue, white and red upright bands; on the white, a bald eagle carrying a long ribbon, red lettering below.</source>
        <translation>蓝、白、红三条竖带；白带上一只衔着长绶带的白头海雕，下方有红字。</translation>
    </message>
    <message>
        <source>A blue field with a sunflower above a round seal of a prairie at sunrise, gold lettering below.</source>
        <translation>蓝底上一朵向日葵，下面是描绘日出草原的圆形印章，下方有金字。</translation>
    </message>
    <message>
        <source>A navy blue field with a round seal of two men shaking hands, in a ring of lettering, goldenrod below.</source>
        <translation>藏青底上一枚圆形印章，两名男子握手，周围一圈文字，下方有一枝黄花。</translation>
    </message>
    <message>
        <source>A blue field with a white pelican feeding three young in their nest, over a ribbon with lettering.</source>
        <translation>蓝底上一只在巢中喂养三只雏鸟的白色鹈鹕，下方一条带文字的绶带。</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a farmer and a sailor beside a shield with a pine tree and a moose, a star above.</source>
        <translation>蓝底上的纹章：一位农夫和一名水手站在绘有松树和驼鹿的盾牌两旁，上方一颗星。</translation>
    </message>
    <message>
        <source>Four quarters in two patterns: black and gold bars crossed by a band, and red and white with crosses.</source>
        <translation>两种图案的四等分：被斜带穿过的黑金竖条，以及带十字的红白图案。</translation>
    </message>
    <message>
        <source>A white field with a blue shield: a Native American with a bow and arrow, and a star; an arm with a sword above.</source>
        <translation>白底上一面蓝色盾牌：一位手持弓箭的美洲原住民和一颗星；上方一只握剑的手臂。</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: an elk and a moose holding a shield with a man by a lake at sunrise, an eagle above.</source>
        <translation>蓝底上的纹章：一只马鹿和一只驼鹿扶着盾牌，盾上是日出时湖边的男子，上方一只鹰。</translation>
    </message>
    <message>
        <source>A blue field with a white disc holding a seal of a farmer ploughing and a rider, in a ring of flowers and stars.</source>
        <translation>蓝底上一个白色圆盘，内有犁地农夫和骑手的印章，围着花朵和星星组成的花环。</translation>
    </message>
    <message>
        <source>A blue band between red stripes, with a white magnolia blossom in a ring of white stars and one gold star, lettering below.</source>
        <translation>两条红带之间的蓝带上，白星环中一朵白色木兰花和一颗金星，下方有文字。</translation>
    </message>
    <message>
        <source>Red, white and blue stripes with a coat of arms in a blue ring of white stars in the middle.</source>
        <translation>红、白、蓝三条横带，中央白星蓝环中一枚纹章。</translation>
    </message>
    <message>
        <source>A blue field with a round seal of mountains, a river with falls, a plough and a shovel, gold lettering above.</source>
        <translation>蓝底上一枚圆形印章，绘有群山、带瀑布的河流、犁和铲子，上方有金字。</translation>
    </message>
    <message>
        <source>A blue field with a gold and silver seal: a blacksmith, a cabin, a steamboat and a train before mountains.</source>
        <translation>蓝底上一枚金银色印章：群山前的铁匠、小屋、汽船和火车。</translation>
    </message>
    <message>
        <source>A cobalt blue field with a silver star between two sprays of sagebrush at the top left, under a gold ribbon with lettering.</source>
        <translation>钴蓝底，左上角两枝蒿草之间一颗银星，上方一条带文字的金色绶带。</translation>
    </message>
    <message>
        <source>A blue field with a round seal of a sailing ship, in a wreath of laurel leaves and nine stars.</source>
        <translation>蓝底上一枚绘有帆船的圆形印章，围着月桂叶和九颗星组成的花环。</translation>
    </message>
    <message>
        <source>A pale yellow field with a coat of arms: two women beside a blue shield with three ploughs, a horse's head above.</source>
        <translation>淡黄底上的纹章：两位女子站在绘有三把犁的蓝色盾牌两旁，上方一个马头。</translation>
    </message>
    <message>
        <source>A yellow field with a red sun symbol in the middle: a circle with four groups of four rays.</source>
        <translation>黄底中央一个红色太阳符号：一个圆圈和四组每组四道的光芒。</translation>
    </message>
    <message>
        <source>A dark blue field with a coat of arms: two women beside a shield with a sun rising over mountains and a river, an eagle above.</source>
        <translation>深蓝底上的纹章：两位女子站在盾牌两旁，盾上是山川之上升起的太阳，上方一只鹰。</translation>
    </message>
    <message>
        <source>A blue upright band with a white star between two gold letters and two dates; red over white to its right.</source>
        <translation>一条蓝色竖带，两个金色字母之间一颗白星，并有两个日期；其右侧上红下白。</translation>
    </message>
    <message>
        <source>A blue field with a bald eagle holding an olive branch and arrows, a striped shield on its breast, a red ribbon below.</source>
        <translation>蓝底上一只白头海雕，抓着橄榄枝和箭，胸前一面条纹盾牌，下方一条红色绶带。</translation>
    </message>
    <message>
        <source>A swallow-tailed pennant of red and white stripes, with a blue triangle of white stars around a white ring and a red disc.</source>
        <translation>红白条纹的燕尾旗，蓝色三角形内白星环绕着一个白环和一个红色圆盘。</translation>
    </message>
    <message>
        <source>A sky blue field with a buffalo hide shield hung with eagle feathers, a peace pipe and an olive branch across it, white lettering below.</source>
        <translation>天蓝底上一面挂着鹰羽的野牛皮盾牌，其上横放和平烟斗和橄榄枝，下方有白字。</translation>
    </message>
    <message>
        <source>A navy blue field with a gold shield under an eagle, gold lettering above and a year below.</source>
        <translation>藏青底上一只鹰下方的金色盾牌，上方有金字，下方有年份。</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: two black horses beside a shield with a ship, a plough and sheaves of wheat, an eagle above.</source>
        <translation>蓝底上的纹章：两匹黑马站在绘有船、犁和麦束的盾牌两旁，上方一只鹰。</translation>
    </message>
    <message>
        <source>A white field with a gold anchor in a ring of thirteen gold stars, a blue ribbon with lettering below.</source>
        <translation>白底上十三颗金星环绕一只金色锚，下方一条带文字的蓝色绶带。</translation>
    </message>
    <message>
        <source>An indigo blue field with a white palmetto tree in the middle and a white crescent at the top left.</source>
        <translation>靛蓝底中央一棵白色菜棕，左上角一弯白色新月。</translation>
    </message>
    <message>
        <source>A sky blue field with a round seal in a gold sunburst, gold lettering around it.</source>
        <translation>天蓝底上一枚圆形印章，置于金色光芒之中，周围一圈金字。</translation>
    </message>
    <message>
        <source>A red field with a blue circle edged in white holding three white stars, and a narrow blue band at the end.</source>
        <translation>红底上一个白边蓝圆，内有三颗白星，旗尾有一条窄蓝带。</translation>
    </message>
    <message>
        <source>A blue upright band with one white star; white over red to its right.</source>
        <translation>一条带一颗白星的蓝色竖带；其右侧上白下红。</translation>
    </message>
    <message>
        <source>A navy blue field with a seal in a gold ring: a bald eagle over a beehive between two flags.</source>
        <translation>藏青底上金环中的印章：两面旗帜之间的蜂巢上方一只白头海雕。</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a pine tree, a cow and sheaves of wheat before green mountains, a deer's head above.</source>
        <translation>蓝底上的纹章：绿色群山前的松树、奶牛和麦束，上方一个鹿头。</translation>
    </message>
    <message>
        <source>A deep blue field with a seal in a white circle: a woman warrior standing over a fallen tyrant.</source>
        <translation>深蓝底上白圆中的印章：一位女战士站在倒下的暴君之上。</translation>
    </message>
    <message>
        <source>A dark green field with a round seal holding a man's portrait in a ring of gold lettering.</source>
        <translation>深绿底上一枚圆形印章，内有一名男子的肖像，围着一圈金字。</translation>
    </message>
    <message>
        <source>A white field with a blue border; a coat of arms with a farmer and a miner beside a rock, in a wreath of rhododendron.</source>
        <translation>蓝边白底；杜鹃花环中是一位农夫和一名矿工站在岩石旁的纹章。</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a sailor and a miner beside a shield, a badger above; white lettering above and a year below.</source>
        <translation>蓝底上的纹章：一名水手和一名矿工站在盾牌两旁，上方一只獾；上方有白字，下方有年份。</translation>
    </message>
    <message>
        <source>A blue field in a white and a red border, with a white bison carrying a seal.</source>
        <translation>白色和红色边框内的蓝底上，一头背负印章的白色野牛。</translation>
    </message>
</context>
</TS>
