#pragma once
#include <QCoreApplication>
#include <QStringList>
#include <array>

namespace fs::menus {

// The drop menu's colour presets for the flat style: five colour texts each, by the roles of
// "mapStyle" (states, back map, backdrop, shadow tint, labels). Eight digits carry alpha first.
struct ColorPreset
{
    const char* key;
    std::array<const char*, 5> colors;
    // The states' colour and the backdrop's in words, for a screen reader (a translation key).
    const char* words;

    QStringList mapStyle() const;
};

inline constexpr std::array<ColorPreset, 12> kColorPresets{{
    {"colorPal1", {"#ebd497", "#bbcfd7", "#80c2d2", "#ffffff", "#464646"}, QT_TRANSLATE_NOOP("presets", "sand and sky blue")},
    {"colorPal2", {"#eefcff", "#e3e1e1", "#88c5d5", "#ffffff", "#464646"}, QT_TRANSLATE_NOOP("presets", "white and sky blue")},
    {"colorPal3", {"#fed98e", "#d3dbeb", "#4588bd", "#82b1e3", "#464646"}, QT_TRANSLATE_NOOP("presets", "yellow and blue")},
    {"colorPal4", {"#cea376", "#ac9073", "#56adbb", "#bbeee8", "#464646"}, QT_TRANSLATE_NOOP("presets", "brown and teal")},
    {"colorPal5", {"#fe9929", "#4f4f4f", "#242629", "#463232", "#484545"}, QT_TRANSLATE_NOOP("presets", "orange and black")},
    {"colorPal6", {"#ebebeb", "#69adfe", "#242629", "#463232", "#484545"}, QT_TRANSLATE_NOOP("presets", "light grey and black")},
    {"colorPal7", {"#828282", "#565656", "#1a272a", "#333333", "#dcdcdc"}, QT_TRANSLATE_NOOP("presets", "grey and black")},
    {"colorPal8", {"#08b486", "#189775", "#124356", "#e718596b", "#dcdcdc"}, QT_TRANSLATE_NOOP("presets", "green and dark blue")},
    {"colorPal9", {"#99da22", "#7ca333", "#13272b", "#3a3a3a", "#1d5b1c"}, QT_TRANSLATE_NOOP("presets", "lime green and black")},
    {"colorPal10", {"#cecece", "#a5a5a5", "#474747", "#6d656565", "#1a1c1c"}, QT_TRANSLATE_NOOP("presets", "silver and dark grey")},
    {"colorPal11", {"#222b26", "#1a231e", "#0f1f22", "#2e2e2e", "#dcdcdc"}, QT_TRANSLATE_NOOP("presets", "dark green and black")},
    {"colorPal12", {"#e1e1e1", "#cacaca", "#2ac038", "#53ff44", "#464646"}, QT_TRANSLATE_NOOP("presets", "light grey and green")},
}};

}  // namespace fs::menus
