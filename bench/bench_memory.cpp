// Resident memory of the game as main() starts it (fs::GameSession), at the main menu: first,
// after a quiz, after the explore map, and after each of several rounds of menu -> quiz ->
// explore -> menu with the window resized every round (each measured back in the first shape); against an empty Qt Quick window of the
// same size, and what the map picture cache holds at the menu. Both renderers: the software
// one and the GPU one (OpenGL; llvmpipe under Xvfb). Fresh child processes, 3 runs (or the
// count given as first argument), min/median/max. A second argument sets the rounds (default
// 8), a third one renderer only ("software" or "gpu"). Run under xvfb-run.
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <map>
#include <dlfcn.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <vector>

#include "app/RunGame.h"
#include "app/ScreenSwitcher.h"
#include "core/Global.h"
#include "core/Modes.h"
#include "explore/ExploreScreen.h"
#include "map/MapImages.h"
#include "map/MapPreload.h"
#include "quiz/CollectedFlag.h"
#include "quiz/FlagBar.h"
#include "quiz/HintFlag.h"
#include "quiz/QuizCore.h"
#include "quiz/QuizScreen.h"

namespace {

double rssMb()
{
    FILE* f = fopen("/proc/self/statm", "r");
    long size = 0, resident = 0;
    if (f) {
        if (fscanf(f, "%ld %ld", &size, &resident) != 2)
            resident = 0;
        fclose(f);
    }
    return resident * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// With FS_MEMORY_DETAIL set, each figure is followed by where the resident pages are: the
// allocator's heap in use and free (mallinfo2), and the process's anonymous and file-backed pages.
void detail(const char* what)
{
    if (!qEnvironmentVariableIsSet("FS_MEMORY_DETAIL"))
        return;
    double rss = 0, anon = 0;
    if (FILE* f = fopen("/proc/self/smaps_rollup", "r")) {
        char line[256];
        long kb = 0;
        while (fgets(line, sizeof line, f)) {
            if (sscanf(line, "Rss: %ld kB", &kb) == 1)
                rss = kb / 1024.0;
            else if (sscanf(line, "Anonymous: %ld kB", &kb) == 1)
                anon = kb / 1024.0;
        }
        fclose(f);
    }
    const double file = rss - anon;
    // A folder as its value: the whole map of the pages is kept there too, one file a figure.
    const QString dir = qEnvironmentVariable("FS_MEMORY_DETAIL");
    QFile in(QStringLiteral("/proc/self/smaps")), out(dir + QLatin1Char('/') + QLatin1String(what) + QStringLiteral(".smaps"));
    if (QFileInfo(dir).isDir() && in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
        out.write(in.readAll());  // procfs files have no size: read, not copied
#if defined(__GLIBC__)
    if (FILE* f = QFileInfo(dir).isDir() ? fopen(qPrintable(dir + QLatin1Char('/') + QLatin1String(what) + QStringLiteral(".malloc")), "w") : nullptr) {
        malloc_info(0, f);
        fclose(f);
    }
#endif
#if defined(__GLIBC__)
    const struct mallinfo2 m = mallinfo2();
    printf("detail %s: heap in use %.1f (of it mapped blocks %.1f), heap free %.1f, anon %.1f, file %.1f MB\n", what,
           (m.uordblks + m.hblkhd) / 1048576.0, m.hblkhd / 1048576.0, m.fordblks / 1048576.0, anon, file);
#else
    printf("detail %s: anon %.1f, file %.1f MB\n", what, anon, file);
#endif
}

void report(const char* what, double mb)
{
    printf("rss %s %.1f\n", what, mb);
    detail(what);
    fflush(stdout);
    // Under heaptrack, its report of what was never freed is then what is held at this figure:
    // it stops recording before anything is torn down.
    if (qgetenv("FS_MEMORY_STOP_AFTER") == what) {
        if (auto stop = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "heaptrack_stop")))
            stop();
        _exit(0);
    }
}

void playQuiz(fs::GameSession& s)
{
    fs::Global* g = s.global();
    g->levelDiff = fs::kEasyStates;
    g->levelName = QStringLiteral("stateNameeasy");
    g->levelNameStr = QStringLiteral("states by name");
    s.switcher()->openNow(QStringLiteral("statesByName"));
    wait(1500);
    if (auto* quiz = qobject_cast<fs::QuizScreen*>(s.switcher()->current()))
        for (int i = 0; i < 5 && !quiz->core()->endGame; ++i) {
            quiz->core()->checkAnswer(quiz->core()->countryMain);
            wait(600);
        }
    wait(1000);
}

void visitExplore(fs::GameSession& s)
{
    s.switcher()->openNow(QStringLiteral("us2dMap"));
    wait(1500);
    if (auto* e = qobject_cast<fs::ExploreScreen*>(s.switcher()->current())) {
        for (const char* state : {"Kansas", "Texas", "Maine"}) {
            e->selectCountry(QString::fromLatin1(state));
            wait(800);
        }
        e->colorPopulationMap();
        wait(800);
        e->colorTerritoryMap();
        wait(800);
    }
}

void backToMenu(fs::GameSession& s)
{
    s.switcher()->openNow(QStringLiteral("mainMenu"));
    wait(2000);
}

int childGame(int argc, char* argv[], int rounds)
{
    fs::MapPreload::start();  // as the game's main() does
    QGuiApplication app(argc, argv);
    fs::GameSession session;
    if (!session.isRunning())
        return 1;
    wait(3000);
    report("menu", rssMb());
    report("cache_menu", fs::MapImages::heldBytes() / (1024.0 * 1024.0));
    playQuiz(session);
    backToMenu(session);
    report("after_quiz", rssMb());
    visitExplore(session);
    backToMenu(session);
    report("after_explore", rssMb());
    const QSize sizes[] = {QSize(800, 600), QSize(450, 800), QSize(1280, 720), QSize(600, 900)};
    for (int r = 0; r < rounds; ++r) {
        session.window()->resize(sizes[r % std::size(sizes)]);
        wait(500);
        playQuiz(session);
        visitExplore(session);
        backToMenu(session);
        // Every round is measured at the menu in the empty window's shape: what a window of
        // another size holds (its backing store, text laid out at its size) is not growth.
        session.window()->resize(450, 800);
        wait(1000);
        report(QByteArray("round_" + QByteArray::number(r + 1)).constData(), rssMb());
    }
    return 0;
}

int childEmpty(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 450; height: 800; visible: true; color: '#80c2d2' }");
    if (engine.rootObjects().isEmpty())
        return 1;
    wait(3000);
    report("empty", rssMb());
    return 0;
}

std::map<QByteArray, double> runChild(const QString& kind, int rounds, bool software)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (software)
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    else
        env.remove(QStringLiteral("QT_QUICK_BACKEND"));
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), kind, QString::number(rounds)});
    std::map<QByteArray, double> out;
    if (!p.waitForFinished(60000 + rounds * 30000)) {
        p.kill();
        p.waitForFinished();
    }
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 3 && parts[0] == "rss")
            out[parts[1]] = parts[2].toDouble();
        else if (line.startsWith("detail "))
            printf("%s %s\n", software ? "software" : "gpu", line.constData());
    }
    return out;
}

struct Spread
{
    double min = 0, median = 0, max = 0;
};
Spread spread(std::vector<double> v)
{
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc >= 4 && qstrcmp(argv[1], "--child") == 0)
        return qstrcmp(argv[2], "game") == 0 ? childGame(argc, argv, atoi(argv[3])) : childEmpty(argc, argv);

    QCoreApplication app(argc, argv);
    QTemporaryDir data;
    // The children's settings and window place, not the player's.
    qputenv("XDG_DATA_HOME", (data.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (data.path() + QStringLiteral("/config")).toUtf8());
    qputenv("QT_LOGGING_RULES", "*.info=false;qt.multimedia*=false");
    const int runs = argc >= 2 ? std::max(1, atoi(argv[1])) : 3;
    const int rounds = argc >= 3 ? std::max(1, atoi(argv[2])) : 8;
    const QByteArray only = argc >= 4 ? QByteArray(argv[3]) : QByteArray();
    bool any = false;
    for (const bool software : {true, false}) {
        const char* renderer = software ? "software" : "gpu";
        if (!only.isEmpty() && only != renderer)
            continue;
        std::map<QByteArray, std::vector<double>> all;
        std::vector<double> growth;
        for (int i = 0; i < runs; ++i) {
            for (const auto& [k, v] : runChild(QStringLiteral("empty"), rounds, software))
                all[k].push_back(v);
            const auto game = runChild(QStringLiteral("game"), rounds, software);
            for (const auto& [k, v] : game)
                all[k].push_back(v);
            const auto first = game.find("round_1");
            const auto last = game.find("round_" + QByteArray::number(rounds));
            if (first != game.end() && last != game.end())
                growth.push_back(last->second - first->second);
        }
        const Spread e = spread(all["empty"]);
        auto line = [&](const char* key, const char* goal) {
            const Spread s = spread(all[key]);
            printf("rss_%s_%s: %.1f MB median (min %.1f, max %.1f), %.2f x the empty window (goal: %s)\n", renderer,
                   key, s.median, s.min, s.max, e.median > 0 ? s.median / e.median : 0.0, goal);
        };
        printf("rss_%s_empty: %.1f MB median (min %.1f, max %.1f) (reference)\n", renderer, e.median, e.min, e.max);
        line("menu", "at most 2x the empty window");
        line("after_quiz", "back to the menu's");
        line("after_explore", "back to the menu's");
        line(QByteArray("round_" + QByteArray::number(rounds)).constData(), "no growth across rounds");
        const Spread g = spread(growth);
        printf("rss_%s_growth_round_1_to_%d: %.1f MB median (min %.1f, max %.1f) (goal: 0)\n", renderer, rounds,
               g.median, g.min, g.max);
        const Spread c = spread(all["cache_menu"]);
        printf("map_pictures_%s_menu: %.1f MB median (min %.1f, max %.1f) (reference: what the map picture cache holds)\n",
               renderer, c.median, c.min, c.max);
        const Spread m = spread(all["menu"]);
        printf("rss_%s_menu_vs_empty: %.2f x (goal: at most 2)\n", renderer, e.median > 0 ? m.median / e.median : 0.0);
        fflush(stdout);
        any = any || !all["menu"].empty();
    }
    return any ? 0 : 1;
}
