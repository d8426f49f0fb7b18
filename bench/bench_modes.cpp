// The exclusion quiz's opening on a real display (run under xvfb-run): work per frame
// (beforeSynchronizing to frameSwapped) while all fifty states slide in and fade over their
// silhouettes, against the states-by-name quiz's frames over the same time, at 1920x1080; and the
// opening of each map quiz screen and of the explore map, as a ratio to states by name.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

#include "FrameShell.h"
#include "app/ScreenSwitcher.h"
#include "core/Global.h"
#include "core/Translation.h"
#include "map/MapPreload.h"

namespace {

using bench::FrameShell;
using bench::FrameStats;
using bench::median;
using bench::stats;

constexpr int kSlideInMs = 1600;  // the 0.5 s wait and the longest slide of 1 s, and a margin

struct Shell : FrameShell
{
    // Opens the screen and lets its first `ms` pass on the wall clock; the opening's own time.
    double open(const QString& name, int ms)
    {
        global.levelDiff = 50;
        global.levelName = name + QStringLiteral("hard");
        QElapsedTimer t;
        t.start();
        switcher->openNow(name);
        const double openMs = t.nsecsElapsed() / 1e6;
        work.clear();
        QElapsedTimer run;
        run.start();
        while (run.elapsed() < ms) {
            window.update();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return openMs;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    fs::MapPreload::start();
    QGuiApplication app(argc, argv);
    Shell s;
    const bool software = s.window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;

    s.open(QStringLiteral("statesByName"), 500);  // the pictures are uploaded once per window
    // The explore map's first opening: its flag markers and list rows are the first flags shown.
    const double exploreFirst = s.open(QStringLiteral("us2dMap"), 200);
    const FrameStats plain = [&] {
        s.open(QStringLiteral("statesByName"), kSlideInMs);
        return stats(s.work);
    }();
    const FrameStats sliding = [&] {
        s.open(QStringLiteral("blastState"), kSlideInMs);
        return stats(s.work);
    }();

    const char* screens[] = {"statesByName", "capitalState", "blastState", "flagStateSc", "us2dMap"};
    constexpr int kScreens = int(std::size(screens));
    std::vector<double> opened[kScreens];
    for (int round = 0; round < 5; ++round)
        for (int i = 0; i < kScreens; ++i)
            opened[i].push_back(s.open(QString::fromLatin1(screens[i]), 50));

    // From the main menu, which does not hold the state flags' sheet: the screens that show
    // flags find it decoding as they build.
    const char* fromMenu[] = {"flagStateSc", "us2dMap"};
    std::vector<double> openedFromMenu[std::size(fromMenu)];
    for (int round = 0; round < 5; ++round)
        for (size_t i = 0; i < std::size(fromMenu); ++i) {
            s.open(QStringLiteral("mainMenu"), 300);
            openedFromMenu[i].push_back(s.open(QString::fromLatin1(fromMenu[i]), 50));
        }

    std::printf("renderer: %s\n", software ? "software" : "gpu");
    std::printf("frame_work_mean_slide_in: %.2f ms (goal: < 16.7 ms)\n", sliding.mean);
    std::printf("frame_work_worst_slide_in: %.2f ms (goal: < 16.7 ms)\n", sliding.worst);
    std::printf("frames_slide_in: %zu count (reference: %zu for states by name)\n", sliding.frames, plain.frames);
    std::printf("frame_work_mean_states_by_name: %.2f ms (reference)\n", plain.mean);
    std::printf("frame_work_mean_slide_in_vs_states_by_name: %.2f ratio (goal: worst frame < 16.7 ms)\n",
                plain.mean > 0 ? sliding.mean / plain.mean : 0.0);
    const double base = median(opened[0]);
    std::printf("open_us2dMap_first: %.1f ms (goal: < 100 ms)\n", exploreFirst);
    for (int i = 0; i < kScreens; ++i)
        std::printf("open_%s: %.1f ms (ratio to states by name %.2f; goal: < 100 ms)\n", screens[i], median(opened[i]),
                    base > 0 ? median(opened[i]) / base : 0.0);
    for (size_t i = 0; i < std::size(fromMenu); ++i)
        std::printf("open_%s_from_menu: %.1f ms (goal: < 100 ms)\n", fromMenu[i], median(openedFromMenu[i]));
    return 0;
}
