// CPU at rest: the game as main() starts it (fs::GameSession: its window, render loop and real
// clock), brought to one screen and resting state, left to settle, then the process's CPU time
// (every thread) over a few seconds of doing nothing, with the frames it drew meanwhile. Each
// screen in fresh child processes (3 runs, or the count given as argument); min/median/max.
// Run it under xvfb-run (or offscreen); QT_QUICK_BACKEND=software for the software renderer.
// A screen name after the count ("3 menu") runs that one only.
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <vector>

#include "app/RunGame.h"
#include "app/ScreenSwitcher.h"
#include "core/Global.h"
#include "core/LevelResult.h"
#include "core/Modes.h"
#include "explore/ExploreScreen.h"
#include "map/MapPreload.h"
#include "menus/MainMenuController.h"
#include "menus/SettingsScreen.h"
#include "quiz/CollectedFlag.h"
#include "quiz/FlagBar.h"
#include "quiz/HintFlag.h"
#include "quiz/QuizCore.h"
#include "quiz/QuizScreen.h"
#include "VisualTree.h"

namespace {

constexpr int kSettleMs = 4000;
constexpr int kMeasureMs = 5000;

double cpuSeconds()
{
    // RUSAGE_SELF sums user and system time over the threads of this process, so a render thread's
    // work is counted too.
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The event loop, idle as the game's between events.
void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Clicks the centre of the named item. The event goes straight to the window, so no real pointer
// is involved.
void tap(QQuickWindow* window, const QString& name)
{
    QQuickItem* target = findIn(window->contentItem(), name);
    if (!target) {
        fprintf(stderr, "no item %s\n", qPrintable(name));
        return;
    }
    const QPointF at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The last button argument is the set still held after the event, hence none on release.
        QMouseEvent e(type, at, at, window->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
        QCoreApplication::sendEvent(window, &e);
    }
}

struct Screen
{
    const char* name;
    fs::Screen screen;  // what the switcher opens
    std::function<void(fs::GameSession&)> setup;
};

// Null when the current screen is not a quiz, so callers have to check.
fs::QuizCore* quizCore(fs::GameSession& s)
{
    auto* quiz = qobject_cast<fs::QuizScreen*>(s.switcher()->current());
    return quiz ? quiz->core() : nullptr;
}

const std::vector<Screen>& screens()
{
    // Built on the first call and then kept, so iterators and references into the list stay valid
    // for the whole run.
    static const std::vector<Screen> all = [] {
        const auto none = [](fs::GameSession&) {};
        std::vector<Screen> v{
            {"menu", fs::Screen::MainMenu, none},
            {"menu_card_open", fs::Screen::MainMenu, [](fs::GameSession& s) {
                 s.switcher()->current()->findChild<fs::MainMenuController*>()->pressMode(0);
             }},
            {"other_apps", fs::Screen::MainMenu, [](fs::GameSession& s) { tap(s.window(), QStringLiteral("other apps")); }},
            {"settings", fs::Screen::MenuSettings, none},
            {"chooser", fs::Screen::MenuSettings, [](fs::GameSession& s) {
                 qobject_cast<fs::SettingsScreen*>(s.switcher()->current())->act(QStringLiteral("ButtonLang"));
             }},
            {"end_screen", fs::Screen::EndLevel, none},
            {"explore", fs::Screen::Us2dMap, none},
            {"explore_banner", fs::Screen::Us2dMap, [](fs::GameSession& s) {
                 qobject_cast<fs::ExploreScreen*>(s.switcher()->current())->selectCountry(QStringLiteral("Kansas"));
             }},
        };
        // Each quiz mode adds a case named after its key, so a new mode is measured without a
        // change here.
        for (const fs::QuizMode& m : fs::kQuizModes)
            v.push_back({m.key, m.screen, [](fs::GameSession& s) {
                             if (fs::QuizCore* core = quizCore(s))
                                 core->checkAnswer(core->countryMain);  // resting between answers
                         }});
        return v;
    }();
    return all;
}

// Prints "rest <cpu ms> <frames>" for one screen.
int child(int argc, char* argv[], const QString& name)
{
    fs::MapPreload::start();  // as the game's main() does
    QGuiApplication app(argc, argv);
    fs::GameSession session;
    if (!session.isRunning())
        return 1;
    // An unknown name exits with 2 and prints no "rest" line, which the parent counts as a run
    // that did not report.
    const auto it = std::find_if(screens().begin(), screens().end(), [&](const Screen& s) { return name == QLatin1String(s.name); });
    if (it == screens().end())
        return 2;
    fs::Global* g = session.global();
    fs::LevelResult result;
    // The level is set in Global before the screen opens, so that the screen can find it there. A
    // quiz gets its own mode's easy level, the other screens a fixed one.
    if (const fs::QuizMode* mode = fs::modeByScreen(it->screen)) {
        g->levelDiff = fs::kEasyStates;
        g->levelName = QString::fromLatin1(mode->key) + QStringLiteral("easy");
        g->levelNameStr = QString::fromLatin1(mode->title);
    } else {
        g->levelDiff = fs::kEasyStates;
        g->levelName = QStringLiteral("stateNameeasy");
        g->levelNameStr = QStringLiteral("states by name");
        // A finished level of 84 points in 95 s; only the end screen is handed it.
        result = {.level = g->levelName, .title = g->levelNameStr, .difficulty = g->levelDiff, .score = 84,
                  .timeMs = 95000, .newBest = true, .replay = fs::Screen::StatesByName};
    }
    wait(1000);  // the menu's first frames
    // The session is already on the main menu after start, so that screen is not opened a second
    // time.
    if (it->screen != fs::Screen::MainMenu)
        session.switcher()->openNow(it->screen, it->screen == fs::Screen::EndLevel ? QVariant::fromValue(result) : QVariant());
    wait(1500);
    // Runs only after the wait, because the setups act on the switcher's current screen, which has
    // to be the one just opened.
    it->setup(session);
    // Whatever the setup set off gets this time to finish before the measurement begins.
    wait(kSettleMs);
    int frames = 0;
    // Connected after settling, so only frames from the measured span count. The direct connection
    // counts in the emitting thread; a queued one would wake the interface thread for each frame
    // and add to the CPU time being measured.
    QObject::connect(session.window(), &QQuickWindow::frameSwapped, session.window(), [&frames] { ++frames; },
                     Qt::DirectConnection);
    const double before = cpuSeconds();
    wait(kMeasureMs);
    // runChild() parses this line: the word, the milliseconds and the frame count, separated by
    // single spaces.
    printf("rest %.1f %d\n", (cpuSeconds() - before) * 1000, frames);
    fflush(stdout);
    return 0;
}

struct Run
{
    // Stays negative unless the child reported, which sets a failed run apart from one that used 0
    // ms.
    double cpuMs = -1;
    int frames = 0;
};

Run runChild(const QString& name)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), name});
    Run r;
    // The limit is 39 s, while the child's own waits add up to 11.5 s (1 + 1.5 + 4 + 5), leaving
    // ample room for a slow start.
    if (!p.waitForFinished(kSettleMs + kMeasureMs + 30000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        // Other output of the child is skipped; only a line of three fields starting with "rest"
        // is taken.
        if (parts.size() == 3 && parts[0] == "rest") {
            r.cpuMs = parts[1].toDouble();
            r.frames = parts[2].toInt();
        }
    }
    return r;
}

}  // namespace

int main(int argc, char* argv[])
{
    // The program starts itself again for each run. This test comes before the QCoreApplication
    // below because the child creates its own QGuiApplication, and a process may hold only one
    // application object.
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0)
        return child(argc, argv, QString::fromLatin1(argv[2]));

    QCoreApplication app(argc, argv);
    QTemporaryDir data;
    // The children's settings and window place, not the player's.
    qputenv("XDG_DATA_HOME", (data.path() + QStringLiteral("/data")).toUtf8());
    // Children inherit the environment, so these variables are set before the first one starts.
    qputenv("XDG_CONFIG_HOME", (data.path() + QStringLiteral("/config")).toUtf8());
    qputenv("QT_LOGGING_RULES", "*.info=false;qt.multimedia*=false");
    // Text that is not a number reads as 0 and is raised to one run.
    const int runs = argc >= 2 ? std::max(1, atoi(argv[1])) : 3;
    const QString only = argc >= 3 ? QString::fromLatin1(argv[2]) : QString();
    int failed = 0;
    for (const Screen& s : screens()) {
        if (!only.isEmpty() && only != QLatin1String(s.name))
            continue;
        std::vector<double> pct;
        std::vector<int> frames;
        for (int i = 0; i < runs; ++i) {
            const Run r = runChild(QString::fromLatin1(s.name));
            // A failed run is left out of the figures but makes the exit code 1; the remaining
            // runs still go ahead.
            if (r.cpuMs < 0) {
                fprintf(stderr, "%s: a child did not report\n", s.name);
                ++failed;
                continue;
            }
            // Relative to one core: 50 ms of CPU in the 5000 ms span is 1 %. Several busy threads
            // together can exceed 100 %.
            pct.push_back(100.0 * r.cpuMs / kMeasureMs);
            frames.push_back(r.frames);
        }
        // With no successful run there is no median to take, and the indexing below needs at least
        // one value.
        if (pct.empty())
            continue;
        // The two lists are sorted separately, so the median frame count may come from another run
        // than the median CPU time.
        std::sort(pct.begin(), pct.end());
        std::sort(frames.begin(), frames.end());
        // The six-states question pulses until it is answered: its frames are by design.
        const bool pulses = qstrcmp(s.name, "sixState") == 0;
        // Index size / 2 is the middle of an odd count (1 of 3 runs) and the upper middle of an
        // even one (2 of 4).
        printf("rest_cpu_%s: %.1f %% of a core median (min %.1f, max %.1f; frames in %d s: median %d, max %d) (goal: %s)\n",
               s.name, pct[pct.size() / 2], pct.front(), pct.back(), kMeasureMs / 1000, frames[frames.size() / 2],
               frames.back(), pulses ? "reference, animates" : "0 frames, under 1 %");
    }
    return failed ? 1 : 0;
}
