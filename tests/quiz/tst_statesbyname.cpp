#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

#include "QuickFixture.h"
#include "camera/MapCamera.h"
#include "map/StateMapItem.h"
#include "quiz/CollectedFlag.h"
#include "quiz/FlagBar.h"
#include "quiz/HintFlag.h"
#include "quiz/QuizCore.h"
#include "quiz/QuizRules.h"
#include "quiz/QuizScreen.h"

using namespace fs;

namespace {

// Keeps Qt's animation timer from stopping between steps: on a restart it would count the
// driver's whole elapsed time once more, and waits begun after an idle spell would fire early.
struct KeepTimerRunning
{
    KeepTimerRunning()
    {
        a.setStartValue(0.0);
        a.setEndValue(1.0);
        a.setDuration(1000);
        a.setLoopCount(-1);
        a.start();
    }
    QVariantAnimation a;
};

struct Quiz
{
    explicit Quiz(int levelDiff = 25, QSize size = {450, 800}, bool showHint = false) : f(size)
    {
        f.global.levelDiff = levelDiff;
        f.global.levelName = levelDiff == 50 ? "stateNamehard" : "stateNameeasy";
        f.global.set_setting("settings", "showHint", showHint);
        screen = qobject_cast<QuizScreen*>(f.open("statesByName"));
        QCoreApplication::processEvents();
        f.driver.advance(50);
    }
    QuizCore* core() const { return screen->core(); }
    FlagBarItem* bar() const { return screen->sideBar(); }

    // A map point inside the state, found through the colour-ID image.
    QPointF inside(const QString& state) const
    {
        const StateRecord* r = screen->record(state);
        const QPointF c(r->ctrx, std::abs(r->ctry));
        for (int ring = 0; ring < 40; ++ring)
            for (int dx = -ring; dx <= ring; ++dx)
                for (int dy = -ring; dy <= ring; ++dy) {
                    const QPointF p = c + QPointF(dx * 3, dy * 3);
                    if (screen->stateAt(p) == state)
                        return p;
                }
        return c;
    }
    // A real tap: press and release at the window point where the map point is seen.
    void tapMap(QPointF mapPoint)
    {
        const QPointF s = screen->map()->mapToItem(nullptr, screen->map()->mapToScreen(mapPoint));
        QTest::mouseClick(&f.window, Qt::LeftButton, {}, s.toPoint());
        QCoreApplication::processEvents();
    }
    void tap(const QString& state) { tapMap(inside(state)); }
    QString someWrong() const
    {
        for (const StateRecord& r : screen->states().txtJson())
            if (r.name != core()->countryMain && !screen->isFound(r.name) && r.per > 12)
                return r.name;
        return {};
    }
    template <class T = QQuickItem>
    T* find(const char* name) const { return screen->findChild<T*>(name); }
    QString text(const char* name) const { return find(name)->property("text").toString(); }
    QColor tint(const QString& state) const { return screen->polygon(state)->tint(); }

    KeepTimerRunning keep;
    QuickFixture f;
    QuizScreen* screen = nullptr;
};

}  // namespace

class TstStatesByName : public QObject
{
    Q_OBJECT
private slots:
    void opens()
    {
        Quiz q;
        QVERIFY(q.screen);
        QCOMPARE(q.text("allRound"), QString("25"));
        QCOMPARE(q.text("currRound"), QString("0"));
        QVERIFY(!q.core()->countryMain.isEmpty());
        q.f.frame().save("/work/shots/debug_open.png");
    }
};

QTEST_MAIN(TstStatesByName)
#include "tst_statesbyname.moc"
