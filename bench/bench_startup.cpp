// Start-up: process start to the first drawn frame of the game's shell (the start-up path of
// the game's main(), fs::GameSession: fonts, Global, settings file, volume, window, first
// screen), as a ratio to an empty Qt Quick window measured in the same run. Each is a fresh
// child process, several times (7, or the count given as argument), alternating; medians. Runs
// offscreen, or on a real display under xvfb-run. "--shot out.png" saves the game's first frame
// instead. A size after either ("9 1920x1080", "--shot out.png 1920x1080") puts both children on
// an offscreen screen of that size, the game in a window the player left at it and the empty
// window at it too. The timed starts and the shot follow a first start (which leaves the
// settings file and the game's caches).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRect>
#include <QSettings>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdlib>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "app/RunGame.h"
#include "core/Global.h"
#include "map/MapPreload.h"

namespace {

// "WxH", or an invalid size.
QSize sizeArg(const char* text)
{
    const QStringList wh = QString::fromLatin1(text).split(QLatin1Char('x'));
    return wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
}

// Prints once the window has shown its first frame, then leaves.
// With a file name, saves that frame first (the scene is still the one just drawn).
void reportFirstFrame(QQuickWindow* window, const QString& shot = {})
{
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [window, shot] {
        fputs("first-frame\n", stdout);
        fflush(stdout);
        if (!shot.isEmpty() && !window->grabWindow().save(shot))
            fprintf(stderr, "could not save %s\n", qPrintable(shot));
        QCoreApplication::exit(0);
    }, Qt::SingleShotConnection);
}

// Milestones of a child's start-up, in ms since main() began, for the report.
QElapsedTimer g_t;
void phase(const char* name)
{
    printf("phase %s %.2f\n", name, g_t.nsecsElapsed() / 1e6);
}
// The render thread's start and end of the first frame.
void reportRendering(QQuickWindow* window, int step)
{
    const auto once = Qt::ConnectionType(Qt::SingleShotConnection | Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::beforeRendering, window, [step] {
        phase((QByteArray::number(step) + "_first_render").constData());
    }, once);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [step] {
        phase((QByteArray::number(step + 1) + "_first_frame_swapped").constData());
    }, once);
}
int childShell(int argc, char* argv[])
{
    g_t.start();
    fs::MapPreload::start();  // as the game's main() does
    QGuiApplication app(argc, argv);
    phase("1_application");
    int step = 2;
    fs::GameSession session([&step](const char* name) {
        phase((QByteArray::number(step++) + '_' + name).constData());
    });
    if (!session.isRunning())
        return 1;
    QQuickWindow* window = session.window();
    reportFirstFrame(window, argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
    reportRendering(window, step);
    return app.exec();
}

int childEmpty(int argc, char* argv[])
{
    g_t.start();
    QGuiApplication app(argc, argv);
    phase("1_application");
    QQmlApplicationEngine engine;
    const QSize given = argc > 3 ? sizeArg(argv[3]) : QSize();
    const QSize size = given.isValid() ? given : QSize(450, 800);
    engine.loadData(QStringLiteral("import QtQuick\nWindow { width: %1; height: %2; visible: true; color: '#80c2d2' }")
                        .arg(size.width()).arg(size.height()).toUtf8());
    if (engine.rootObjects().isEmpty())
        return 1;
    phase("2_window_built");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    reportFirstFrame(window);
    reportRendering(window, 3);
    return app.exec();
}

// Phase times by child kind and phase name.
std::map<QString, std::map<QByteArray, std::vector<double>>> g_phases;

// Milliseconds from starting the child to its first frame, or -1.
QString g_size;  // the children's window size, or empty for the phone's

double runChild(const QString& kind)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    QStringList args{QStringLiteral("--child"), kind};
    if (!g_size.isEmpty() && kind == QLatin1String("empty"))
        args << QString() << g_size;
    p.start(QCoreApplication::applicationFilePath(), args);
    double ms = -1;
    while (p.state() != QProcess::NotRunning || p.bytesAvailable()) {
        if (!p.waitForReadyRead(30000) && p.state() == QProcess::NotRunning && !p.canReadLine())
            break;
        while (p.canReadLine()) {
            const QByteArray line = p.readLine().trimmed();
            if (line.startsWith("first-frame") && ms < 0)
                ms = t.nsecsElapsed() / 1e6;
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() == 3 && parts[0] == "phase")
                g_phases[kind][parts[1]].push_back(parts[2].toDouble());
        }
        if (ms >= 0)
            break;
        if (t.elapsed() > 30000)
            break;
    }
    if (!p.waitForFinished(10000))
        p.kill();
    return ms;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0)
        return qstrcmp(argv[2], "shell") == 0 ? childShell(argc, argv) : childEmpty(argc, argv);

    QTemporaryDir data;
    // The children's settings and window place, not the player's.
    qputenv("XDG_DATA_HOME", (data.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (data.path() + QStringLiteral("/config")).toUtf8());
    // Its cache too: the warm-up start below fills it, as a first start does.
    qputenv("XDG_CACHE_HOME", (data.path() + QStringLiteral("/cache")).toUtf8());
    // "--shot out.png [WxH]": one start of the game that saves its first frame, to compare looks.
    const bool shotRun = argc >= 3 && qstrcmp(argv[1], "--shot") == 0;
    const QString shot = shotRun ? QString::fromLocal8Bit(argv[2]) : QString();
    const int sizeAt = shotRun ? 3 : 2;
    const QSize size = argc > sizeAt ? sizeArg(argv[sizeAt]) : QSize();
    const int runs = !shotRun && argc >= 2 ? std::max(1, atoi(argv[1])) : 7;
    QCoreApplication app(argc, argv);
    {
        // A settings file from an earlier run, as on every start but the first.
        QCoreApplication::setApplicationName(QStringLiteral("Fifty States"));
        QCoreApplication::setOrganizationName(QStringLiteral("FiftyStates"));
        fs::Global g;
        g.set_setting("player", "scoreDict", QVariantMap{{"us", QVariantMap{{"stateNameeasy", 84.0}}}});
        g.save_settings();
    }

    if (size.isValid()) {
        QFile screen(data.filePath(QStringLiteral("screen.json")));
        if (!screen.open(QIODevice::WriteOnly))
            return 1;
        screen.write(QStringLiteral("{\"screens\": [{\"name\": \"bench\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                    "\"height\": %2, \"logicalDpi\": 96, \"dpr\": 1}]}")
                         .arg(size.width()).arg(size.height()).toUtf8());
        screen.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen.fileName()).toLocal8Bit());
        QSettings().setValue(QStringLiteral("window/geometry"), QRect(QPoint(), size));
        g_size = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    }
    if (!shot.isEmpty()) {
        // After a first start, as the timed starts are.
        runChild(QStringLiteral("shell"));
        return QProcess::execute(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QStringLiteral("shell"), shot});
    }

    runChild(QStringLiteral("empty"));  // warm the file caches for both
    runChild(QStringLiteral("shell"));
    g_phases.clear();
    std::vector<double> empty, shell;
    for (int i = 0; i < runs; ++i) {
        const double e = runChild(QStringLiteral("empty"));
        const double s = runChild(QStringLiteral("shell"));
        if (e < 0 || s < 0) {
            fprintf(stderr, "a child did not draw a frame\n");
            return 1;
        }
        empty.push_back(e);
        shell.push_back(s);
    }
    const double me = median(empty), ms = median(shell);
    printf("startup_empty_window_median: %.1f ms (goal: reference)\n", me);
    printf("startup_shell_median: %.1f ms (goal: reference)\n", ms);
    for (const auto& [kind, phases] : g_phases)
        for (const auto& [name, v] : phases)
            printf("startup_%s_phase_%s: %.1f ms (goal: reference, time since main)\n", qPrintable(kind),
                   name.constData(), median(v));
    printf("startup_ratio: %.2f x (goal: at most 1.3)\n", ms / me);
    return 0;
}
