/*
 * Plays quiz games against QuizCore without a real map and checks the score, deck, hints, stored
 * bests, misses and camera flight. A Game joins a core to a bare screen and to hooks that write
 * down what the core asks for. Time moves only when a test advances the shared driver, so waits
 * can be checked to within a few milliseconds. At the end of a game the core passes its result to
 * the fake navigation, where the tests read it. Settings, clock and navigation outlive a single
 * test, so init() puts the shared state back before each one.
 */
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include "TestDriver.h"
#include "menus/LanguageTable.h"
#include "core/GameScreen.h"
#include "camera/MapCamera.h"
#include "core/Global.h"
#include "core/LevelResult.h"
#include "core/Navigation.h"
#include "core/Progress.h"
#include "quiz/QuizCore.h"
#include "quiz/QuizRules.h"

using fs::QuizCore;

namespace {

// S00 to S49. The number is padded to two digits, so sorting by text gives number order, which the
// practice test relies on when it sorts the asked states.
const QStringList kStates = [] {
    QStringList s;
    for (int i = 0; i < 50; ++i)
        s << QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0'));
    return s;
}();

// Records what the core asks of its screen.
struct FakeHooks : fs::QuizHooks
{
    // Entries stay in call order, and some tests compare the whole list, so a new entry or a
    // changed wording here breaks them. Questions, found states and the greens' colours are kept
    // apart and don't appear in it.
    QStringList log;
    QSet<QString> found;
    QStringList asked;
    fs::MapCamera camera;
    bool zoomVisible = true;

    void showQuestion(const QString& s) override { asked << s; }
    void paintRight(const QString& s, const QColor& g) override
    {
        log << "green " + s;
        greens << g;
    }
    void paintWrong(const QString& s) override { log << "red " + s; }
    void paintHint(const QString& s) override { log << "hint " + s; }
    void showHintFlag(const QString& s) override { log << "pop " + s; }
    void markFound(const QString& s) override { found.insert(s); }
    // Answers from the set that markFound() fills, so the core and wrongState() agree on what has
    // been found.
    bool isFound(const QString& s) const override { return found.contains(s); }
    void clearCirclePointers() override { log << "clear"; }
    // The answer kind is logged as its enum number: the tests expect ptr1 for a right answer and
    // ptr0 for a wrong one, so reordering the enum would break them.
    void circlePointer(const QString& s, fs::Answer k) override { log << QString("ptr%1 %2").arg(int(k)).arg(s); }
    void circlePointerHint(const QString& s, fs::Answer k) override { log << QString("hptr%1 %2").arg(int(k)).arg(s); }
    void playYes() override { log << "yes"; }
    void playNo() override { log << "no"; }
    void setZoomButtonsVisible(bool v) override { zoomVisible = v; }
    void handOver() override { log << "handOver"; }
    // The hook is const but must return a camera the core can move. Casting const away is valid
    // because the hooks inside a Game are not const objects.
    fs::MapCamera* quizCamera() const override { return const_cast<fs::MapCamera*>(&camera); }
    // A fixed deck wins over the level's size: Game(25, 5) reports 5, Game(80) reports 80. The cut
    // to the 50 known states is left to the core.
    int deckSize(int levelDiff) const override { return fixedDeck > 0 ? fixedDeck : levelDiff; }
    // Names the per-state record under "progress". It differs on purpose from the level name
    // "stateNameeasy" set in init(), so a test can tell which of the two the core files its
    // answers under.
    QString modeKey() const override { return "capitalState"; }

    int fixedDeck = 0;
    QList<QColor> greens;
    // Matches whole entries only: "hint S07" does not count "hptr0 S07".
    int count(const QString& entry) const { return int(log.count(entry)); }
};

// Keeps the animation timer running for the whole test. When Qt's animation timer stops and
// restarts the driver, it adds the driver's absolute elapsed time once more, so a wait started
// after an idle spell would fire early.
struct Clock
{
    // The animated value is never read; what matters is that the animation runs. Since driver is
    // declared before keep, it is built first and destroyed last.
    Clock()
    {
        keep.setStartValue(0.0);
        keep.setEndValue(1.0);
        keep.setDuration(1000);
        // -1 repeats without end. With a finite count the animation would stop after some seconds
        // of driven time and the timer could go idle between tests.
        keep.setLoopCount(-1);
        keep.start();
        // A started animation joins the timer only with the next event turn, so this makes the
        // clock run before any test advances it.
        QCoreApplication::processEvents();
    }
    TestDriver driver;
    QVariantAnimation keep;
};
// Points to the test class's member and is set in initTestCase(). A Game binds its driver
// reference through it, so none may be built before that.
Clock* g_clock = nullptr;

// Where the core went at the end, and what it handed on.
struct FakeNavigation : fs::Navigation
{
    void open(fs::Screen screen, const QVariant& handed) override
    {
        opened.append(screen);
        // value() gives a default-built result if something other than a LevelResult is handed
        // over. Each call overwrites the last result, while opened keeps the whole sequence of
        // screens.
        result = handed.value<fs::LevelResult>();
    }
    QQuickItem* host() const override { return nullptr; }
    QList<fs::Screen> opened;
    fs::LevelResult result;
};
FakeNavigation* g_nav = nullptr;

// A quiz core on a bare screen (its waits run on the driven clock).
struct Game
{
    // The level size and the fixed deck are set before the core is built and started, so both
    // steps see the final values. levelDiff is global and stays set after this Game is gone.
    explicit Game(int levelDiff = 25, int fixedDeck = 0)
    {
        fs::Global::instance()->levelDiff = levelDiff;
        hooks.fixedDeck = fixedDeck;
        core = new QuizCore(&screen, &hooks);
        core->start(kStates);
    }
    // Returns the first state, in list order, that is neither asked nor found. Repeated calls give
    // the same state until a right answer changes the question. It returns an empty string when
    // none is left, as on the last question of a deck of 50.
    QString wrongState() const
    {
        for (const QString& s : kStates)
            if (s != core->countryMain && !hooks.found.contains(s))
                return s;
        return {};
    }
    // Reads the asked state at the moment of the call. The core moves on to the next question
    // before checkAnswer() returns, so calls can follow each other without advancing the clock.
    void right() { core->checkAnswer(core->countryMain); }
    void wrong() { core->checkAnswer(wrongState()); }

    fs::GameScreen screen;
    FakeHooks hooks;
    QuizCore* core = nullptr;
    // The same driver for every Game. Its time is not reset between tests, so tests count only the
    // time they add themselves.
    TestDriver& driver = g_clock->driver;
};

// Stored bests as region, then level name, then percentage, for example us / stateNameeasy / 96.
// An unset entry reads as an empty map.
QVariantMap scoreDict()
{
    return fs::Global::instance()->get_setting("player", "scoreDict").toMap();
}

}  // namespace

// Qt Test runs the private slots: initTestCase() once, init() before each test and each of its
// data rows, cleanupTestCase() at the end. A slot ending in _data only fills the table for the
// test of the same name. The members last for the whole run; m_global is declared first, so it is
// built before the clock and the navigation and destroyed after them.
class TstQuizCore : public QObject
{
    Q_OBJECT
    fs::Global m_global;
    Clock m_clock;
    FakeNavigation m_nav;
private slots:
    void initTestCase()
    {
        // The helpers above cannot reach the members of this class, so they get them through these
        // pointers.
        g_clock = &m_clock;
        g_nav = &m_nav;
        fs::Navigation::setInstance(&m_nav);
    }
    // Takes the pointer back while m_nav still exists, so Navigation is not left pointing at a
    // destroyed object.
    void cleanupTestCase() { fs::Navigation::setInstance(nullptr); }

    void init()
    {
        auto* g = fs::Global::instance();
        // With no best stored, any score above zero counts as a new best. A best left by an
        // earlier row would change the outcome of the next.
        g->set_setting("player", "scoreDict", QVariantMap{});
        g->set_setting("settings", "zoomBut", false);
        g->levelName = "stateNameeasy";
        // Assigning empties the record but keeps the object in place, so g_nav and the pointer
        // given to Navigation stay valid.
        m_nav = {};
        // A list left over from a practice test would turn the next Game into a practice round.
        g->practiceDeck.clear();
        g->reset_settings();
    }

    // The rows at exactly one half tell the rounding rules apart: 12.5 and 2.5 must give 13 and 3,
    // where rounding halves to even would give 12 and 2. With no answers the result must be 0,
    // without dividing by zero.
    void roundsHalvesAwayFromZero_data()
    {
        QTest::addColumn<int>("yes");
        QTest::addColumn<int>("all");
        QTest::addColumn<int>("percent");
        QTest::newRow("1/1") << 1 << 1 << 100;
        QTest::newRow("1/2") << 1 << 2 << 50;
        QTest::newRow("1/3") << 1 << 3 << 33;
        QTest::newRow("2/3") << 2 << 3 << 67;
        QTest::newRow("1/8 is 12.5") << 1 << 8 << 13;
        QTest::newRow("1/40 is 2.5, not to even") << 1 << 40 << 3;
        QTest::newRow("0/5") << 0 << 5 << 0;
        QTest::newRow("no answers") << 0 << 0 << 0;
    }
    void roundsHalvesAwayFromZero()
    {
        QFETCH(int, yes);
        QFETCH(int, all);
        QFETCH(int, percent);
        QCOMPARE(fs::quiz::percentage(yes, all), percent);
    }

    // Answers as given in play: "y" right, "n" wrong; the panel after the last one.
    void panelFollowsTheAnswers_data()
    {
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("round");
        QTest::newRow("right") << "y" << "100" << "1";
        QTest::newRow("wrong, right") << "ny" << "50" << "1";
        QTest::newRow("wrong, wrong, right") << "nny" << "33" << "1";
        QTest::newRow("wrong, right, right") << "nyy" << "67" << "2";
        QTest::newRow("one right in eight") << "nnnnnnny" << "13" << "1";
    }
    // The score is right answers out of all answers, while the round counts right answers only.
    // "nyy" is 2 of 3, so the panel shows 67 and round 2.
    void panelFollowsTheAnswers()
    {
        QFETCH(QString, answers);
        Game g;
        QCOMPARE(g.core->currRound(), QString("0"));
        QCOMPARE(g.core->allRound(), QString("25"));
        for (QChar c : answers)
            c == 'y' ? g.right() : g.wrong();
        QTEST(g.core->scoreLabel(), "score");
        QTEST(g.core->currRound(), "round");
    }

    void deckAsksEveryStateOnceAndClamps_data()
    {
        QTest::addColumn<int>("levelDiff");
        QTest::addColumn<int>("questions");
        QTest::newRow("easy") << 25 << 25;
        QTest::newRow("hard") << 50 << 50;
        QTest::newRow("more than there are states") << 80 << 50;
    }
    void deckAsksEveryStateOnceAndClamps()
    {
        QFETCH(int, levelDiff);
        QFETCH(int, questions);
        Game g(levelDiff);
        QCOMPARE(g.core->levDiff, questions);
        QCOMPARE(g.core->levCountryCount, questions);
        QCOMPARE(g.core->allRound(), QString::number(questions));
        // The base list keeps all 50 states whatever the deck size; only the number of questions
        // is limited.
        QCOMPARE(QSet<QString>(g.core->countryArrayBase.begin(), g.core->countryArrayBase.end()),
                 QSet<QString>(kStates.begin(), kStates.end()));
        for (int i = 0; i < questions; ++i)
            g.right();
        // Exactly as many questions as rounds: the last right answer must end the game without
        // asking another. The set size on the next line rules out repeats.
        QCOMPARE(g.hooks.asked.size(), questions);
        QCOMPARE(QSet<QString>(g.hooks.asked.begin(), g.hooks.asked.end()).size(), questions);
        QVERIFY(g.core->endGame);
        QVERIFY(g.hooks.asked != kStates.mid(0, questions));  // shuffled (1 in 50! to fail)
    }

    void rightAnswerRunsItsStepsInOrder()
    {
        Game g;
        // Copied before answering, because countryMain already names the next question once
        // right() returns.
        const QString first = g.core->countryMain;
        g.right();
        QCOMPARE(g.hooks.log, (QStringList{"clear", "ptr1 " + first, "green " + first, "yes"}));
        QVERIFY(g.hooks.found.contains(first));
        // The second question is out without the clock having moved, so it does not wait for any
        // animation.
        QCOMPARE(g.hooks.asked.size(), 2);
        // The green of hue 0.3, saturation 0.56 and value 0.75 to 0.95.
        const QColor c = g.hooks.greens.first();
        // Hue and saturation are compared in whole hundredths, and the value range is widened by
        // 0.001 at each end, because QColor stores its components with limited precision.
        QCOMPARE(qRound(c.hsvHueF() * 100), 30);
        QCOMPARE(qRound(c.hsvSaturationF() * 100), 56);
        QVERIFY(c.valueF() >= 0.749 && c.valueF() <= 0.951);
    }

    void wrongAnswerOnAFoundStateCountsWithoutFlash()
    {
        Game g;
        const QString first = g.core->countryMain;
        g.right();
        g.hooks.log.clear();
        // The state was found one question ago, so it is wrong now. It gets the sound and the
        // pointer but no red flash or pop-up, and it does not count towards the colour hint. It
        // still lowers the score to 1 of 2.
        g.core->checkAnswer(first);
        QCOMPARE(g.hooks.log, (QStringList{"no", "ptr0 " + first}));
        QCOMPARE(g.core->wrongClickNum, 0);
        QCOMPARE(g.core->scoreLabel(), QString("50"));
        // A fresh wrong state flashes and offers its pop-up.
        const QString other = g.wrongState();
        g.core->checkAnswer(other);
        QCOMPARE(g.hooks.log.mid(2), (QStringList{"no", "ptr0 " + other, "red " + other, "pop " + other}));
        QCOMPARE(g.core->wrongClickNum, 1);
    }

    void colourHintWaitsHalfASecond()
    {
        Game g;
        const QString asked = g.core->countryMain;
        // Two wrong answers must not start the wait, however long the clock runs; the third one
        // does.
        g.wrong();
        g.wrong();
        g.driver.advance(1000);
        QCOMPARE(g.hooks.count("hint " + asked), 0);
        g.wrong();
        // 480 ms and then 520 ms in total: the two checks sit 20 ms either side of the half
        // second.
        g.driver.advance(480);
        QCOMPARE(g.hooks.count("hint " + asked), 0);
        g.driver.advance(40);
        QCOMPARE(g.hooks.count("hint " + asked), 1);
        QCOMPARE(g.hooks.count("hptr0 " + asked), 1);
        // Held at 2, so every further wrong answer hints again.
        QCOMPARE(g.core->wrongClickNum, 2);
        // The fourth wrong answer alone brings the second hint. Had the count gone back to 0, it
        // would take three more.
        g.wrong();
        g.driver.advance(520);
        QCOMPARE(g.hooks.count("hint " + asked), 2);
    }

    void rightAnswerWithinTheWaitCancelsTheHint()
    {
        Game g;
        const QString asked = g.core->countryMain;
        g.wrong();
        g.wrong();
        g.wrong();
        g.driver.advance(300);
        g.right();
        // Runs well past the 500 ms at which the hint would have come, so it was cancelled and not
        // merely late.
        g.driver.advance(1000);
        QCOMPARE(g.hooks.count("hint " + asked), 0);
    }

    void rightAnswerResetsTheWrongCount()
    {
        Game g;
        g.wrong();
        g.wrong();
        g.right();
        const QString asked = g.core->countryMain;
        // The third wrong answer of the game but the first for this question. A count carried over
        // from the last question would bring a hint here.
        g.wrong();
        g.driver.advance(1000);
        QCOMPARE(g.core->wrongClickNum, 1);
        QVERIFY(!g.hooks.log.join(',').contains("hint"));
        g.wrong();
        g.wrong();
        g.driver.advance(600);
        QCOMPARE(g.hooks.count("hint " + asked), 1);
    }

    void easyGameEndsAtTheLastRightAnswerAndStoresASecondLater()
    {
        Game g(25);
        QSignalSpy finished(g.core, &QuizCore::finished);
        // Thinking time. With the one-second end wait it makes up the 6000 ms expected below; the
        // 20 ms allowed on top are the overshoot of 980 + 40.
        g.driver.advance(5000);
        g.wrong();
        for (int i = 0; i < 24; ++i)
            g.right();
        QVERIFY(!g.core->endGame);
        QCOMPARE(g.core->currRound(), QString("24"));
        g.right();
        QVERIFY(g.core->endGame);
        QCOMPARE(g.core->currRound(), QString("25"));
        QCOMPARE(g.core->allRound(), QString("25"));
        QCOMPARE(g.hooks.asked.size(), 25);
        // Ignored from now on.
        g.hooks.log.clear();
        g.right();
        g.wrong();
        QVERIFY(g.hooks.log.isEmpty());
        // One wrong and 25 right answers. The two given after the end are not counted, or the
        // score would no longer be 25 of 26.
        QCOMPARE(g.core->countClickAll, 26);

        g.driver.advance(980);
        QCOMPARE(finished.count(), 0);
        g.driver.advance(40);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(g_nav->opened, QList<fs::Screen>{fs::Screen::EndLevel});
        const fs::LevelResult& r = g_nav->result;
        QCOMPARE(r.score, 96);  // 25 of 26
        QVERIFY(r.newBest);
        QVERIFY(r.timeMs >= 6000 && r.timeMs <= 6020);  // includes the last second
        QCOMPARE(r.level, QString("stateNameeasy"));
        QCOMPARE(r.difficulty, 25);
        QCOMPARE(scoreDict().value("us").toMap().value("stateNameeasy").toInt(), 96);
    }

    // Back pressed in the second between the last answer and the end screen, while an advert
    // keeps the screen alive: the way out stays the menu, and the best is not lost.
    void leavingDuringTheEndWaitKeepsTheWayOut()
    {
        Game g(25);
        QSignalSpy finished(g.core, &QuizCore::finished);
        for (int i = 0; i < 25; ++i)
            g.right();
        g.driver.advance(500);
        // Called halfway through the one-second wait. The next 1000 ms run past its end, so a wait
        // still active would emit finished and open the end screen.
        g.core->showInterAd();
        g.driver.advance(1000);
        QCOMPARE(finished.count(), 0);
        QVERIFY(g_nav->opened.isEmpty());  // not the end screen: the hand-over leads to the menu
        QCOMPARE(g.hooks.count("handOver"), 1);
        // The best, 25 of 25, is stored although no end screen opens.
        QCOMPARE(scoreDict().value("us").toMap().value("stateNameeasy").toInt(), 100);
    }

    // Stored best 80 under this level; the other level's best must survive every store.
    void storesOnlyAStrictlyBetterResult_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("submit");
        QTest::newRow("equal") << 80 << 80 << false;
        QTest::newRow("better") << 81 << 81 << true;
        QTest::newRow("worse") << 40 << 80 << false;
    }
    void storesOnlyAStrictlyBetterResult()
    {
        QFETCH(int, result);
        auto* gl = fs::Global::instance();
        gl->set_setting("player", "scoreDict",
                        QVariantMap{{"us", QVariantMap{{"stateNameeasy", 80.0}, {"capitalStatehard", 55.0}}}});
        Game g;
        // Sets the percentage directly instead of playing a game. saveScore() then both updates
        // the stored best and hands the result to the navigation.
        g.core->scorePerc = result;
        g.core->saveScore();
        const QVariantMap us = scoreDict().value("us").toMap();
        QTEST(us.value("stateNameeasy").toInt(), "stored");
        QCOMPARE(us.value("capitalStatehard").toInt(), 55);
        QTEST(g_nav->result.newBest, "submit");
        // The result handed on is the one just reached, even when it is not stored: 40 is shown
        // while the best stays 80.
        QCOMPARE(g_nav->result.score, result);
    }

    void firstResultAtANewLevelIsStoredWhenAboveZero_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("stored");
        QTest::newRow("zero") << 0 << false;
        QTest::newRow("one") << 1 << true;
    }
    // A level without an entry behaves as if its best were 0. A result of 0 is not strictly
    // better, so no entry is made at all; 1 is enough to create one.
    void firstResultAtANewLevelIsStoredWhenAboveZero()
    {
        QFETCH(int, result);
        QFETCH(bool, stored);
        fs::Global::instance()->levelName = "stateNamehard";
        Game g;
        g.core->scorePerc = result;
        g.core->saveScore();
        QCOMPARE(scoreDict().value("us").toMap().contains("stateNamehard"), stored);
        QCOMPARE(g_nav->result.newBest, stored);
    }

    void mergeKeepsWhatThePatchDoesNotName_data()
    {
        QTest::addColumn<QVariantMap>("target");
        QTest::addColumn<QVariantMap>("patch");
        QTest::addColumn<QVariantMap>("merged");
        const QVariantMap a{{"us", QVariantMap{{"x", 1}, {"y", 2}}}};
        QTest::newRow("into an empty map") << QVariantMap{} << a << a;
        QTest::newRow("nested key replaced, sibling kept")
            << a << QVariantMap{{"us", QVariantMap{{"y", 9}}}}
            << QVariantMap{{"us", QVariantMap{{"x", 1}, {"y", 9}}}};
        QTest::newRow("new region beside the old")
            << a << QVariantMap{{"eu", QVariantMap{{"z", 3}}}}
            << QVariantMap{{"us", QVariantMap{{"x", 1}, {"y", 2}}}, {"eu", QVariantMap{{"z", 3}}}};
        QTest::newRow("a non-map value is replaced by a map")
            << QVariantMap{{"us", 5}} << a << a;
        QTest::newRow("a map replaced by a plain value")
            << a << QVariantMap{{"us", 7}} << QVariantMap{{"us", 7}};
    }
    // Maps found on both sides are merged key by key; in any other case the patch's value replaces
    // the old one. So y goes from 2 to 9 while x stays 1, but a plain 7 replaces the whole "us"
    // map.
    void mergeKeepsWhatThePatchDoesNotName()
    {
        QFETCH(QVariantMap, target);
        QFETCH(QVariantMap, patch);
        QVariantMap& out = QuizCore::merge_dictionary(target, patch);
        // Compares addresses: the merge works in place and returns the target itself, not a copy.
        // QFETCH made local copies, so the table rows stay untouched.
        QCOMPARE(&out, &target);
        QTEST(target, "merged");
    }

    // A 200 x 60 pop-up in a map area below a top row ending at y 100.
    void hintPopUpKeepsToTheFreeMapArea_data()
    {
        QTest::addColumn<QPointF>("spot");
        QTest::addColumn<QRectF>("free");
        QTest::addColumn<QList<QRectF>>("keepClear");
        QTest::addColumn<QList<QRectF>>("avoid");
        QTest::addColumn<QPointF>("at");
        const QRectF area(0, 100, 1000, 800);
        const QRectF bar(900, 100, 100, 400);
        const QRectF strip(600, 150, 300, 80);
        // The pop-up is centred on the spot, 500 - 100 = 400, and its lower edge stays 24 above
        // it: 500 - 24 - 60 = 416.
        QTest::newRow("open map: centred above") << QPointF(500, 500) << area << QList<QRectF>{} << QList<QRectF>{} << QPointF(400, 416);
        // Above would start at 130 - 84 = 46, over the area's top at 100, so it goes 24 below the
        // spot instead: 154.
        QTest::newRow("under the top row: below") << QPointF(500, 130) << area << QList<QRectF>{} << QList<QRectF>{} << QPointF(400, 154);
        QTest::newRow("at the left edge") << QPointF(20, 500) << area << QList<QRectF>{} << QList<QRectF>{} << QPointF(0, 416);
        // Centred it would span 780 to 980 and cover the bar that starts at 900. It moves left to
        // end at 896, 4 short of the bar, and keeps its height above the spot.
        QTest::newRow("beside the bar: left of it") << QPointF(880, 300) << area << QList<QRectF>{bar} << QList<QRectF>{} << QPointF(696, 216);
        QTest::newRow("under an open strip: below the spot")
            << QPointF(700, 240) << area << QList<QRectF>{bar, strip} << QList<QRectF>{} << QPointF(600, 264);
        // A state's box around the spot stays seen: above it, or beside it when the top row is near.
        const QRectF state(440, 460, 120, 100);
        // The gap is now measured from the state's box and not from the spot: 460 - 84 = 376.
        QTest::newRow("a state round the spot: above the state")
            << QPointF(500, 500) << area << QList<QRectF>{} << QList<QRectF>{state} << QPointF(400, 376);
        QTest::newRow("a state under the top row: below the state")
            << QPointF(500, 160) << area << QList<QRectF>{} << QList<QRectF>{QRectF(440, 120, 120, 100)} << QPointF(400, 244);
        // Above the first box it would lie at 376 to 436, inside the second box (300 to 460).
        // Below the first box, at 560 + 24 = 584, it is clear of both.
        QTest::newRow("a second state above: below both")
            << QPointF(500, 500) << area << QList<QRectF>{} << QList<QRectF>{state, QRectF(380, 300, 240, 160)}
            << QPointF(400, 584);
        // No room off both: off the bar first.
        QTest::newRow("the bar before the state")
            << QPointF(150, 250) << QRectF(0, 100, 500, 300) << QList<QRectF>{QRectF(300, 100, 200, 300)}
            << QList<QRectF>{QRectF(0, 100, 300, 300)} << QPointF(50, 166);
        QTest::newRow("no room at all: top-left") << QPointF(50, 20) << QRectF(0, 0, 100, 50) << QList<QRectF>{} << QList<QRectF>{} << QPointF(0, 0);
    }
    void hintPopUpKeepsToTheFreeMapArea()
    {
        QFETCH(QPointF, spot);
        QFETCH(QRectF, free);
        QFETCH(QList<QRectF>, keepClear);
        QFETCH(QList<QRectF>, avoid);
        const QRectF r = fs::quiz::placeHint(spot, {200, 60}, free, keepClear, fs::quiz::kHintGap, avoid);
        QTEST(r.topLeft(), "at");
        // The pop-up is only moved, never shrunk, even where the free area is smaller than it is.
        QCOMPARE(r.size(), QSizeF(200, 60));
    }

    void cameraFlightIsOneSecondCubicInOut()
    {
        Game g;
        g.hooks.camera.setPosition({0, 0});
        g.core->setCamPositionMove({1000, 400});
        QCoreApplication::processEvents();  // a started animation joins the timer with the next event turn
        g.driver.advance(250, 250);
        // 4 x 0.25^3 = 0.0625 of the way to 1000 is 62.5, which rounds to 63. Half time gives
        // exactly half the way, 500.
        QCOMPARE(qRound(g.hooks.camera.position().x()), 63);  // 4 t^3 at t = 0.25
        g.driver.advance(250, 250);
        QCOMPARE(qRound(g.hooks.camera.position().x()), 500);
        // A new flight starts where the camera is and drops the old one.
        g.core->setCamPositionMove({0, 0});
        // Longer than a whole flight. If the first flight were still running, it would pull the
        // camera on towards (1000, 400).
        g.driver.advance(1100);
        QCOMPARE(g.hooks.camera.position(), QPointF(0, 0));
        QVERIFY(!g.core->flightRunning());
    }

    // Wrong answers before the right one, per question in the order asked. "found" rows answer
    // wrong with a state already found (no flash, but still a miss).
    void levelRecordsTheMissesOfEachAskedState_data()
    {
        QTest::addColumn<QList<int>>("wrongs");
        QTest::addColumn<bool>("onFound");
        QTest::newRow("no misses") << QList<int>{0, 0, 0, 0, 0} << false;
        QTest::newRow("one state, twice") << QList<int>{0, 0, 2, 0, 0} << false;
        QTest::newRow("first and last") << QList<int>{1, 0, 0, 0, 5} << false;
        QTest::newRow("every state") << QList<int>{1, 2, 3, 1, 4} << false;
        QTest::newRow("taps on found states") << QList<int>{0, 2, 0, 1, 0} << true;
    }
    void levelRecordsTheMissesOfEachAskedState()
    {
        QFETCH(QList<int>, wrongs);
        QFETCH(bool, onFound);
        Game g(int(wrongs.size()));
        for (int n : wrongs) {
            // Before the first right answer there is no found state to tap, and an empty set has
            // no first element to read, so wrong() steps in. A found state is never the one being
            // asked, because no state is asked twice.
            for (int i = 0; i < n; ++i)
                onFound && !g.hooks.found.isEmpty() ? g.core->checkAnswer(*g.hooks.found.begin()) : g.wrong();
            g.right();
        }
        g.wrong();  // after the end: ignored
        // Passes the one-second end wait, after which the result reaches the navigation.
        g.driver.advance(1100);

        auto* gl = fs::Global::instance();
        fs::MissedStates expected;
        // Misses are expected in the order asked, leaving out states without any: {0, 0, 2, 0, 0}
        // gives one entry, the third state asked with 2.
        for (int i = 0; i < wrongs.size(); ++i)
            if (wrongs[i] > 0)
                expected.append({g.hooks.asked[i], wrongs[i]});
        QCOMPARE(g_nav->result.misses, expected);
        QVERIFY(!g_nav->result.practice);
        // Every answer also went into the mode's per-state record, against the state asked.
        const QVariantMap record = gl->get_setting("progress", "capitalState").toMap();
        // Unlike the misses, the record also holds states answered without a mistake. The exact
        // size requires that it was empty when the game began.
        QCOMPARE(record.size(), wrongs.size());
        for (int i = 0; i < wrongs.size(); ++i)
            QCOMPARE(fs::progress::tallyOf(record, g.hooks.asked[i]), (fs::progress::Tally{1, wrongs[i]}));
        // Nothing may land under the level name's mode: the record follows modeKey().
        QVERIFY(gl->get_setting("progress", "stateName").toMap().isEmpty());
    }

    // The best stored for the level is 40; every round below is answered without a miss (100).
    void practiceRoundAsksTheListedStatesAndStoresNoBest_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<int>("fixedDeck");
        QTest::addColumn<QStringList>("deck");  // empty: a normal level of 25
        QTest::newRow("one state") << QStringList{"S07"} << 0 << QStringList{"S07"};
        QTest::newRow("three") << QStringList{"S40", "S02", "S19"} << 0 << QStringList{"S02", "S19", "S40"};
        QTest::newRow("a mode of five fixed questions") << QStringList{"S01", "S02"} << 5 << QStringList{"S01", "S02"};
        QTest::newRow("repeats and unknown names dropped") << QStringList{"S03", "Atlantis", "S03"} << 0 << QStringList{"S03"};
        QTest::newRow("no known state: a normal level") << QStringList{"Atlantis"} << 0 << QStringList{};
    }
    // A practice list goes ahead of both the level size and a fixed deck: two listed states give
    // two questions although the mode has five. Repeats and unknown names are dropped, and if
    // nothing remains the game is a normal level.
    void practiceRoundAsksTheListedStatesAndStoresNoBest()
    {
        QFETCH(QStringList, list);
        QFETCH(int, fixedDeck);
        QFETCH(QStringList, deck);
        auto* gl = fs::Global::instance();
        const QVariantMap scores{{"us", QVariantMap{{"stateNameeasy", 40.0}, {"sixStatehard", 70.0}}}};
        gl->set_setting("player", "scoreDict", scores);
        // Set before the Game is built, because the deck is chosen while the core starts.
        gl->practiceDeck = list;
        Game g(25, fixedDeck);
        const bool practice = !deck.isEmpty();
        QCOMPARE(g.core->practice, practice);
        QCOMPARE(g.core->levCountryCount, practice ? deck.size() : 25);
        QCOMPARE(g.core->countryArrayBase.size(), 50);  // the modes still draw wrong choices from all
        while (!g.core->endGame)
            g.right();
        g.driver.advance(1100);

        if (practice) {
            QStringList asked = g.hooks.asked;
            // The questions come in shuffled order, so they are sorted to match the deck column,
            // which is listed in sorted order.
            asked.sort();
            QCOMPARE(asked, deck);
        }
        QCOMPARE(g_nav->result.practice, practice);
        QCOMPARE(g_nav->result.newBest, !practice);
        QCOMPARE(g_nav->result.score, 100);
        const QVariantMap stored = gl->get_setting("player", "scoreDict").toMap();
        // A score of 100 beats the stored 40, so only the practice rule can keep the 40 in place.
        // The other level's 70 must survive in both cases.
        QCOMPARE(stored.value("us").toMap().value("stateNameeasy").toInt(), practice ? 40 : 100);
        QCOMPARE(stored.value("us").toMap().value("sixStatehard").toInt(), 70);
    }

    void everyQuizTextIsTranslated_data()
    {
        QTest::addColumn<QString>("code");
        // Rows come from the language table itself, so a language added there is tested without a
        // change here.
        for (const auto& l : fs::menus::kLanguages)
            QTest::newRow(l.code) << QString::fromLatin1(l.code);
    }
    void everyQuizTextIsTranslated()
    {
        QFETCH(QString, code);
        // Asked directly and not installed in the application, so no other translator can fill in
        // for a missing text. translate() returns an empty string for a key it does not hold.
        QTranslator t;
        QVERIFY(t.load(":/i18n/ui_quiz_" + code + ".qm"));
        for (const char* key : {"right answers", "progress", "collected flags"})
            QVERIFY2(!t.translate("ui", key).isEmpty(), key);
    }

    // The setting is applied as a Game is set up, so each value needs its own Game. zoomVisible
    // starts as true, so it is the hidden case that shows the core calling the hook.
    void zoomButtonsFollowTheSetting()
    {
        fs::Global::instance()->set_setting("settings", "zoomBut", true);
        Game shown;
        QVERIFY(shown.hooks.zoomVisible);
        fs::Global::instance()->set_setting("settings", "zoomBut", false);
        Game hidden;
        QVERIFY(!hidden.hooks.zoomVisible);
    }
};

// Creates the application object before the test class, whose clock member already processes
// events in its constructor. The moc file is included below because the Q_OBJECT class is defined
// in this source file.
QTEST_MAIN(TstQuizCore)
#include "tst_quizcore.moc"
