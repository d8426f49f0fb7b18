#include "core/Device.h"

#include <QLocale>

namespace fs {
namespace {
QString g_localeOverride;
}

QString Device::locale()
{
    return g_localeOverride.isEmpty() ? QLocale::system().name() : g_localeOverride;
}

void Device::setLocaleForTest(const QString& name)
{
    g_localeOverride = name;
}

}  // namespace fs
