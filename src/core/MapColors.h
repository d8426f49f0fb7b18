#pragma once
#include <QStringList>
#include <array>

namespace fs {

// The map's role colours before the player picks any ("mapStyle"): states, back map, backdrop,
// shadow, labels.
inline constexpr std::array<const char*, 5> kDefaultMapStyle{"#ebd497", "#bbcfd7", "#80c2d2", "#ffffff", "#464646"};

inline QStringList defaultMapStyle()
{
    QStringList out;
    for (const char* c : kDefaultMapStyle)
        out << QString::fromLatin1(c);
    return out;
}

}  // namespace fs
