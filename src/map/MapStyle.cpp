/*
 * Turns the stored map settings into colours and puts them on a map's elements, which are found by
 * tag through StyleTargets. applyFlat() gives all states one colour out of five chosen ones, while
 * applyMany() deals a palette out over the state bases and shuffles it for the next call.
 * openingTint() predicts the tints of a map before it exists, so it has to change together with
 * both. The palette order and the random generator are state that a ColorStyle carries from call
 * to call.
 */
#include "map/MapStyle.h"

#include <QVariant>
#include <algorithm>

#include "core/Global.h"
#include "core/MapColors.h"
#include "map/StatePolygon.h"
#include "core/Tags.h"

namespace fs {

QStringList StyleSettings::defaultMapStyle()
{
    return fs::defaultMapStyle();
}

StyleSettings StyleSettings::defaults()
{
    StyleSettings s;
    s.mapStyle = defaultMapStyle();
    return s;
}

// Starts from the defaults and replaces only the settings that are stored, so a missing one, or no
// Global at all, leaves its default in place.
StyleSettings StyleSettings::fromGlobal()
{
    StyleSettings s = defaults();
    const Global* g = Global::instance();
    if (!g)
        return s;
    const QString sec = QStringLiteral("settings");
    const QVariant c256 = g->get_setting(sec, QStringLiteral("color256"));
    const QVariant shadow = g->get_setting(sec, QStringLiteral("shadow"));
    const QVariant style = g->get_setting(sec, QStringLiteral("mapStyle"));
    if (c256.isValid())
        s.color256 = c256.toBool();
    if (shadow.isValid())
        s.shadow = shadow.toBool();
    if (style.isValid())
        s.mapStyle = style.toStringList();
    return s;
}

// Falls back slot by slot: a stored list of two good colours keeps those and takes slots 2 to 4
// from the default style, and an unparsable entry loses only its own slot. The default style must
// hold at least five entries, since it is indexed without a check. By use, the slots are states,
// back map, backdrop, shadow, then labels and lines.
std::array<QColor, 5> StyleSettings::colors() const
{
    const QStringList fallback = defaultMapStyle();
    std::array<QColor, 5> out;
    for (int i = 0; i < 5; ++i) {
        QColor c = i < mapStyle.size() ? parseColorText(mapStyle[i]) : QColor();
        out[i] = c.isValid() ? c : parseColorText(fallback[i]);
    }
    return out;
}

QColor StyleSettings::openingTint(mapart::PictureRole role) const
{
    // As applyFlat() and applyMany() style them.
    switch (role) {
    case mapart::PictureRole::States:
        // With many colours there is no single state tint, hence the invalid colour;
        // openingCoverInputs() checks color256 itself before it asks.
        return color256 ? QColor() : colors()[0];
    case mapart::PictureRole::BackMap:
        return color256 ? ColorStyle::kManyBackMap : colors()[1];
    case mapart::PictureRole::Shadow:
        return color256 ? ColorStyle::kManyShadow : colors()[3];
    case mapart::PictureRole::None:
        break;
    }
    // An invalid colour counts as not opaque in openingCoverInputs().
    return {};
}

const std::array<QColor, ColorStyle::kPaletteSize>& ColorStyle::basePalette()
{
    // The number of entries has to match kPaletteSize: a larger size would pad the array with
    // invalid colours, a smaller one would not compile.
    static const std::array<QColor, kPaletteSize> p = {
        QColor(235, 125, 131), QColor(175, 161, 163), QColor(248, 232, 240), QColor(182, 167, 201),
        QColor(167, 159, 178), QColor(226, 226, 248), QColor(128, 138, 185), QColor(183, 192, 224),
        QColor(95, 139, 182),  QColor(136, 174, 211), QColor(85, 106, 112),  QColor(142, 220, 229),
        QColor(81, 190, 197),  QColor(230, 248, 248), QColor(50, 158, 148),  QColor(231, 248, 231),
        QColor(127, 184, 105), QColor(105, 185, 71),  QColor(150, 200, 126), QColor(185, 215, 146),
        QColor(220, 241, 186), QColor(167, 201, 89),  QColor(216, 232, 151), QColor(184, 198, 70),
        QColor(216, 216, 88),  QColor(200, 199, 85),  QColor(248, 248, 230), QColor(219, 215, 107),
        QColor(246, 244, 167), QColor(229, 216, 55),  QColor(232, 216, 73),  QColor(248, 232, 107),
        QColor(243, 231, 142), QColor(247, 222, 87),  QColor(156, 155, 151), QColor(213, 185, 119),
        QColor(248, 201, 104), QColor(248, 233, 208), QColor(156, 115, 56),  QColor(247, 170, 72),
        QColor(142, 119, 91),  QColor(135, 94, 52),   QColor(216, 176, 143), QColor(247, 137, 56),
        QColor(247, 141, 83),  QColor(247, 167, 120), QColor(247, 185, 151), QColor(237, 208, 192),
        QColor(235, 186, 170), QColor(214, 182, 173), QColor(210, 148, 132), QColor(214, 121, 104),
        QColor(244, 151, 134), QColor(247, 108, 89),  QColor(247, 132, 118), QColor(242, 163, 156),
        QColor(242, 74, 74),   QColor(206, 205, 205), QColor(253, 253, 253), QColor(230, 230, 230),
    };
    return p;
}

// These are set during static initialisation, so parseColorText() can't depend on another source
// file's statics, and other static initialisers shouldn't read these.
const QColor ColorStyle::kManyBackMap = parseColorText("e0e8e9");
const QColor ColorStyle::kManyBackdrop = parseColorText("c0e0dd");
const QColor ColorStyle::kManyShadow = parseColorText("b8ffffff");
const QColor ColorStyle::kManyLabel = QColor(70, 70, 70);
const QColor ColorStyle::kManyCityCircle = parseColorText("3a3a3a");

// The palette starts as a copy in base order, so the seed has no effect on the first applyMany(),
// only on those after its shuffle.
ColorStyle::ColorStyle(StyleVariant variant, quint32 seed)
    : m_variant(variant), m_palette(basePalette()), m_rng(seed)
{
}

void ColorStyle::tintElement(QObject* element, const QColor& c)
{
    if (!element)
        return;
    // Only declared properties count here. A MapPicture has "tint"; an element without one is
    // coloured through "color".
    const char* prop = element->metaObject()->indexOfProperty("tint") >= 0 ? "tint" : "color";
    element->setProperty(prop, c);
}

void ColorStyle::applyFlat(StyleTargets& t, const StyleSettings& s)
{
    const auto c = s.colors();
    // Except in the FourFlags variant, states tagged as correctly answered keep the colour they
    // have.
    const bool keep = m_variant != StyleVariant::FourFlags;
    for (QObject* o : t.tagged(tags::states)) {
        auto* p = qobject_cast<StatePolygon*>(o);
        if (!p || (keep && t.hasTag(p, tags::correctAnswer)))
            continue;
        p->setTint(c[0]);
        p->setModColor(c[0]);
    }
    for (QObject* o : t.tagged(tags::backMap))
        tintElement(o, c[1]);
    t.setBackdropColor(c[2]);
    t.setShadowTint(c[3]);
    for (QObject* o : t.tagged(tags::textLabel))
        o->setProperty("color", c[4]);
    // In other variants lines and city circles are left as they are.
    if (m_variant == StyleVariant::Explore) {
        for (QObject* o : t.tagged(tags::mapLine))
            tintElement(o, c[4]);
        for (QObject* o : t.tagged(tags::cityCircle))
            tintElement(o, c[4]);
    }
}

void ColorStyle::applyMany(StyleTargets& t, const StyleSettings& s)
{
    const bool keep = keepsAnswered();
    int index = 0;
    // All polygons of one base share a colour, so a state made of several pieces looks whole.
    for (const QList<StatePolygon*>& base : t.basesInOrder()) {
        const QColor c = m_palette[index];
        for (StatePolygon* p : base) {
            if (keep && t.hasTag(p, tags::correctAnswer))
                continue;
            p->setTint(c);
            p->setModColor(c);
        }
        // Moves on even when the base's polygons were kept, so answered states don't shift the
        // colours of those after them. Past the last colour it wraps to the first, so more bases
        // than colours means repeats.
        index = (index + 1) % kPaletteSize;
    }
    // Shuffled after use, so the next call deals the colours in another order.
    std::shuffle(m_palette.begin(), m_palette.end(), m_rng);

    for (QObject* o : t.tagged(tags::backMap))
        tintElement(o, kManyBackMap);
    t.setBackdropColor(kManyBackdrop);
    t.setShadowTint(kManyShadow);
    for (QObject* o : t.tagged(tags::textLabel))
        o->setProperty("color", kManyLabel);
    // Lines still follow the chosen style's last colour here, and in every variant, unlike in
    // applyFlat().
    const QColor line = s.colors()[4];
    for (QObject* o : t.tagged(tags::mapLine))
        tintElement(o, line);
    if (m_variant == StyleVariant::Explore)
        for (QObject* o : t.tagged(tags::cityCircle))
            tintElement(o, kManyCityCircle);
}

}  // namespace fs
