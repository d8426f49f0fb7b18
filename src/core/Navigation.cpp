/*
 * Holds the run's one Navigation as a plain, non-owning pointer, and drops openScreen() requests
 * while none is set.
 */
#include "core/Navigation.h"

namespace fs {
namespace {
Navigation* g_navigation = nullptr;
}  // namespace

Navigation* Navigation::instance()
{
    return g_navigation;
}

void Navigation::setInstance(Navigation* n)
{
    g_navigation = n;
}

void openScreen(Screen screen, const QVariant& handed)
{
    if (g_navigation)
        g_navigation->open(screen, handed);
}

}  // namespace fs
