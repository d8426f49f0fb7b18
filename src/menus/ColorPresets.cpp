/*
 * Turns a preset's five colour texts into a list, in order.
 */
#include "menus/ColorPresets.h"

namespace fs::menus {

QStringList ColorPreset::mapStyle() const
{
    QStringList out;
    for (const char* c : colors)
        out.append(QString::fromLatin1(c));
    return out;
}

}  // namespace fs::menus
