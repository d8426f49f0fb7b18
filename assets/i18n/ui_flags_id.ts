<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>flags</name>
    <message>
        <source>A white field with a red diagonal cross.</source>
        <translation>Latar putih dengan salib diagonal merah.</translation>
    </message>
    <message>
        <source>A dark blue field with eight gold stars: the Big Dipper and the North Star.</source>
        <translation>Latar biru tua dengan delapan bintang emas: Biduk dan Bintang Utara.</translation>
    </message>
    <message>
        <source>Red and yellow rays over a blue lower half, with a copper star in the middle.</source>
        <translation>Sinar merah dan kuning di atas separuh bawah yang biru, dengan bintang berwarna tembaga di tengah.</translation>
    </message>
    <message>
        <source>A red field with a white diamond in a blue border of white stars; a word and four blue stars in the diamond.</source>
        <translation>Latar merah dengan belah ketupat putih dalam bingkai biru berbintang putih; di dalam belah ketupat ada satu kata dan empat bintang biru.</translation>
    </message>
    <message>
        <source>A white field with a brown grizzly bear on grass, a red star at the top left, lettering under the bear and a red stripe along the bottom.</source>
        <translation>Latar putih dengan beruang grizzly cokelat di atas rumput, bintang merah di kiri atas, tulisan di bawah beruang, dan garis merah di bagian bawah.</translation>
    </message>
    <message>
        <source>Blue, white and blue stripes with a red ring, open to the right, around a gold disc.</source>
        <translation>Garis biru, putih, dan biru dengan cincin merah yang terbuka ke kanan mengelilingi cakram emas.</translation>
    </message>
    <message>
        <source>A blue field with a white shield holding three grapevines, over a ribbon with lettering.</source>
        <translation>Latar biru dengan perisai putih berisi tiga pohon anggur, di atas pita bertulisan.</translation>
    </message>
    <message>
        <source>A grey-blue field with a pale yellow diamond holding a coat of arms with a farmer and a soldier, a date below.</source>
        <translation>Latar biru keabuan dengan belah ketupat kuning pucat berisi lambang dengan seorang petani dan seorang prajurit, dengan tanggal di bawahnya.</translation>
    </message>
    <message>
        <source>A white field with a red diagonal cross and a round seal in the middle.</source>
        <translation>Latar putih dengan salib diagonal merah dan segel bundar di tengah.</translation>
    </message>
    <message>
        <source>Red, white and red stripes with a blue square at the top left: a gold arch on three pillars in a ring of white stars.</source>
        <translation>Garis merah, putih, dan merah dengan persegi biru di kiri atas: lengkungan emas di atas tiga tiang dalam lingkaran bintang putih.</translation>
    </message>
    <message>
        <source>Eight white, red and blue stripes with the flag of the United Kingdom in the top left corner.</source>
        <translation>Delapan garis putih, merah, dan biru dengan bendera Britania Raya di sudut kiri atas.</translation>
    </message>
    <message>
        <source>A blue field with a round seal in the middle over a red ribbon with gold lettering.</source>
        <translation>Latar biru dengan segel bundar di tengah di atas pita merah bertulisan emas.</translation>
    </message>
    <message>
        <source>A white field with a bald eagle on a rock holding a shield and a ribbon in its beak, lettering below.</source>
        <translation>Latar putih dengan elang botak di atas batu yang memegang perisai dan pita di paruhnya, dengan tulisan di bawahnya.</translation>
    </message>
    <message>
        <source>A blue field with a gold torch sending out rays, in a ring of gold stars, a larger star above.</source>
        <translation>Latar biru dengan obor emas yang memancarkan sinar, dalam lingkaran bintang emas, dengan bintang lebih besar di atasnya.</translation>
    </message>
    <message>
        <source>Blue, white and red upright bands; on the white, a bald eagle carrying a long ribbon, red lettering below.</source>
        <translation>Pita tegak biru, putih, dan merah; di bagian putih ada elang botak membawa pita panjang, dengan tulisan merah di bawahnya.</translation>
    </message>
    <message>
        <source>A blue field with a sunflower above a round seal of a prairie at sunrise, gold lettering below.</source>
        <translation>Latar biru dengan bunga matahari di atas segel bundar bergambar padang rumput saat matahari terbit, dengan tulisan emas di bawahnya.</translation>
    </message>
    <message>
        <source>A navy blue field with a round seal of two men shaking hands, in a ring of lettering, goldenrod below.</source>
        <translation>Latar biru tua dengan segel bundar dua pria berjabat tangan, dalam lingkaran tulisan, dengan bunga goldenrod di bawahnya.</translation>
    </message>
    <message>
        <source>A blue field with a white pelican feeding three young in their nest, over a ribbon with lettering.</source>
        <translation>Latar biru dengan pelikan putih yang memberi makan tiga anaknya di sarang, di atas pita bertulisan.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a farmer and a sailor beside a shield with a pine tree and a moose, a star above.</source>
        <translation>Latar biru dengan lambang: seorang petani dan seorang pelaut di samping perisai bergambar pohon pinus dan rusa besar, dengan bintang di atasnya.</translation>
    </message>
    <message>
        <source>Four quarters in two patterns: black and gold bars crossed by a band, and red and white with crosses.</source>
        <translation>Empat bagian dengan dua pola: batang hitam dan emas yang disilang sebuah pita, serta merah dan putih dengan salib.</translation>
    </message>
    <message>
        <source>A white field with a blue shield: a Native American with a bow and arrow, and a star; an arm with a sword above.</source>
        <translation>Latar putih dengan perisai biru: seorang penduduk asli Amerika dengan busur dan anak panah, serta sebuah bintang; di atasnya lengan memegang pedang.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: an elk and a moose holding a shield with a man by a lake at sunrise, an eagle above.</source>
        <translation>Latar biru dengan lambang: seekor wapiti dan seekor rusa besar memegang perisai bergambar pria di tepi danau saat matahari terbit, dengan elang di atasnya.</translation>
    </message>
    <message>
        <source>A blue field with a white disc holding a seal of a farmer ploughing and a rider, in a ring of flowers and stars.</source>
        <translation>Latar biru dengan cakram putih berisi segel bergambar petani yang membajak dan penunggang kuda, dalam karangan bunga dan bintang.</translation>
    </message>
    <message>
        <source>A blue band between red stripes, with a white magnolia blossom in a ring of white stars and one gold star, lettering below.</source>
        <translation>Pita biru di antara garis merah, dengan bunga magnolia putih dalam lingkaran bintang putih dan satu bintang emas, dengan tulisan di bawahnya.</translation>
    </message>
    <message>
        <source>Red, white and blue stripes with a coat of arms in a blue ring of white stars in the middle.</source>
        <translation>Garis merah, putih, dan biru dengan lambang dalam cincin biru berbintang putih di tengah.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of mountains, a river with falls, a plough and a shovel, gold lettering above.</source>
        <translation>Latar biru dengan segel bundar bergambar gunung, sungai berair terjun, bajak, dan sekop, dengan tulisan emas di atasnya.</translation>
    </message>
    <message>
        <source>A blue field with a gold and silver seal: a blacksmith, a cabin, a steamboat and a train before mountains.</source>
        <translation>Latar biru dengan segel emas dan perak: pandai besi, pondok, kapal uap, dan kereta di depan pegunungan.</translation>
    </message>
    <message>
        <source>A cobalt blue field with a silver star between two sprays of sagebrush at the top left, under a gold ribbon with lettering.</source>
        <translation>Latar biru kobalt dengan bintang perak di antara dua ranting sagebrush di kiri atas, di bawah pita emas bertulisan.</translation>
    </message>
    <message>
        <source>A blue field with a round seal of a sailing ship, in a wreath of laurel leaves and nine stars.</source>
        <translation>Latar biru dengan segel bundar bergambar kapal layar, dalam karangan daun salam dan sembilan bintang.</translation>
    </message>
    <message>
        <source>A pale yellow field with a coat of arms: two women beside a blue shield with three ploughs, a horse's head above.</source>
        <translation>Latar kuning pucat dengan lambang: dua wanita di samping perisai biru berisi tiga bajak, dengan kepala kuda di atasnya.</translation>
    </message>
    <message>
        <source>A yellow field with a red sun symbol in the middle: a circle with four groups of four rays.</source>
        <translation>Latar kuning dengan simbol matahari merah di tengah: lingkaran dengan empat kelompok empat sinar.</translation>
    </message>
    <message>
        <source>A dark blue field with a coat of arms: two women beside a shield with a sun rising over mountains and a river, an eagle above.</source>
        <translation>Latar biru tua dengan lambang: dua wanita di samping perisai bergambar matahari terbit di atas gunung dan sungai, dengan elang di atasnya.</translation>
    </message>
    <message>
        <source>A blue upright band with a white star between two gold letters and two dates; red over white to its right.</source>
        <translation>Pita tegak biru dengan bintang putih di antara dua huruf emas dan dua tanggal; di sebelah kanannya merah di atas putih.</translation>
    </message>
    <message>
        <source>A blue field with a bald eagle holding an olive branch and arrows, a striped shield on its breast, a red ribbon below.</source>
        <translation>Latar biru dengan elang botak yang memegang ranting zaitun dan anak panah, perisai bergaris di dadanya, dan pita merah di bawahnya.</translation>
    </message>
    <message>
        <source>A swallow-tailed pennant of red and white stripes, with a blue triangle of white stars around a white ring and a red disc.</source>
        <translation>Panji berekor walet bergaris merah dan putih, dengan segitiga biru berbintang putih mengelilingi cincin putih dan cakram merah.</translation>
    </message>
    <message>
        <source>A sky blue field with a buffalo hide shield hung with eagle feathers, a peace pipe and an olive branch across it, white lettering below.</source>
        <translation>Latar biru langit dengan perisai kulit kerbau berhiaskan bulu elang, dengan pipa perdamaian dan ranting zaitun melintang, dan tulisan putih di bawahnya.</translation>
    </message>
    <message>
        <source>A navy blue field with a gold shield under an eagle, gold lettering above and a year below.</source>
        <translation>Latar biru tua dengan perisai emas di bawah elang, tulisan emas di atas dan angka tahun di bawah.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: two black horses beside a shield with a ship, a plough and sheaves of wheat, an eagle above.</source>
        <translation>Latar biru dengan lambang: dua kuda hitam di samping perisai bergambar kapal, bajak, dan ikatan gandum, dengan elang di atasnya.</translation>
    </message>
    <message>
        <source>A white field with a gold anchor in a ring of thirteen gold stars, a blue ribbon with lettering below.</source>
        <translation>Latar putih dengan jangkar emas dalam lingkaran tiga belas bintang emas, dengan pita biru bertulisan di bawahnya.</translation>
    </message>
    <message>
        <source>An indigo blue field with a white palmetto tree in the middle and a white crescent at the top left.</source>
        <translation>Latar biru nila dengan pohon palem palmetto putih di tengah dan bulan sabit putih di kiri atas.</translation>
    </message>
    <message>
        <source>A sky blue field with a round seal in a gold sunburst, gold lettering around it.</source>
        <translation>Latar biru langit dengan segel bundar dalam pancaran sinar emas, dikelilingi tulisan emas.</translation>
    </message>
    <message>
        <source>A red field with a blue circle edged in white holding three white stars, and a narrow blue band at the end.</source>
        <translation>Latar merah dengan lingkaran biru berbingkai putih berisi tiga bintang putih, dan pita biru sempit di ujungnya.</translation>
    </message>
    <message>
        <source>A blue upright band with one white star; white over red to its right.</source>
        <translation>Pita tegak biru dengan satu bintang putih; di sebelah kanannya putih di atas merah.</translation>
    </message>
    <message>
        <source>A navy blue field with a seal in a gold ring: a bald eagle over a beehive between two flags.</source>
        <translation>Latar biru tua dengan segel dalam cincin emas: elang botak di atas sarang lebah di antara dua bendera.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a pine tree, a cow and sheaves of wheat before green mountains, a deer's head above.</source>
        <translation>Latar biru dengan lambang: pohon pinus, sapi, dan ikatan gandum di depan gunung hijau, dengan kepala rusa di atasnya.</translation>
    </message>
    <message>
        <source>A deep blue field with a seal in a white circle: a woman warrior standing over a fallen tyrant.</source>
        <translation>Latar biru pekat dengan segel dalam lingkaran putih: seorang pejuang wanita berdiri di atas tiran yang tumbang.</translation>
    </message>
    <message>
        <source>A dark green field with a round seal holding a man's portrait in a ring of gold lettering.</source>
        <translation>Latar hijau tua dengan segel bundar berisi potret seorang pria dalam lingkaran tulisan emas.</translation>
    </message>
    <message>
        <source>A white field with a blue border; a coat of arms with a farmer and a miner beside a rock, in a wreath of rhododendron.</source>
        <translation>Latar putih dengan tepi biru; lambang dengan seorang petani dan seorang penambang di samping batu, dalam karangan rhododendron.</translation>
    </message>
    <message>
        <source>A blue field with a coat of arms: a sailor and a miner beside a shield, a badger above; white lettering above and a year below.</source>
        <translation>Latar biru dengan lambang: seorang pelaut dan seorang penambang di samping perisai, dengan luak di atasnya; tulisan putih di atas dan angka tahun di bawah.</translation>
    </message>
    <message>
        <source>A blue field in a white and a red border, with a white bison carrying a seal.</source>
        <translation>Latar biru dalam bingkai putih dan merah, dengan bison putih yang membawa segel.</translation>
    </message>
</context>
</TS>
