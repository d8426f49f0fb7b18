<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>flags</name>
    <message>
        <source>A white field with a red diagonal cross.</source>
        <translation>Um campo branco com uma cruz diagonal vermelha.</translation>
    </message>
    <message>
        <source>A dark blue field with eight gold stars: the Big Dipper and the North Star.</source>
        <translation>Um campo azul-escuro com oito estrelas douradas: a Ursa Maior e a Estrela Polar.</translation>
    </message>
    <message>
        <source>Red and yellow rays over a blue lower half, with a copper star in the middle.</source>
        <translation>Raios vermelhos e amarelos sobre uma metade inferior azul, com uma estrela cor de cobre no centro.</translation>
    </message>
    <message>
        <source>A red field with a white diamond in a blue border of white stars; a word and four blue stars in the diamond.</source>
        <translation>Um campo vermelho com um losango branco numa borda azul com estrelas brancas; no losango, uma palavra e quatro estrelas azuis.</translation>
    </message>
    <message>
        <source>A white field with a brown grizzly bear on grass, a red star at the top left, lettering under the bear and a red stripe along the bottom.</source>
        <translation>Um campo branco com um urso-pardo sobre a relva, uma estrela vermelha no canto superior esquerdo, letras sob o urso e uma faixa vermelha embaixo.</translation>
    </message>
    <message>
        <source>Blue, white and blue stripes with a red ring, open to the right, around a gold disc.</source>
        <translation>Faixas azul, branca e azul com um anel vermelho, aberto para a direita, em torno de um disco dourado.</translation>
    </message>
    <message>
        <source>A blue field with a white shield holding three grapevines, over a ribbon with lettering.</source>
        <translation>Um campo azul com um escudo branco com três videiras, sobre uma fita com letras.</translation>
    </message>
    <message>
        <source>A grey-blue field with a pale yellow diamond holding a coat of arms with a farmer and a soldier, a date below.</source>
        <translation>Um campo azul-acinzentado com um losango amarelo-claro que contém um brasão com um agricultor e um soldado, e uma data embaixo.</translation>
    </message>
    <message>
        <source>A white field with a red diagonal cross and a round seal in the middle.</source>
        <translation>Um campo branco com uma cruz diagonal vermelha e um selo redondo no centro.</translation>
    </message>
    <message>
        <source>Red, white and red stripes with a blue square at the top left: a gold arch on three pillars in a ring of white stars.</source>
        <translation>Faixas vermelha, branca e vermelha com um quadrado azul no canto superior esquerdo: um arco dourado sobre três colunas num círculo de estrelas brancas.</translation>
    </message>
    <message>
        <source>Eight white, red and blue stripes with the flag of the United Kingdom in the top left corner.</source>
        <translation>Oito faixas brancas, vermelhas e azuis com a bandeira do Reino Unido no canto superior esquerdo.</translation>
    </message>
    <message>
        <source>A blue field with a round seal in the middle over a red ribbon with gold lettering.</source>
        <translation>Um campo azul com um selo redondo no centro sobre uma fita vermelha com letras douradas.</translation>
    </message>
    <message>
        <source>A white field with a bald eagle on a rock holding a shield and a ribbon in its beak, lettering below.</source>
        <translation>Um campo branco com uma águia-de-cabeça-branca sobre uma rocha segurando um escudo e uma fita no bico, com letras embaixo.</translation>
    </message>
    <message>
        <source>A blue field with a gold torch sending out rays, in a ring of gold stars, a larger star above.</source>
        <translation>Um campo azul com uma tocha dourada que irradia raios, num círculo de estrelas douradas, com uma estrela maior acima.</translation>
    </message>
    <message>
        <source>Blue, white and red upright bands; on the white, a bald eagle carrying a long ribbon, red lettering below.</source>
        <translation>Faixas verticais azul, branca e vermelha; no branco, uma águia-de-cabeça-branca com uma longa fita e letras vermelhas embaixo.</translation>
    </message>
    <message>
        <source>A blue field with a sunflower above a round seal of a prairie at sunrise, gold lettering below.</source>
        <translation>Um campo azul com um girassol sobre um selo redondo de uma pradaria ao nascer do sol, com letras douradas embaixo.</translation>
    </message>
    <message>
        <source>A navy blue field with a round seal of two men shaking hands, in a ring of lettering, goldenrod below.</source>
        <translation>Um campo azul-marinho com um selo redondo de dois homens apertando as mãos, num anel de letras, com vara-dourada embaixo.</translation>
    </message>
    <message>
        <source>A blue field with a white pelican feeding three young in their nest, over a ribbon with lettering.</source>
        <translation>Um campo azul com um pelicano branco alimentando três filhotes no ninho, sobre uma fita com letras.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a farmer and a sailor beside a shield with a pine tree and a moose, a star above.</source>
        <translation>Um campo azul com um brasão: um agricultor e um marinheiro ao lado de um escudo com um pinheiro e um alce, com uma estrela acima.</translation>
    </message>
    <message>
        <source>Four quarters in two patterns: black and gold bars crossed by a band, and red and white with crosses.</source>
        <translation>Quatro quartos em dois padrões: barras pretas e douradas cruzadas por uma banda, e vermelho e branco com cruzes.</translation>
    </message>
    <message>
        <source>A white field with a blue shield: a Native American with a bow and arrow, and a star; an arm with a sword above.</source>
        <translation>Um campo branco com um escudo azul: um indígena americano com arco e flecha, e uma estrela; acima, um braço com uma espada.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: an elk and a moose holding a shield with a man by a lake at sunrise, an eagle above.</source>
        <translation>Um campo azul com um brasão: um uapiti e um alce segurando um escudo com um homem junto a um lago ao nascer do sol, com uma águia acima.</translation>
    </message>
    <message>
        <source>A blue field with a white disc holding a seal of a farmer ploughing and a rider, in a ring of flowers and stars.</source>
        <translation>Um campo azul com um disco branco que contém um selo de um agricultor arando e um cavaleiro, numa coroa de flores e estrelas.</translation>
    </message>
    <message>
        <source>A blue band between red stripes, with a white magnolia blossom in a ring of white stars and one gold star, lettering below.</source>
        <translation>Uma faixa azul entre faixas vermelhas, com uma flor de magnólia branca num círculo de estrelas brancas e uma estrela dourada, com letras embaixo.</translation>
    </message>
    <message>
        <source>Red, white and blue stripes with a coat of arms in a blue ring of white stars in the middle.</source>
        <translation>Faixas vermelha, branca e azul com um brasão num anel azul de estrelas brancas no centro.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of mountains, a river with falls, a plough and a shovel, gold lettering above.</source>
        <translation>Um campo azul com um selo redondo de montanhas, um rio com cachoeiras, um arado e uma pá, com letras douradas acima.</translation>
    </message>
    <message>
        <source>A blue field with a gold and silver seal: a blacksmith, a cabin, a steamboat and a train before mountains.</source>
        <translation>Um campo azul com um selo dourado e prateado: um ferreiro, uma cabana, um barco a vapor e um trem diante de montanhas.</translation>
    </message>
    <message>
        <source>A cobalt blue field with a silver star between two sprays of sagebrush at the top left, under a gold ribbon with lettering.</source>
        <translation>Um campo azul-cobalto com uma estrela prateada entre dois ramos de artemísia no canto superior esquerdo, sob uma fita dourada com letras.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of a sailing ship, in a wreath of laurel leaves and nine stars.</source>
        <translation>Um campo azul com um selo redondo de um veleiro, numa coroa de louros e nove estrelas.</translation>
    </message>
    <message>
        <source>A pale yellow field with a coat of arms: two women beside a blue shield with three ploughs, a horse's head above.</source>
        <translation>Um campo amarelo-claro com um brasão: duas mulheres ao lado de um escudo azul com três arados, com uma cabeça de cavalo acima.</translation>
    </message>
    <message>
        <source>A yellow field with a red sun symbol in the middle: a circle with four groups of four rays.</source>
        <translation>Um campo amarelo com um símbolo solar vermelho no centro: um círculo com quatro grupos de quatro raios.</translation>
    </message>
    <message>
        <source>A dark blue field with a coat of arms: two women beside a shield with a sun rising over mountains and a river, an eagle above.</source>
        <translation>Um campo azul-escuro com um brasão: duas mulheres ao lado de um escudo com um sol nascendo sobre montanhas e um rio, com uma águia acima.</translation>
    </message>
    <message>
        <source>A blue upright band with a white star between two gold letters and two dates; red over white to its right.</source>
        <translation>Uma faixa vertical azul com uma estrela branca entre duas letras douradas e duas datas; à direita, vermelho sobre branco.</translation>
    </message>
    <message>
        <source>A blue field with a bald eagle holding an olive branch and arrows, a striped shield on its breast, a red ribbon below.</source>
        <translation>Um campo azul com uma águia-de-cabeça-branca segurando um ramo de oliveira e flechas, um escudo listrado no peito e uma fita vermelha embaixo.</translation>
    </message>
    <message>
        <source>A swallow-tailed pennant of red and white stripes, with a blue triangle of white stars around a white ring and a red disc.</source>
        <translation>Uma flâmula em cauda de andorinha com faixas vermelhas e brancas, e um triângulo azul de estrelas brancas em torno de um anel branco e de um disco vermelho.</translation>
    </message>
    <message>
        <source>A sky blue field with a buffalo hide shield hung with eagle feathers, a peace pipe and an olive branch across it, white lettering below.</source>
        <translation>Um campo azul-celeste com um escudo de couro de búfalo enfeitado com penas de águia, um cachimbo da paz e um ramo de oliveira por cima, e letras brancas embaixo.</translation>
    </message>
    <message>
        <source>A navy blue field with a gold shield under an eagle, gold lettering above and a year below.</source>
        <translation>Um campo azul-marinho com um escudo dourado sob uma águia, letras douradas acima e um ano embaixo.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: two black horses beside a shield with a ship, a plough and sheaves of wheat, an eagle above.</source>
        <translation>Um campo azul com um brasão: dois cavalos pretos ao lado de um escudo com um navio, um arado e feixes de trigo, com uma águia acima.</translation>
    </message>
    <message>
        <source>A white field with a gold anchor in a ring of thirteen gold stars, a blue ribbon with lettering below.</source>
        <translation>Um campo branco com uma âncora dourada num círculo de treze estrelas douradas e uma fita azul com letras embaixo.</translation>
    </message>
    <message>
        <source>An indigo blue field with a white palmetto tree in the middle and a white crescent at the top left.</source>
        <translation>Um campo azul-índigo com uma palmeira palmito branca no centro e um crescente branco no canto superior esquerdo.</translation>
    </message>
    <message>
        <source>A sky blue field with a round seal in a gold sunburst, gold lettering around it.</source>
        <translation>Um campo azul-celeste com um selo redondo num sol radiante dourado, rodeado de letras douradas.</translation>
    </message>
    <message>
        <source>A red field with a blue circle edged in white holding three white stars, and a narrow blue band at the end.</source>
        <translation>Um campo vermelho com um círculo azul debruado de branco com três estrelas brancas, e uma faixa azul estreita na ponta.</translation>
    </message>
    <message>
        <source>A blue upright band with one white star; white over red to its right.</source>
        <translation>Uma faixa vertical azul com uma estrela branca; à direita, branco sobre vermelho.</translation>
    </message>
    <message>
        <source>A navy blue field with a seal in a gold ring: a bald eagle over a beehive between two flags.</source>
        <translation>Um campo azul-marinho com um selo num anel dourado: uma águia-de-cabeça-branca sobre uma colmeia entre duas bandeiras.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a pine tree, a cow and sheaves of wheat before green mountains, a deer's head above.</source>
        <translation>Um campo azul com um brasão: um pinheiro, uma vaca e feixes de trigo diante de montanhas verdes, com uma cabeça de veado acima.</translation>
    </message>
    <message>
        <source>A deep blue field with a seal in a white circle: a woman warrior standing over a fallen tyrant.</source>
        <translation>Um campo azul-profundo com um selo num círculo branco: uma guerreira de pé sobre um tirano caído.</translation>
    </message>
    <message>
        <source>A dark green field with a round seal holding a man's portrait in a ring of gold lettering.</source>
        <translation>Um campo verde-escuro com um selo redondo com o retrato de um homem num anel de letras douradas.</translation>
    </message>
    <message>
        <source>A white field with a blue border; a coat of arms with a farmer and a miner beside a rock, in a wreath of rhododendron.</source>
        <translation>Um campo branco com uma borda azul; um brasão com um agricultor e um mineiro ao lado de uma rocha, numa coroa de rododendros.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a sailor and a miner beside a shield, a badger above; white lettering above and a year below.</source>
        <translation>Um campo azul com um brasão: um marinheiro e um mineiro ao lado de um escudo, com um texugo acima; letras brancas em cima e um ano embaixo.</translation>
    </message>
    <message>
        <source>A blue field in a white and a red border, with a white bison carrying a seal.</source>
        <translation>Um campo azul numa borda branca e outra vermelha, com um bisão branco que leva um selo.</translation>
    </message>
</context>
</TS>
