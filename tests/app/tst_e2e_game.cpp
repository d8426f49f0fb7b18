// The whole game, played once through with real window-system input.
//
// How it works: the test process is the game. It runs the same start-up as the program's main()
// (fs::GameSession: the game's name and fonts, Global with the settings file, the window, the
// screen switcher and the main menu) in a real xcb window on the Xvfb display the test runs in,
// with a fresh HOME and data folder. It then plays the way a player does and looks only at what
// a player sees:
// - Presses are QTest mouse events on the QQuickWindow: they enter at the window-system
//   interface and take the game's own delivery path (item stacking, MouseAreas, the camera's
//   tap and drag recognition, colour-ID picking). Before every press the test checks that the
//   control it aims at is the topmost item taking presses at that point, so a control covered
//   by another (a banner, a panel, an overlay) fails the test instead of being clicked through.
// - The asked state is read from the question label and matched against the translated state
//   names (the capital quiz's label through the translated capitals; the flag quiz's shown flag
//   by its picture). Where to tap comes from the game's own data: a point inside the state (the
//   state table's centre, checked against the colour-ID image) seen through the live camera.
//   The quiz opens on the whole country; a state covered by the growing side bar is dragged
//   into the middle first, as a player would.
// - Time is the game's clock, driven by TestDriver; every step draws a real frame (the update
//   request the window system would send), so waits on a drawn frame end as in the game. The
//   one wall-clock wait is for the X server to expose the window at start.
// - The advert hand-over on back is steered through its draw: one round shows the house
//   interstitial, which is closed by a click on its close button; the other shows none.
// Any warning from the game's QML during the play fails the test.

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <optional>

#include "VisualTree.h"
#include "TestDriver.h"
#include "ads/InterAdHandOver.h"
#include "app/RunGame.h"
#include "app/ScreenSwitcher.h"
#include "camera/MapCamera.h"
#include "core/GameScreen.h"
#include "map/StateMapItem.h"
#include "quiz/CollectedFlag.h"
#include "core/Global.h"
#include "quiz/FlagBar.h"
#include "quiz/FlagScreen.h"
#include "quiz/FlagShow.h"
#include "quiz/QuizScreen.h"

using namespace fs;

namespace {

constexpr int kFrameMs = 16;

// The item that takes a left press at a window point, picked as Qt's delivery does: hidden or
// disabled branches and clipped-away parts skipped, children above their parent, higher z
// above lower, later siblings above earlier ones, items that let presses through passed over.
QQuickItem* pressTaker(QQuickItem* item, QPointF windowPt)
{
    if (!item->isVisible() || !item->isEnabled())
        return nullptr;
    const QPointF local = item->mapFromScene(windowPt);
    if (item->clip() && !item->contains(local))
        return nullptr;
    QList<QQuickItem*> kids = item->childItems();
    std::stable_sort(kids.begin(), kids.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    for (auto it = kids.crbegin(); it != kids.crend(); ++it)
        if (QQuickItem* hit = pressTaker(*it, windowPt))
            return hit;
    // A text asks for presses only to open links, and passes every other one on.
    const bool passesOn = item->inherits("QQuickText") && !item->property("text").toString().contains(QLatin1String("<a"));
    if (!passesOn && (item->acceptedMouseButtons() & Qt::LeftButton) && item->contains(local))
        return item;
    return nullptr;
}

// The player: sees the window, presses it and lets the game's time pass.
struct Player
{
    TestDriver& driver;
    GameSession& game;

    QQuickWindow* window() const { return game.window(); }
    QString screenName() const { return game.switcher()->currentName(); }
    GameScreen* screen() const { return game.switcher()->current(); }
    QQuickItem* find(const QString& name) const { return findIn(window()->contentItem(), name); }
    QString text(const QString& name) const
    {
        QQuickItem* i = find(name);
        return i ? i->property("text").toString() : QString();
    }

    // One frame of game time, drawn and shown as the window system would have it drawn.
    void step()
    {
        driver.advance(kFrameMs, kFrameMs);
        window()->update();
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window(), &request);
        QCoreApplication::processEvents();
    }
    void run(int ms)
    {
        for (; ms > 0; ms -= kFrameMs)
            step();
    }
    // Lets game time pass until the condition holds, at most limitMs of it.
    template <class F>
    bool runUntil(F done, int limitMs = 3000)
    {
        for (int t = 0; t < limitMs && !done(); t += kFrameMs)
            step();
        return done();
    }

    // Whether a press at the point goes to the item or to a part of it.
    bool takesPressAt(QQuickItem* item, QPointF windowPt) const
    {
        for (QQuickItem* t = pressTaker(window()->contentItem(), windowPt); t && item; t = t->parentItem())
            if (t == item)
                return true;
        return false;
    }
    // A press on the middle of a control, which must be the one the player sees there.
    bool press(QQuickItem* item)
    {
        if (!item)
            return false;
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        if (!takesPressAt(item, at)) {
            qWarning() << item << "does not take presses at its centre; taken by"
                       << pressTaker(window()->contentItem(), at);
            return false;
        }
        QTest::mouseClick(window(), Qt::LeftButton, {}, at.toPoint());
        QCoreApplication::processEvents();
        return true;
    }

    // --- the quiz screen ---
    QuizScreen* quiz() const { return qobject_cast<QuizScreen*>(screen()); }
    QQuickItem* mapInput() const { return find(QStringLiteral("cameraInput")); }

    // The state named by the question label, as the player reads it.
    QString askedState() const
    {
        const QString shown = text(QStringLiteral("labName"));
        QString match;
        for (const StateRecord& r : quiz()->states().txtJson())
            if (QCoreApplication::translate("states", r.name.toUtf8().constData()) == shown) {
                if (!match.isEmpty())
                    return {};  // two states under one name: the label tells nothing
                match = r.name;
            }
        return match;
    }

    // What the question shows, read as the player does: a state's name, a capital (the state whose
    // translated capital it is) or, with no question line, the shown flag's picture.
    QString askedStateIn(const QString& screenName) const
    {
        if (screenName == QLatin1String("flagStateSc")) {
            auto* flag = qobject_cast<FlagScreen*>(quiz()) ? qobject_cast<FlagScreen*>(quiz())->shownFlag() : nullptr;
            if (!flag)
                return {};
            const QString postal = flag->source().fileName().section(QLatin1Char('.'), 0, 0);
            for (const StateRecord& r : quiz()->states().txtJson())
                if (r.postal.toLower() == postal)
                    return r.name;
            return {};
        }
        if (screenName == QLatin1String("capitalState")) {
            const QString shown = text(QStringLiteral("labName"));
            for (const StateRecord& r : quiz()->states().txtJson())
                if (QCoreApplication::translate("cities", r.cap.toUtf8().constData()) == shown)
                    return r.name;
            return {};
        }
        return askedState();
    }

    QPointF windowPoint(QPointF mapPt) const
    {
        StateMapItem* map = quiz()->map();
        return map->mapToScene(map->mapToScreen(mapPt));
    }
    // A whole-pixel window point inside the state where the map itself takes the press: seen,
    // not under a control, and still in the state after rounding to the pixel the press hits.
    std::optional<QPoint> openPointIn(const QString& state) const
    {
        const StateRecord* r = quiz()->record(state);
        if (!r)
            return std::nullopt;
        StateMapItem* map = quiz()->map();
        const QRectF view(QPointF(0, 0), window()->size());
        const QPointF centre(r->ctrx, std::abs(r->ctry));
        for (int ring = 0; ring <= 40; ++ring)
            for (int dx = -ring; dx <= ring; ++dx)
                for (int dy = -ring; dy <= ring; ++dy) {
                    if (std::max(std::abs(dx), std::abs(dy)) != ring)
                        continue;
                    const QPointF p = centre + QPointF(dx * 3, dy * 3);
                    if (quiz()->stateAt(p) != state)
                        continue;
                    const QPoint w = windowPoint(p).toPoint();
                    if (!view.contains(w) || !takesPressAt(mapInput(), w))
                        continue;
                    if (quiz()->stateAt(map->screenToMap(map->mapFromScene(w))) == state)
                        return w;
                }
        return std::nullopt;
    }
    // Drags the map, slowly so it does not glide, until the state's centre is in the middle of
    // the window: what a player does when the state is under a control or out of view.
    void dragToMiddle(const QString& state)
    {
        const StateRecord* r = quiz()->record(state);
        if (!r)
            return;
        const QPointF middle(window()->width() / 2.0, window()->height() / 2.0);
        const QPointF seen = windowPoint(QPointF(r->ctrx, std::abs(r->ctry)));
        const QPoint from = middle.toPoint();
        const QPointF by = middle - seen;
        QTest::mousePress(window(), Qt::LeftButton, {}, from);
        step();
        constexpr int kSteps = 20;
        for (int i = 1; i <= kSteps; ++i) {
            QTest::mouseMove(window(), (QPointF(from) + by * i / kSteps).toPoint());
            step();
        }
        run(200);  // held still before the release: no fling
        QTest::mouseRelease(window(), Qt::LeftButton, {}, (QPointF(from) + by).toPoint());
        runUntil([&] { return !quiz()->camera()->animating(); }, 2000);
    }

    // Taps the state on the map where it is open to a tap, dragging it into view first if it is
    // covered or out of view.
    bool tapState(const QString& state)
    {
        if (!openPointIn(state))
            dragToMiddle(state);
        const auto at = openPointIn(state);
        if (!at) {
            qWarning() << state << "is nowhere open to a tap in this view";
            return false;
        }
        QTest::mouseClick(window(), Qt::LeftButton, {}, *at);
        QCoreApplication::processEvents();
        return true;
    }
    // Some state open to a tap right now, other than the given ones and not yet found.
    QString someOtherOpenState(const QString& asked) const
    {
        for (const StateRecord& r : quiz()->states().txtJson())
            if (r.name != asked && !quiz()->isFound(r.name) && openPointIn(r.name))
                return r.name;
        return {};
    }
};

}  // namespace

class TstE2eGame : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/")));
        QVERIFY(m_home.isValid());
        // A first start: no settings file, no cached views.
        qputenv("HOME", m_home.path().toLocal8Bit());
        for (const char* var : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            qputenv(var, m_home.filePath(QString::fromLatin1(var).toLower()).toLocal8Bit());
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display (runs under xvfb-run)");

        m_driver = std::make_unique<TestDriver>();
        m_game = std::make_unique<GameSession>();
        QVERIFY(m_game->isRunning());
        QVERIFY(QTest::qWaitForWindowExposed(m_game->window()));
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).startsWith(m_home.path()));
        QCOMPARE(m_game->switcher()->currentName(), QString("mainMenu"));
    }

    void init()
    {
        // A runtime error in any of the game's views is a fault of the play.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/")));
    }

    // Rows run in order in the one game session: each starts and ends on the main menu.
    void playStatesByNameEasyAndGoBack_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<bool>("advert");
        QTest::newRow("house advert on back, closed by its button") << 0.9 << true;
        QTest::newRow("no advert on back") << 0.1 << false;
    }
    void playStatesByNameEasyAndGoBack()
    {
        QFETCH(double, draw);
        QFETCH(bool, advert);
        InterAdHandOver::setDrawSource([draw] { return draw; });
        Player p{*m_driver, *m_game};

        // The menu: the states-by-name button opens to show its choices, then easy.
        QVERIFY(p.runUntil([&] { return p.screenName() == "mainMenu"; }));
        p.run(500);  // the menu settles: adverts initialise and load
        QQuickItem* mode = p.find("mode_stateName");
        QVERIFY(mode);
        QVERIFY(p.press(findIn(mode, "mainButton")));
        p.run(400);
        QVERIFY(p.press(findIn(mode, "easyButton")));
        QVERIFY(p.runUntil([&] { return p.screenName() == "statesByName"; }));

        // The quiz: 25 states, the first one named once the camera has come to rest.
        QVERIFY(p.quiz());
        QVERIFY(p.runUntil([&] { return !p.askedState().isEmpty() && !p.quiz()->camera()->animating(); }));
        p.run(400);
        QCOMPARE(p.text("allRound"), QString("25"));
        QCOMPARE(p.text("currRound"), QString("0"));

        QStringList found;
        for (int i = 1; i <= 3; ++i) {
            const QString asked = p.askedState();
            QVERIFY2(p.tapState(asked), qPrintable(asked));
            QVERIFY2(p.runUntil([&] { return p.text("currRound") == QString::number(i); }, 500), qPrintable(asked));
            QCOMPARE(p.text("scoreLabel"), QString("100"));
            p.run(400);  // the next name comes in; taps right after an answer are locked out
            QVERIFY(p.askedState() != asked);
            found << asked;
        }
        QCOMPARE(p.quiz()->sideBar()->count(), 3);

        // One wrong pick: the score drops to 3 of 4 and the same state stays asked.
        const QString asked = p.askedState();
        const QString wrong = p.someOtherOpenState(asked);
        QVERIFY(!wrong.isEmpty());
        QVERIFY(p.tapState(wrong));
        QVERIFY(p.runUntil([&] { return p.text("scoreLabel") == "75"; }, 500));
        p.run(400);
        QCOMPARE(p.text("currRound"), QString("3"));
        QCOMPARE(p.askedState(), asked);

        // Back through the hand-over to the menu.
        QVERIFY(p.press(p.find("buttonBack")));
        if (advert) {
            QVERIFY(p.runUntil([&] { return p.find("houseInterstitial") != nullptr; }, 1000));
            p.run(300);
            QCOMPARE(p.screenName(), QString("statesByName"));  // the game waits under the advert
            QVERIFY(p.press(p.find("interstitialClose")));
        }
        QVERIFY(p.runUntil([&] { return p.screenName() == "mainMenu"; }, 1000));
        p.run(300);
        QVERIFY(!p.find("houseInterstitial"));
        QVERIFY(!p.find("labName"));  // the quiz screen is gone
        QQuickItem* again = findIn(p.screen(), "mode_stateName");
        QVERIFY(again && again->isVisible());
        QVERIFY(p.takesPressAt(findIn(again, "mainButton"),
                               again->mapToScene(QPointF(again->width() / 2, again->height() / 2))));
        QVERIFY(p.window()->isExposed());
    }

    // Each row is a whole game opened from its menu button, through the end screen and try
    // again, and back to the menu, which shows the new best. Rows run in order in the one session,
    // so the bests of the rows before must stay as they were.
    void playEveryMapModeToTheEnd_data()
    {
        QTest::addColumn<QString>("modeKey");
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<int>("questions");
        QTest::newRow("capital, easy") << "capitalState" << "capitalState" << 25;
        QTest::newRow("exclusion, easy") << "blastState" << "blastState" << 25;
        QTest::newRow("flag, easy: five flags") << "flagState" << "flagStateSc" << 5;
    }
    void playEveryMapModeToTheEnd()
    {
        QFETCH(QString, modeKey);
        QFETCH(QString, screenName);
        QFETCH(int, questions);
        InterAdHandOver::setDrawSource([] { return 0.1; });  // no interstitial on the way
        Player p{*m_driver, *m_game};
        const QString level = modeKey + QStringLiteral("easy");

        QVERIFY(p.runUntil([&] { return p.screenName() == "mainMenu"; }));
        p.run(300);
        QQuickItem* mode = p.find("mode_" + modeKey);
        QVERIFY(mode);
        // Scrolled into view as a player would, if the list is longer than the screen.
        if (auto* list = p.find(QStringLiteral("modeScroller"))) {
            const qreal most = qMax(0.0, list->property("contentHeight").toReal() - list->height());
            const qreal at = mode->mapToItem(list->childItems().value(0), QPointF(0, 0)).y() - 20;
            list->setProperty("contentY", qBound(0.0, at, most));
        }
        p.run(100);
        QVERIFY(p.press(findIn(mode, "mainButton")));
        p.run(400);
        QVERIFY(p.press(findIn(mode, "easyButton")));
        QVERIFY(p.runUntil([&] { return p.screenName() == screenName; }));
        QVERIFY(p.runUntil([&] { return !p.askedStateIn(screenName).isEmpty() && !p.quiz()->camera()->animating(); }));
        p.run(400);
        QCOMPARE(p.text("allRound"), QString::number(questions));

        for (int i = 1; i <= questions; ++i) {
            const QString asked = p.askedStateIn(screenName);
            QVERIFY2(!asked.isEmpty(), qPrintable(QString::number(i)));
            QVERIFY2(p.tapState(asked), qPrintable(asked));
            QVERIFY2(p.runUntil([&] { return p.text("currRound") == QString::number(i); }, 500), qPrintable(asked));
            if (i < questions)
                p.step();  // the next question is asked at once; one frame shows it
        }
        QCOMPARE(p.text("scoreLabel"), QString("100"));
        QVERIFY(p.runUntil([&] { return p.screenName() == "endLevel"; }, 1500));

        // Stored under its own level; the rows before keep theirs.
        m_bests.insert(level, 100.0);
        const QVariantMap us = Global::instance()->get_setting("player", "scoreDict").toMap().value("us").toMap();
        QCOMPARE(us, m_bests);

        // Try again opens the same game afresh; back leaves it for the menu.
        p.run(300);
        QVERIFY(p.press(p.find("ButtonTryAgain")));
        QVERIFY(p.runUntil([&] { return p.screenName() == screenName; }, 1000));
        QVERIFY(p.runUntil([&] { return !p.askedStateIn(screenName).isEmpty(); }));
        QCOMPARE(p.text("currRound"), QString("0"));
        p.run(300);
        QVERIFY(p.press(p.find("buttonBack")));
        QVERIFY(p.runUntil([&] { return p.screenName() == "mainMenu"; }, 1000));
        p.run(300);
        QQuickItem* card = findIn(p.screen(), "mode_" + modeKey);
        QVERIFY(p.press(findIn(card, "mainButton")));  // its choices show the results
        p.run(400);
        QQuickItem* easy = findIn(card, "easyLabel");
        QVERIFY(easy && easy->property("text").toString().endsWith(" 100%"));
    }

    void cleanupTestCase()
    {
        InterAdHandOver::setDrawSource({});
        m_game.reset();  // shutting the game down must not crash either
        m_driver.reset();
    }

private:
    QVariantMap m_bests;  // what the rows so far have stored
    QTemporaryDir m_home;
    std::unique_ptr<TestDriver> m_driver;
    std::unique_ptr<GameSession> m_game;
};

QTEST_MAIN(TstE2eGame)
#include "tst_e2e_game.moc"
