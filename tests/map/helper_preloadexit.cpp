// Started by tst_mapimages: an application that ends at once while the map pictures decode, with
// Qt's global pool and the decodes' own cut to one thread each, as on a one-core phone. Exits 0
// when no decode was still running once the application came to stop Qt's global pool.
#include <QCoreApplication>
#include <QThreadPool>
#include <cstdio>

#include "map/MapPreload.h"

namespace {

int g_running = -1;

// Added before the preload adds its own, so it runs after that one (the last added runs first)
// and before the application's destructor stops Qt's pools.
void afterPreloadEnds()
{
    g_running = fs::MapPreload::pool()->activeThreadCount();
}

}  // namespace

int main(int argc, char* argv[])
{
    qAddPostRoutine(afterPreloadEnds);
    {
        QCoreApplication app(argc, argv);
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        fs::MapPreload::pool()->setMaxThreadCount(1);
        fs::MapPreload::start();
    }
    std::printf("decodes still running as the application ended: %d\n", g_running);
    return g_running == 0 ? 0 : 1;
}
