/*
 * Turns a state's name into a sentence that puts its flag into words, in the language the
 * application runs in. One table maps each name to an English source sentence, marked for
 * translation but stored untranslated; flagDescription() looks the name up there and translates
 * the sentence on the spot. The table is built once, on first use, and afterwards only read, so no
 * set-up call is needed. FlagScreen::spokenQuestion() passes the result on to be asked, and
 * FlagShowItem::description() offers it to QML as a property, so a change of wording here reaches
 * both.
 */
#include "quiz/FlagDescription.h"

#include <QCoreApplication>
#include <QHash>

namespace fs::quiz {
namespace {
// Drawn after the pictures in assets/flags/usFlag.
const QHash<QString, const char*>& descriptions()
{
    // The key is the full English name, matched exactly, capitals and spaces included: "New York"
    // is found, "new york" or "NY" is not. QT_TRANSLATE_NOOP leaves the literal as it is and marks
    // it for Qt's lupdate tool under the context "flags"; that tool reads the source text, so a
    // sentence has to stay a plain literal inside the macro. The English sentence is also the key
    // of its translation: a reworded one shows in English until its translation follows. Should a
    // name be entered twice, the later entry replaces the earlier, and nothing reports it.
    static const QHash<QString, const char*> table{
        {QStringLiteral("Alabama"), QT_TRANSLATE_NOOP("flags", "A white field with a red diagonal cross.")},
        {QStringLiteral("Alaska"), QT_TRANSLATE_NOOP("flags", "A dark blue field with eight gold stars: the Big Dipper and the North Star.")},
        {QStringLiteral("Arizona"), QT_TRANSLATE_NOOP("flags", "Red and yellow rays over a blue lower half, with a copper star in the middle.")},
        {QStringLiteral("Arkansas"), QT_TRANSLATE_NOOP("flags", "A red field with a white diamond in a blue border of white stars; a word and four blue stars in the diamond.")},
        {QStringLiteral("California"), QT_TRANSLATE_NOOP("flags", "A white field with a brown grizzly bear on grass, a red star at the top left, lettering under the bear and a red stripe along the bottom.")},
        {QStringLiteral("Colorado"), QT_TRANSLATE_NOOP("flags", "Blue, white and blue stripes with a red ring, open to the right, around a gold disc.")},
        {QStringLiteral("Connecticut"), QT_TRANSLATE_NOOP("flags", "A blue field with a white shield holding three grapevines, over a ribbon with lettering.")},
        {QStringLiteral("Delaware"), QT_TRANSLATE_NOOP("flags", "A grey-blue field with a pale yellow diamond holding a coat of arms with a farmer and a soldier, a date below.")},
        {QStringLiteral("Florida"), QT_TRANSLATE_NOOP("flags", "A white field with a red diagonal cross and a round seal in the middle.")},
        {QStringLiteral("Georgia"), QT_TRANSLATE_NOOP("flags", "Red, white and red stripes with a blue square at the top left: a gold arch on three pillars in a ring of white stars.")},
        {QStringLiteral("Hawaii"), QT_TRANSLATE_NOOP("flags", "Eight white, red and blue stripes with the flag of the United Kingdom in the top left corner.")},
        {QStringLiteral("Idaho"), QT_TRANSLATE_NOOP("flags", "A blue field with a round seal in the middle over a red ribbon with gold lettering.")},
        {QStringLiteral("Illinois"), QT_TRANSLATE_NOOP("flags", "A white field with a bald eagle on a rock holding a shield and a ribbon in its beak, lettering below.")},
        {QStringLiteral("Indiana"), QT_TRANSLATE_NOOP("flags", "A blue field with a gold torch sending out rays, in a ring of gold stars, a larger star above.")},
        {QStringLiteral("Iowa"), QT_TRANSLATE_NOOP("flags", "Blue, white and red upright bands; on the white, a bald eagle carrying a long ribbon, red lettering below.")},
        {QStringLiteral("Kansas"), QT_TRANSLATE_NOOP("flags", "A blue field with a sunflower above a round seal of a prairie at sunrise, gold lettering below.")},
        {QStringLiteral("Kentucky"), QT_TRANSLATE_NOOP("flags", "A navy blue field with a round seal of two men shaking hands, in a ring of lettering, goldenrod below.")},
        {QStringLiteral("Louisiana"), QT_TRANSLATE_NOOP("flags", "A blue field with a white pelican feeding three young in their nest, over a ribbon with lettering.")},
        {QStringLiteral("Maine"), QT_TRANSLATE_NOOP("flags", "A blue field with a coat of arms: a farmer and a sailor beside a shield with a pine tree and a moose, a star above.")},
        {QStringLiteral("Maryland"), QT_TRANSLATE_NOOP("flags", "Four quarters in two patterns: black and gold bars crossed by a band, and red and white with crosses.")},
        {QStringLiteral("Massachusetts"), QT_TRANSLATE_NOOP("flags", "A white field with a blue shield: a Native American with a bow and arrow, and a star; an arm with a sword above.")},
        {QStringLiteral("Michigan"), QT_TRANSLATE_NOOP("flags", "A blue field with a coat of arms: an elk and a moose holding a shield with a man by a lake at sunrise, an eagle above.")},
        {QStringLiteral("Minnesota"), QT_TRANSLATE_NOOP("flags", "A blue field with a white disc holding a seal of a farmer ploughing and a rider, in a ring of flowers and stars.")},
        {QStringLiteral("Mississippi"), QT_TRANSLATE_NOOP("flags", "A blue band between red stripes, with a white magnolia blossom in a ring of white stars and one gold star, lettering below.")},
        {QStringLiteral("Missouri"), QT_TRANSLATE_NOOP("flags", "Red, white and blue stripes with a coat of arms in a blue ring of white stars in the middle.")},
        {QStringLiteral("Montana"), QT_TRANSLATE_NOOP("flags", "A blue field with a round seal of mountains, a river with falls, a plough and a shovel, gold lettering above.")},
        {QStringLiteral("Nebraska"), QT_TRANSLATE_NOOP("flags", "A blue field with a gold and silver seal: a blacksmith, a cabin, a steamboat and a train before mountains.")},
        {QStringLiteral("Nevada"), QT_TRANSLATE_NOOP("flags", "A cobalt blue field with a silver star between two sprays of sagebrush at the top left, under a gold ribbon with lettering.")},
        {QStringLiteral("New Hampshire"), QT_TRANSLATE_NOOP("flags", "A blue field with a round seal of a sailing ship, in a wreath of laurel leaves and nine stars.")},
        {QStringLiteral("New Jersey"), QT_TRANSLATE_NOOP("flags", "A pale yellow field with a coat of arms: two women beside a blue shield with three ploughs, a horse's head above.")},
        {QStringLiteral("New Mexico"), QT_TRANSLATE_NOOP("flags", "A yellow field with a red sun symbol in the middle: a circle with four groups of four rays.")},
        {QStringLiteral("New York"), QT_TRANSLATE_NOOP("flags", "A dark blue field with a coat of arms: two women beside a shield with a sun rising over mountains and a river, an eagle above.")},
        {QStringLiteral("North Carolina"), QT_TRANSLATE_NOOP("flags", "A blue upright band with a white star between two gold letters and two dates; red over white to its right.")},
        {QStringLiteral("North Dakota"), QT_TRANSLATE_NOOP("flags", "A blue field with a bald eagle holding an olive branch and arrows, a striped shield on its breast, a red ribbon below.")},
        {QStringLiteral("Ohio"), QT_TRANSLATE_NOOP("flags", "A swallow-tailed pennant of red and white stripes, with a blue triangle of white stars around a white ring and a red disc.")},
        {QStringLiteral("Oklahoma"), QT_TRANSLATE_NOOP("flags", "A sky blue field with a buffalo hide shield hung with eagle feathers, a peace pipe and an olive branch across it, white lettering below.")},
        {QStringLiteral("Oregon"), QT_TRANSLATE_NOOP("flags", "A navy blue field with a gold shield under an eagle, gold lettering above and a year below.")},
        {QStringLiteral("Pennsylvania"), QT_TRANSLATE_NOOP("flags", "A blue field with a coat of arms: two black horses beside a shield with a ship, a plough and sheaves of wheat, an eagle above.")},
        {QStringLiteral("Rhode Island"), QT_TRANSLATE_NOOP("flags", "A white field with a gold anchor in a ring of thirteen gold stars, a blue ribbon with lettering below.")},
        {QStringLiteral("South Carolina"), QT_TRANSLATE_NOOP("flags", "An indigo blue field with a white palmetto tree in the middle and a white crescent at the top left.")},
        {QStringLiteral("South Dakota"), QT_TRANSLATE_NOOP("flags", "A sky blue field with a round seal in a gold sunburst, gold lettering around it.")},
        {QStringLiteral("Tennessee"), QT_TRANSLATE_NOOP("flags", "A red field with a blue circle edged in white holding three white stars, and a narrow blue band at the end.")},
        {QStringLiteral("Texas"), QT_TRANSLATE_NOOP("flags", "A blue upright band with one white star; white over red to its right.")},
        {QStringLiteral("Utah"), QT_TRANSLATE_NOOP("flags", "A navy blue field with a seal in a gold ring: a bald eagle over a beehive between two flags.")},
        {QStringLiteral("Vermont"), QT_TRANSLATE_NOOP("flags", "A blue field with a coat of arms: a pine tree, a cow and sheaves of wheat before green mountains, a deer's head above.")},
        {QStringLiteral("Virginia"), QT_TRANSLATE_NOOP("flags", "A deep blue field with a seal in a white circle: a woman warrior standing over a fallen tyrant.")},
        {QStringLiteral("Washington"), QT_TRANSLATE_NOOP("flags", "A dark green field with a round seal holding a man's portrait in a ring of gold lettering.")},
        {QStringLiteral("West Virginia"), QT_TRANSLATE_NOOP("flags", "A white field with a blue border; a coat of arms with a farmer and a miner beside a rock, in a wreath of rhododendron.")},
        {QStringLiteral("Wisconsin"), QT_TRANSLATE_NOOP("flags", "A blue field with a coat of arms: a sailor and a miner beside a shield, a badger above; white lettering above and a year below.")},
        {QStringLiteral("Wyoming"), QT_TRANSLATE_NOOP("flags", "A blue field in a white and a red border, with a white bison carrying a seal.")},
    };
    // A reference to the function's own static, so a lookup copies no table. The language builds
    // such a static when control first passes it, also when two threads arrive together, whereas a
    // global hash would be built at start-up, in no fixed order relative to the globals of other
    // source files.
    return table;
}
}  // namespace

// Works in two steps, a lookup and then a translation, and keeps no result between calls. As the
// translation is done afresh on each call, a translator installed while the program runs counts
// from the next call on; a string the caller has already stored keeps its old language. An unknown
// name ends in an empty string rather than an error, so FlagShowItem::description() can be read
// before setFlag() has given it a state: m_state is then empty and so is the description.
QString flagDescription(const QString& state)
{
    // For a key that is not in the table value() returns a default-built value, which for a
    // pointer is null. The text is a string literal, so the pointer stays good without anyone
    // owning or freeing it. For "Texas" it points at the sentence that starts with "A blue upright
    // band"; for "Puerto Rico" it is null.
    const char* text = descriptions().value(state);
    // The null test keeps a missing name away from translate(), which expects a real source text.
    // The context has to be the same "flags" as in the table's macros, since Qt looks a
    // translation up by context and source text together; with another one the English sentence
    // would come back. The same fallback applies when no translator is installed or the language
    // lacks this sentence, so a known state still gets its English words.
    return text ? QCoreApplication::translate("flags", text) : QString();
}

}  // namespace fs::quiz
