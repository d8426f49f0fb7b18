#include "ads/AdService.h"

#include <QCoreApplication>
#include <QPointer>

#include "ads/LocalAdProvider.h"

namespace fs {
namespace {
QPointer<AdService> g_installed;
QPointer<AdService> g_default;
}  // namespace

AdService* AdService::instance()
{
    if (g_installed)
        return g_installed;
    if (!g_default) {
#ifdef FS_NO_ADS
        g_default = new AdService(QCoreApplication::instance());
#else
        g_default = new LocalAdProvider(QCoreApplication::instance());
#endif
    }
    return g_default;
}

void AdService::setInstance(AdService* service)
{
    g_installed = service;
}

}  // namespace fs
