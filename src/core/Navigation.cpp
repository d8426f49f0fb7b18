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

void openScreen(const QString& screen)
{
    if (g_navigation)
        g_navigation->open(screen);
}

}  // namespace fs
