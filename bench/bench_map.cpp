// The map screen on a real display (run under xvfb-run; offscreen means the software path):
// - opening a map screen (tables, colour-ID image, 50 polygons, first frame), as a ratio to
//   opening an empty screen in the same run;
// - work per frame (beforeSynchronizing to frameSwapped) while panning and zooming
//   continuously at 1920x1080, mean and worst, and as a ratio to an empty screen's frames;
// - the same through a whole easy "states by name" game, played as a quick player would (a few
//   wrong taps among the right ones, each answer while the last one's animations still run);
// - a histogram of both, in ms;
// - the frame drawn at rest once the pan and zoom stop;
// - frames drawn over 2 s of idle after a glide has died down.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "FrameShell.h"
#include "app/ScreenSwitcher.h"
#include "camera/MapCamera.h"
#include "core/Global.h"
#include "core/Translation.h"
#include "camera/MapScreen.h"
#include "data/FlagImages.h"
#include "map/FlatMap.h"
#include "map/MapPreload.h"
#include "map/StateMapItem.h"

namespace {

using bench::FrameShell;
using bench::FrameStats;
using bench::kSize;
using bench::median;
using bench::stats;

// How long the main menu shows before the first map screen opens.
constexpr int kMenuMs = 1500;

struct Shell : FrameShell
{
    double openMs(const QString& name)
    {
        QElapsedTimer t;
        t.start();
        switcher->openNow(name);
        nextFrame();
        return t.nsecsElapsed() / 1e6;
    }
};

void mouse(QWindow* w, QEvent::Type type, QPoint p)
{
    const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(p), QPointF(p), w->mapToGlobal(QPointF(p)), b, held, Qt::NoModifier);
    QGuiApplication::sendEvent(w, &e);
}

// Frame counts in 2 ms bins up to 16 ms, then up to the 16.7 ms budget, and over it.
void printHistogram(const char* name, const std::vector<double>& work)
{
    constexpr double kBudget = 16.7;
    constexpr int kBins = 10;
    int bins[kBins] = {};
    for (double w : work)
        ++bins[w >= kBudget ? kBins - 1 : std::min(kBins - 2, int(w / 2))];
    std::printf("histogram %s (%zu frames):\n", name, work.size());
    for (int i = 0; i < kBins; ++i) {
        char label[32];
        if (i < kBins - 2)
            std::snprintf(label, sizeof label, "%2d-%2d ms", 2 * i, 2 * i + 2);
        else
            std::snprintf(label, sizeof label, i < kBins - 1 ? "16-%.1f ms" : ">%.1f ms", kBudget);
        const int bar = work.empty() ? 0 : int(std::lround(60.0 * bins[i] / double(work.size())));
        std::printf("  %-10s %5d %s\n", label, bins[i], std::string(size_t(bar), '#').c_str());
    }
}

// 600 frames of continuous pan and zoom (a figure of eight across the states, zoom breathing
// between close and far), or the same number of frames of an empty screen.
void moveTo(fs::MapCamera* cam, int frame)
{
    const double t = frame / 60.0;
    cam->setZoom(1.2 + 0.9 * std::sin(t * 0.9));
    cam->setPosition(QPointF(1539 + 1100 * std::sin(t * 0.7), 1529 + 500 * std::sin(t * 1.4)));
}

void idle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The view set at once where the move starts (a jump, as a resize makes), then at rest: the
// move starts from there, as a player's gesture starts where the view is. Returns the jump's
// frame work.
double jumpToStart(Shell& s, fs::MapCamera* cam)
{
    s.work.clear();
    moveTo(cam, 0);
    s.nextFrame();
    const double jump = s.work.empty() ? 0 : s.work.front();
    idle(300);
    return jump;
}

FrameStats moveFrames(Shell& s, fs::MapCamera* cam)
{
    s.work.clear();
    for (int i = 0; i < 600; ++i) {
        if (cam)
            moveTo(cam, i + 1);
        s.nextFrame();
    }
    return stats(s.work);
}

// A map point inside the state: the one nearest its centre on a coarse grid of its box.
QPointF pointIn(const fs::MapScreen& screen, const QString& state)
{
    const fs::StateRecord* r = screen.record(state);
    if (!r)
        return {};
    QRectF box;
    for (const QPoint& p : r->vert)
        box |= QRectF(p, QSizeF(1, 1));
    const QPointF c = box.center();
    QPointF best;
    double bestD = 1e18;
    for (double y = box.top(); y <= box.bottom(); y += 2)
        for (double x = box.left(); x <= box.right(); x += 2)
            if (const double d = std::hypot(x - c.x(), y - c.y()); d < bestD && screen.stateAt({x, y}) == state) {
                bestD = d;
                best = {x, y};
            }
    return best;
}

// An easy game of states by name from its first frame until the end screen takes over: every
// answer 24 frames after the last, every fourth question first answered wrong. `answers` gets
// each answer's own work on the GUI thread (a won flag or a hint pop-up built), which the next
// frame waits for.
std::vector<double> quizFrames(Shell& s, std::vector<double>& answers)
{
    s.global.levelDiff = 25;
    s.global.levelName = QStringLiteral("stateNameeasy");
    s.global.levelNameStr = QStringLiteral("states by name");
    s.openMs(QStringLiteral("statesByName"));
    QPointer<fs::MapScreen> screen = qobject_cast<fs::MapScreen*>(s.switcher->current());
    QPointer<QObject> core = screen ? screen->property("core").value<QObject*>() : nullptr;
    if (!core)
        return {};
    s.work.clear();
    QString wrong = QStringLiteral("Alaska");
    for (int question = 0; core && question < 200; ++question) {
        const QString asked = core->property("countryMain").toString();
        for (int i = 0; i < 24; ++i)
            s.nextFrame();
        if (!core || asked.isEmpty() || core->property("endGame").toBool())
            continue;
        if (question % 4 == 3) {
            wrong = asked == wrong ? QStringLiteral("Texas") : wrong;
            QElapsedTimer t;
            t.start();
            screen->getColorID(pointIn(*screen, wrong));
            answers.push_back(t.nsecsElapsed() / 1e6);
            for (int i = 0; i < 12; ++i)
                s.nextFrame();
        }
        const QPointF at = pointIn(*screen, asked);
        QElapsedTimer t;
        t.start();
        screen->getColorID(at);
        answers.push_back(t.nsecsElapsed() / 1e6);
    }
    return s.work;
}

}  // namespace

int main(int argc, char** argv)
{
    fs::MapPreload::start();
    QGuiApplication app(argc, argv);
    Shell s;
    fs::FlagSheetImages::preload();  // as the game does once its window shows
    const bool software = s.window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;

    // Opening: alternate map and empty screens, medians. The first map opening is reported on
    // its own: as in the game, the pictures' decode starts at start-up and a menu shows for a
    // moment; the first opening then uploads the textures to the window.
    QElapsedTimer menu;
    menu.start();
    s.openMs(QStringLiteral("benchEmptyScreen"));
    while (menu.elapsed() < kMenuMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::vector<double> mapOpen, emptyOpen;
    const double cold = s.openMs(QStringLiteral("mapSandbox"));
    for (int i = 0; i < 9; ++i) {
        emptyOpen.push_back(s.openMs(QStringLiteral("benchEmptyScreen")));
        mapOpen.push_back(s.openMs(QStringLiteral("mapSandbox")));
    }

    auto* screen = qobject_cast<fs::MapScreen*>(s.switcher->current());
    if (!screen || !screen->camera()) {
        std::puts("map_open: n/a (no map screen)");
        return 1;
    }
    const double jump = jumpToStart(s, screen->camera());
    const FrameStats moving = moveFrames(s, screen->camera());
    const std::vector<double> movingWork = s.work;
    // Once the view stops, the map is drawn exactly once more (moving frames may cut corners).
    s.work.clear();
    idle(300);
    const std::vector<double> restWork = s.work;
    bool stillMoving = false;
    if (auto* map = screen->findChild<fs::StateMapItem*>())
        for (fs::PolygonLayer* l : map->polygonLayers())
            stillMoving = stillMoving || l->isMoving();
    std::vector<double> answerWork;
    const std::vector<double> quizWork = quizFrames(s, answerWork);
    const FrameStats quiz = stats(quizWork);
    s.openMs(QStringLiteral("benchEmptyScreen"));
    const FrameStats empty = moveFrames(s, nullptr);

    // Idle: a fling, then wait for the glide to die down, then count frames for 2 s.
    s.openMs(QStringLiteral("mapSandbox"));
    screen = qobject_cast<fs::MapScreen*>(s.switcher->current());
    fs::MapCamera* cam = screen->camera();
    QPoint p(900, 500);
    mouse(&s.window, QEvent::MouseButtonPress, p);
    for (int i = 0; i < 6; ++i) {
        p += QPoint(40, 10);
        mouse(&s.window, QEvent::MouseMove, p);
        s.nextFrame();
    }
    mouse(&s.window, QEvent::MouseButtonRelease, p);
    QElapsedTimer wait;
    wait.start();
    while (cam->animating() && wait.elapsed() < 15000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const bool glideEnded = !cam->animating();
    // Let the frame that shows the glide's last step go out.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const int before = s.frames;
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const int idleFrames = s.frames - before;

    const double mOpen = median(mapOpen), eOpen = median(emptyOpen);
    std::printf("renderer: %s\n", software ? "software" : "gpu");
    std::printf("map_open_first: %.1f ms (goal: < 100 ms; after %d ms of menu)\n", cold, kMenuMs);
    std::printf("map_open: %.1f ms (goal: < 100 ms)\n", mOpen);
    std::printf("empty_open: %.1f ms (reference)\n", eOpen);
    std::printf("map_open_vs_empty: %.2f ratio (goal: map_open < 100 ms)\n", eOpen > 0 ? mOpen / eOpen : 0.0);
    std::printf("frame_work_mean_moving: %.2f ms (goal: < 8 ms)\n", moving.mean);
    std::printf("frame_work_worst_moving: %.2f ms (goal: < 16.7 ms)\n", moving.worst);
    std::printf("frame_work_jump: %.2f ms (reference: a view set at once, as a resize sets it, drawn exactly)\n", jump);
    std::printf("frames_at_rest_after_moving: %zu frames (goal: 1, drawn exactly)\n", restWork.size());
    std::printf("frame_work_at_rest_after_moving: %.2f ms (goal: < 16.7 ms)\n", stats(restWork).worst);
    std::printf("map_moving_at_rest: %d bool (goal: 0)\n", stillMoving ? 1 : 0);
    std::printf("frame_work_mean_quiz_level: %.2f ms (goal: < 8 ms)\n", quiz.mean);
    std::printf("frame_work_worst_quiz_level: %.2f ms (goal: < 16.7 ms)\n", quiz.worst);
    std::printf("answer_work_worst_quiz_level: %.2f ms (GUI thread; reference)\n", stats(answerWork).worst);
    std::printf("answer_work_median_quiz_level: %.2f ms (GUI thread; reference)\n", median(answerWork));
    // What this machine's display path costs with nothing of the map drawn: the floor under both.
    std::printf("frame_work_mean_empty: %.2f ms (reference)\n", empty.mean);
    std::printf("frame_work_worst_empty: %.2f ms (reference)\n", empty.worst);
    std::printf("frame_work_mean_vs_empty: %.2f ratio (goal: worst frame < 16.7 ms)\n",
                empty.mean > 0 ? moving.mean / empty.mean : 0.0);
    // Pan-zoom and the quiz level side by side: either passing 16.7 ms is a dropped frame.
    std::printf("frame_work_worst_vs_16_7ms: %.2f ratio pan-zoom, %.2f quiz level (goal: < 1 both)\n",
                moving.worst / 16.7, quiz.worst / 16.7);
    std::printf("flat_map_longest_slice: %.2f ms (painting between frames; reference)\n", fs::FlatMapLayer::longestSliceMs());
    std::printf("idle_glide_ended: %d bool (goal: 1)\n", glideEnded ? 1 : 0);
    std::printf("idle_frames_2s: %d frames (goal: 0)\n", idleFrames);
    printHistogram("moving", movingWork);
    printHistogram("quiz_level", quizWork);
    return 0;
}
