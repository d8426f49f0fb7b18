/*
 * Answers questions about a screen from its kScreens row, found by index for an enum value and by
 * linear search for a name.
 */
#include "core/Screens.h"

namespace fs {
namespace {
const ScreenEntry& entry(Screen screen)
{
    return kScreens[size_t(screen)];
}
// The table is indexed by the enum.
constexpr bool inEnumOrder()
{
    for (size_t i = 0; i < kScreens.size(); ++i)
        if (size_t(kScreens[i].screen) != i)
            return false;
    return true;
}
// entry() never compares the row's own screen, so a misplaced row would silently describe another
// one; this stops the build instead.
static_assert(inEnumOrder(), "kScreens lists the screens in the order of the enum");
}  // namespace

QString screenName(Screen screen)
{
    return QString::fromLatin1(entry(screen).name);
}

QString screenFile(Screen screen)
{
    return QString::fromLatin1(entry(screen).file);
}

bool showsStateFlags(Screen screen)
{
    return entry(screen).stateFlags;
}

std::optional<Screen> screenNamed(QStringView name)
{
    for (const ScreenEntry& e : kScreens)
        if (name == QLatin1String(e.name))
            return e.screen;
    return std::nullopt;
}

}  // namespace fs
