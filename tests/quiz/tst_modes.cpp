// The capital, exclusion and flag quizzes, played through the real camera and colour-ID picking.
#include <QImageReader>
#include <QTest>
#include <QTranslator>

#include "MapPoints.h"
#include "QuickFixture.h"
#include "menus/LanguageTable.h"
#include "ads/InterAdHandOver.h"
#include "camera/MapCamera.h"
#include "map/MapMarkers.h"
#include "map/StateMapItem.h"
#include "quiz/CapitalScreen.h"
#include "quiz/CollectedFlag.h"
#include "quiz/ExclusionMap.h"
#include "quiz/ExclusionScreen.h"
#include "quiz/FlagBar.h"
#include "quiz/FlagScreen.h"
#include "quiz/FlagShow.h"
#include "quiz/ModeRules.h"
#include "quiz/QuizCore.h"
#include "quiz/QuizRules.h"

using namespace fs;
namespace ex = fs::quiz::exclusion;

namespace {

// Delivers the pending deleteLater() requests of all objects at once (a null receiver means any
// object). Without it an item already given up could still be alive when a QPointer or a list of
// tagged items is checked.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Bundles the fixture with the quiz screen opened in it and gives the tests their moves (ask, tap,
// run) and readings (text, tint, tagged). A test that plays a game builds its own Mode, so no
// deck, score or found state passes from one to the next.
struct Mode
{
    // The level's globals and the hint setting are written before the screen is opened, so they
    // are in place while it is being built.
    explicit Mode(const QString& screenName, const QString& level, int levelDiff = 25, bool showHint = false,
                  QSize size = {450, 800})
        : f(size)
    {
        f.global.levelDiff = levelDiff;
        f.global.levelName = level;
        f.global.set_setting("settings", "showHint", showHint);
        // The cast gives null when the opened screen is not a quiz. The whole-game test opens
        // "mainMenu" this way and sets screen itself once a quiz is showing; until then core(),
        // tap() and the other helpers that go through screen must not be called.
        screen = qobject_cast<QuizScreen*>(f.open(screenName));
        QCoreApplication::processEvents();
    }
    QuizCore* core() const { return screen->core(); }

    // Asks `state` next, as if the deck had drawn it.
    void ask(const QString& state)
    {
        // Taking the state out before putting it in front keeps it from standing in the deck
        // twice: asking A with B, A, C left gives A, B, C.
        core()->countryArrayShuffle.removeAll(state);
        core()->countryArrayShuffle.prepend(state);
        core()->createCard();
    }
    QPointF inside(const QString& state) const { return pointInside(screen, state); }
    // A real click where the map point is seen, with the point brought to the view's middle.
    void tap(const QString& state)
    {
        // The point is in map coordinates. The camera has to move first, because mapToScreen
        // depends on where it stands; mapToItem with null then turns the map item's coordinates
        // into the scene's, which the click uses. The camera stays at that point afterwards, so a
        // tap also changes the view for whatever the test looks at next.
        const QPointF m = inside(state);
        screen->camera()->setPosition(m);
        const QPointF s = screen->map()->mapToItem(nullptr, screen->map()->mapToScreen(m));
        QTest::mouseClick(&f.window, Qt::LeftButton, {}, s.toPoint());
        QCoreApplication::processEvents();
    }
    QString someWrong() const
    {
        // Takes the first fitting state in table order, so repeated calls name the same state
        // until it is asked or found. States with per of 12 or less are passed over, and the
        // result is empty when nothing fits.
        for (const StateRecord& r : screen->states().txtJson())
            if (r.name != core()->countryMain && !screen->isFound(r.name) && r.per > 12)
                return r.name;
        return {};
    }
    QString text(const char* name) const { return screen->findChild<QQuickItem*>(name)->property("text").toString(); }
    QColor tint(const QString& state) const { return screen->polygon(state)->tint(); }
    QList<QObject*> tagged(const char* tag) const { return screen->tagged(tag); }
    void run(int ms) { f.runFor(ms); }
    void shot(const char* what)
    {
        // Saves a frame only when FS_SHOT_DIR is set. A 450 by 800 window with
        // "blastState_portrait" gives modes_450x800_blastState_portrait.png.
        const QString dir = qEnvironmentVariable("FS_SHOT_DIR");
        if (!dir.isEmpty())
            f.frame().save(QString("%1/modes_%2x%3_%4.png").arg(dir).arg(f.window.width()).arg(f.window.height()).arg(what));
    }

    QuickFixture f;
    // Not owned here: it points at the screen the fixture has open, and must be set again when the
    // switcher goes on to another quiz.
    QuizScreen* screen = nullptr;
};

// Drops the alpha and rebuilds the colour from 8-bit channels. QColor's comparison takes in alpha
// and works on finer channels, so two tints of the same visible colour could otherwise differ.
QColor rgb(const QColor& c)
{
    return QColor(c.red(), c.green(), c.blue());
}

}  // namespace

class TstModes : public QObject
{
    Q_OBJECT
private slots:
    // --- capital ------------------------------------------------------------------------------

    void capitalIsAnsweredOnlyByItsState()
    {
        Mode m("capitalState", "capitalStateeasy");
        m.ask("Alabama");
        QCOMPARE(m.text("labName"), QString("Montgomery"));
        // Wrong taps add nothing to countClickYes but do count as clicks, so the right tap that
        // follows is one of four and the score shows 25.
        for (const QString& wrong : {"Georgia", "Mississippi", "Texas"})
            m.tap(wrong);
        QCOMPARE(m.core()->countClickYes, 0);
        QCOMPARE(m.tagged("capitalIcon").size(), 0);
        m.tap("Alabama");
        QCOMPARE(m.core()->countClickYes, 1);
        QCOMPARE(m.text("scoreLabel"), QString("25"));
    }

    void onlyTheLastFoundCapitalIsMarkedAndItStays()
    {
        // Hints are switched on here, so the wrong tap further down is made with pop-ups allowed.
        Mode m("capitalState", "capitalStateeasy", 25, true);
        m.ask("Alabama");
        m.tap("Alabama");
        m.ask("Texas");
        m.tap("Texas");
        m.run(300);
        flushDeletes();
        // Flushes again at each call, so that an icon merely waiting for deletion is not counted.
        auto icons = [&] {
            flushDeletes();
            return m.tagged("capitalIcon");
        };
        const StateRecord* tx = m.screen->record("Texas");
        QCOMPARE(icons().size(), 1);
        auto* icon = qobject_cast<CapitalIcon*>(icons().first());
        // The table's capPy is used without its sign, because y grows downwards on the map.
        QCOMPARE(icon->position(), QPointF(tx->capPx, std::abs(tx->capPy)));
        QCOMPARE(icon->scale(), CapitalIcon::kFinalScale);
        // Wrong answers, both styles and an open collected flag leave it.
        m.tap(m.someWrong());
        m.screen->customColorMap();
        m.screen->colorMap256();
        // The flags stand in the order the states were found: the first is Alabama's, the last
        // Texas's. Opening Alabama's must not take the mark away from Austin.
        m.screen->sideBar()->flags().first()->checkBut();
        m.run(400);
        // Compares pointers, so an icon removed and made anew at the same place would fail too.
        QCOMPARE(icons(), QList<QObject*>{icon});
        // The collected flag shows the state and its capital.
        CollectedFlagItem* flag = m.screen->sideBar()->flags().last();
        QCOMPARE(flag->countryName(), QString("Texas"));
        QCOMPARE(flag->capName(), QString("Austin"));
    }

    void lastCapitalStaysThroughTheWaitBeforeTheEnd()
    {
        Mode m("capitalState", "capitalStatehard", 50);
        // Cuts the game down to one question: the deck holds Ohio alone, and the round limit is
        // set to the current round before the card is made, so one right tap sets endGame.
        m.core()->countryArrayShuffle = {"Ohio"};
        m.core()->levCountryCount = m.core()->currentRound;  // Ohio is the last question
        m.core()->createCard();
        m.tap("Ohio");
        QVERIFY(m.core()->endGame);
        // Brackets the wait before the end screen: at 960 ms the quiz is still up, and 60 ms
        // later, at 1020 ms, the end screen has replaced it. Changing that wait means changing
        // both numbers, and the 1020 ms in the whole-game test.
        m.f.driver.advance(960);
        // An icon scheduled for deletion on the last answer would still be found without this
        // flush.
        flushDeletes();
        QCOMPARE(m.f.switcher->currentName(), QString("capitalState"));
        QCOMPARE(m.tagged("capitalIcon").size(), 1);
        QVERIFY(m.screen->map()->mapLayer("capital")->childItems().contains(qobject_cast<QQuickItem*>(m.tagged("capitalIcon").first())));
        m.f.driver.advance(60);
        QCOMPARE(m.f.switcher->currentName(), QString("endLevel"));
    }

    // --- exclusion ----------------------------------------------------------------------------

    void statesSlideInOverSilhouettesInTheirOwnTime()
    {
        Mode m("blastState", "blastStateeasy");
        auto* ex = qobject_cast<ExclusionScreen*>(m.screen)->exclusion();
        PolygonLayer* plane = m.screen->map()->mapPlane();
        PolygonLayer* back = m.screen->map()->backMapLayer();
        const QColor silhouette = ex::silhouetteColor(m.screen->styleSettings().colors()[1]);
        QCOMPARE(back->bases().size(), 50);
        // The silhouettes lie at their final place from the start; only the bases of the map plane
        // above them slide.
        for (StateBase* s : back->bases()) {
            QCOMPARE(s->position(), QPointF(0, 0));
            QCOMPARE(rgb(s->polygons().first()->tint()), rgb(silhouette));
        }
        // Each state has its own slide time between kSlideMinMs and kSlideMaxMs, so the longest
        // one found here decides when the whole map must be at rest.
        int longest = 0;
        for (StateBase* b : plane->bases()) {
            QCOMPARE(b->x(), ex::kSlideOffset);
            QCOMPARE(b->opacity(), 0.0);
            const int r = ex->slideMs(b->objectName());
            QVERIFY(r >= ex::kSlideMinMs && r <= ex::kSlideMaxMs);
            longest = qMax(longest, r);
        }
        m.f.driver.advance(ex::kSlideDelayMs - 20);
        QCOMPARE(plane->bases().first()->x(), ex::kSlideOffset);  // nothing moves before the delay
        // Each base is home when its own time is up, and not before; the fade is done earlier.
        m.f.driver.advance(20 + ex::kSlideMinMs - 16);
        const QList<StateBase*> bases = plane->bases();
        QVERIFY(std::all_of(bases.cbegin(), bases.cend(), [](StateBase* b) { return b->x() > 0; }));
        // Brings the clock to the delay plus the longest time plus 16 ms: the minimum cancels out,
        // and 32 less the earlier 16 leaves 16 ms of margin for the slowest state.
        m.f.driver.advance(longest - ex::kSlideMinMs + 32);
        for (StateBase* b : plane->bases()) {
            QCOMPARE(b->x(), 0.0);
            QCOMPARE(b->opacity(), 1.0);
        }
    }

    void tapsDuringTheSlideInLandOnTheFinalPlaces()
    {
        Mode m("blastState", "blastStateeasy");
        m.f.driver.advance(100);
        const QString named = m.core()->countryMain;
        QVERIFY(m.screen->stateBase(named)->x() > 400);  // still far off its place
        // tap() aims at the state's place on the map, not at where its sliding base is drawn, so a
        // right answer shows that picking does not follow the slide.
        m.tap(named);
        QCOMPARE(m.core()->countClickYes, 1);
        QVERIFY(m.screen->isFound(named));
    }

    void quickRightAnswersEachGetTheirOwnCopy()
    {
        Mode m("blastState", "blastStateeasy");
        m.run(1600);
        auto* ex = qobject_cast<ExclusionScreen*>(m.screen)->exclusion();
        PolygonLayer* plane = m.screen->map()->mapPlane();
        const QString a = m.core()->countryMain;
        // Read before the tap, because a found state turns to the excluded colour while its copy
        // must keep the old one.
        const QColor aColour = m.tint(a);
        m.tap(a);
        // A QPointer turns null when the copy is deleted, which is how the end of its slide is
        // seen below.
        QPointer<StateBase> copyA = ex->slidingCopies().value(0);
        QVERIFY(copyA);
        QCOMPARE(plane->bases().last(), copyA.data());  // drawn above every state
        QCOMPARE(rgb(copyA->polygons().first()->tint()), rgb(aColour));
        // The second answer comes while the first copy is still under way, so two copies must run
        // side by side, each on its own clock.
        m.run(150);
        const QString b = m.core()->countryMain;
        m.tap(b);
        QCOMPARE(ex->slidingCopies().size(), 2);
        QPointer<StateBase> copyB = ex->slidingCopies().value(1);
        const double ax = copyA->x(), bx = copyB->x();
        QVERIFY(ax > 50 && ax < ex::kCopyShift && copyA->opacity() < 0.8);
        m.run(100);
        QVERIFY(copyA->x() > ax && copyB->x() > bx);
        // The first copy is now 330 ms old and must be gone, while the second, at 180 ms, must
        // still be visible. Another 150 ms brings the second to 330 ms as well.
        m.run(80);
        flushDeletes();
        QVERIFY(!copyA);
        QVERIFY(copyB && copyB->opacity() > 0);
        m.run(150);
        flushDeletes();
        QVERIFY(!copyB);
        // Back to the fifty states: neither copy is left behind in the plane.
        QCOMPARE(plane->bases().size(), 50);
        // Found states are dark; no flag flies; the camera stayed where the taps put it.
        for (const QString& s : {a, b}) {
            QCOMPARE(m.tint(s), ex::excludedColor());
            QVERIFY(m.screen->hasTag(m.screen->polygon(s), "CorrectAnswer"));
        }
        QVERIFY(m.screen->tagged("flagDetail").isEmpty());
        QVERIFY(!m.core()->flightRunning());
    }

    void restylesKeepFoundStatesDark()
    {
        Mode m("blastState", "blastStateeasy");
        m.run(1600);
        const QString a = m.core()->countryMain;
        m.tap(a);
        m.run(400);
        PolygonLayer* back = m.screen->map()->backMapLayer();
        // Kept from before the restyle, to compare with after colorMap256().
        const QColor silhouette = back->bases().first()->polygons().first()->tint();
        StyleSettings s = StyleSettings::defaults();
        s.mapStyle = {"#112233", "#445566", "#778899", "#aabbcc", "#ddeeff"};
        m.screen->setStyleSettings(s);
        // Many colours: silhouettes are not state bases and keep their dark colour.
        m.screen->colorMap256();
        QCOMPARE(m.tint(a), ex::excludedColor());
        QCOMPARE(back->bases().first()->polygons().first()->tint(), silhouette);
        // Flat: silhouettes are tagged "states" like any state polygon, and take the fill.
        m.screen->customColorMap();
        QCOMPARE(m.tint(a), ex::excludedColor());
        // The flat style fills with the first colour of mapStyle, for silhouettes and for states
        // not found yet; the found state keeps its dark colour.
        for (StateBase* b : back->bases())
            QCOMPARE(b->polygons().first()->tint(), QColor("#112233"));
        QCOMPARE(m.tint(m.someWrong()), QColor("#112233"));
    }

    void tapOnAnExcludedStateIsWrongWithoutBlinkPopUpOrCount()
    {
        Mode m("blastState", "blastStateeasy", 25, true);
        m.run(1600);
        const QString a = m.core()->countryMain;
        m.tap(a);
        // Lets the sliding copy of the right answer finish first, so that it has no part in what
        // the next tap shows.
        m.run(400);
        auto* hints = m.screen->findChild<QQuickItem*>("hints");
        m.tap(a);
        // The tap on the excluded state does count as a click: one right out of two gives 50. Only
        // wrongClickNum, the blink and the pop-up are left out.
        QCOMPARE(m.core()->countClickAll, 2);
        QCOMPARE(m.text("scoreLabel"), QString("50"));
        QCOMPARE(m.core()->wrongClickNum, 0);
        QCOMPARE(m.screen->polygon(a)->currentAnimation(), QString());
        QCOMPARE(m.tint(a), ex::excludedColor());
        QCOMPARE(hints->childItems().size(), 0);
        // A state still on the map does blink and pops up.
        m.tap(m.someWrong());
        QCOMPARE(m.core()->wrongClickNum, 1);
        QCOMPARE(hints->childItems().size(), 1);
    }

    // --- flag ---------------------------------------------------------------------------------

    void flagGamesHaveFiveQuestionsAtBothLevels_data()
    {
        QTest::addColumn<int>("levelDiff");
        QTest::addColumn<QString>("level");
        QTest::newRow("easy") << 25 << "flagStateeasy";
        QTest::newRow("hard") << 50 << "flagStatehard";
    }
    void flagGamesHaveFiveQuestionsAtBothLevels()
    {
        QFETCH(int, levelDiff);
        QFETCH(QString, level);
        Mode m("flagStateSc", level, levelDiff);
        QCOMPARE(m.text("currRound"), QString("0"));
        QCOMPARE(m.text("allRound"), QString("5"));
        // The flag is the whole question here, so the label that holds the capital in the capital
        // quiz stays empty.
        QCOMPARE(m.screen->findChild<QQuickItem*>("labName")->property("text").toString(), QString());
        for (int i = 0; i < 5; ++i) {
            // Gives the flag of the new question time to take the old one's place before it is
            // compared.
            m.run(50);
            FlagShowItem* shown = qobject_cast<FlagScreen*>(m.screen)->shownFlag();
            QCOMPARE(shown->state(), m.core()->countryMain);
            m.tap(m.core()->countryMain);
        }
        QCOMPARE(m.text("currRound"), QString("5"));
        QVERIFY(m.core()->endGame);
    }

    void shownFlagChangesOnlyOnARightAnswerAndKeepsItsProportions()
    {
        Mode m("flagStateSc", "flagStateeasy");
        auto* quiz = qobject_cast<FlagScreen*>(m.screen);
        // Flags of different shapes one after the other: Hawaii (2:1), Rhode Island (about 1.09:1), Ohio.
        const QStringList states{"Hawaii", "Rhode Island", "Ohio"};
        for (const QString& s : states) {
            m.ask(s);
            m.run(600);
            // Watches the item itself: it must outlive a wrong tap and be deleted after the right
            // one.
            QPointer<FlagShowItem> shown = quiz->shownFlag();
            QCOMPARE(m.tagged("flagShow").size(), 1);
            QQuickItem* pic = shown->picture();
            // The expected shape comes from the picture file's own size, so a stretched flag
            // fails: for a 2:1 file the shown ratio must lie between 1.98 and 2.02.
            const QSize img = QImageReader(quiz::flagmode::flagPicture(m.screen->record(s)->postal)).size();
            QVERIFY2(qAbs(pic->width() / pic->height() - double(img.width()) / img.height()) < 0.02,
                     qPrintable(s));
            const QRectF seen = shown->mapRectFromItem(pic, pic->boundingRect());  // the entrance is over
            // The shadow starts at the picture's top left corner and is 3.2 times as wide and 4.01
            // times as high: a picture of 100 by 50 has a shadow of 320 by 200.5.
            QCOMPARE(shown->shadowRect(), QRectF(seen.topLeft(), QSizeF(seen.width() * 3.2, seen.height() * 4.01)));
            auto* shadow = shown->findChild<QQuickItem*>("flagShadow");
            QCOMPARE(shadow->opacity(), 1.0);
            // A wrong tap leaves the flag.
            m.tap(m.someWrong());
            m.run(50);
            QCOMPARE(quiz->shownFlag(), shown.data());
            m.tap(s);
            m.run(50);
            QVERIFY(!shown);
        }
        // A new layout (the anchor of a wider screen) takes the shadow along.
        m.run(600);
        // After Ohio the deck chooses the state, so the checks below compare the flag with itself
        // before and after the resize and rely on no particular shape.
        FlagShowItem* shown = quiz->shownFlag();
        const qreal before = shown->pictureRect().width();
        m.screen->flagAnchor()->setSize(QSizeF(260, 156));
        m.run(100);
        QVERIFY(shown->pictureRect().width() > before);
        QCOMPARE(shown->shadowRect(), quiz::flagmode::shadowRect(shown->pictureRect()));
        QCOMPARE(shown->pictureRect(), shown->mapRectFromItem(shown->picture(), shown->picture()->boundingRect()));
    }

    void flagBarDoesNotFollowTheFlyingFlags()
    {
        Mode m("flagStateSc", "flagStateeasy", 25, false, {640, 360});
        FlagBarItem* bar = m.screen->sideBar();
        auto* flick = m.screen->findChild<QQuickItem*>("flagBarFlick");
        for (int i = 0; i < 5; ++i) {
            m.tap(m.core()->countryMain);
            // After the fifth answer the game is over and the end screen follows about a second
            // later, so this last wait has to stay below that for the bar to be still on show.
            m.run(i == 4 ? 200 : 700);
        }
        QCOMPARE(bar->count(), 5);
        QVERIFY(bar->scrollMax() > 0);  // the room holds fewer than five slots here
        // The bar could scroll, as scrollMax shows, yet it must still stand at its top after five
        // flags have flown in.
        QCOMPARE(flick->property("contentY").toReal(), 0.0);
    }

    // A game in progress at a phone and a desktop size: the question (a capital, a flag) is shown
    // whole, inside the content and clear of the buttons of the top row. With FS_SHOT_DIR set the
    // frames are saved for a look.
    void gamesInProgressShowTheirQuestionWhole_data()
    {
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QSize>("size");
        for (const char* s : {"capitalState", "blastState", "flagStateSc"}) {
            QTest::newRow(qPrintable(QString("%1 portrait").arg(s))) << QString(s) << QSize(450, 800);
            QTest::newRow(qPrintable(QString("%1 landscape").arg(s))) << QString(s) << QSize(1920, 1080);
        }
    }
    void gamesInProgressShowTheirQuestionWhole()
    {
        QFETCH(QString, screenName);
        QFETCH(QSize, size);
        Mode m(screenName, screenName + "easy", 25, false, size);
        const QString tag = QString("%1_%2").arg(screenName, size.width() > size.height() ? "landscape" : "portrait");
        QQuickItem* content = m.screen->overlay();
        const QList<QQuickItem*> row{m.screen->findChild<QQuickItem*>("timePanel"),
                                     m.screen->findChild<QQuickItem*>("buttonBack")};
        // Compares in the overlay's coordinates, whatever the items' parents are. A failing
        // QVERIFY2 returns from the lambda alone: the test is marked as failed, but its body runs
        // on.
        auto clearOfTheRow = [&](QQuickItem* item) {
            const QRectF r = content->mapRectFromItem(item, item->boundingRect());
            QVERIFY2(content->boundingRect().contains(r), qPrintable(tag));
            for (QQuickItem* b : row)
                QVERIFY2(!r.intersects(content->mapRectFromItem(b, b->boundingRect())), qPrintable(tag));
        };
        if (screenName == "blastState") {
            m.run(800);  // mid slide-in
            m.shot(qPrintable(tag + "_slidein"));
            m.run(800);
            for (int i = 0; i < 6; ++i) {
                m.tap(m.core()->countryMain);
                m.run(100);
            }
            m.screen->camera()->setPosition(QPointF(1539, 1529));
        } else {
            // A long capital, and a flag after a few right answers.
            if (screenName == "capitalState")
                m.ask("Utah");
            QString last;
            for (int i = 0; i < 3; ++i) {
                // Remembered before the tap, because a right answer moves countryMain on to the
                // next question.
                last = m.core()->countryMain;
                m.tap(last);
            }
            m.screen->camera()->setPosition(QPointF(1539, 1529));
            if (screenName == "capitalState") {
                // Zoomed in on the state found last, as a player looks at its capital's icon.
                const StateRecord* r = m.screen->record(last);
                m.screen->camera()->setZoom(1.5);
                m.screen->camera()->setPosition(QPointF(r->capPx, std::abs(r->capPy)));
                // Asked once more, since the three right answers have moved the question on from
                // the earlier Utah.
                m.ask("Utah");  // "Salt Lake City" asked
            }
        }
        m.run(900);
        if (screenName == "flagStateSc") {
            FlagShowItem* shown = qobject_cast<FlagScreen*>(m.screen)->shownFlag();
            QVERIFY(shown->picture()->width() >= 100 && shown->picture()->height() >= 60);
            clearOfTheRow(shown->picture());
        } else {
            auto* label = m.screen->findChild<QQuickItem*>("labName");
            QVERIFY(label->property("lineCount").toInt() <= 2);
            clearOfTheRow(m.screen->findChild<QQuickItem*>("question"));
        }
        m.shot(qPrintable(tag));
    }

    void modeTextsAreTranslated_data()
    {
        QTest::addColumn<QString>("code");
        for (const auto& l : fs::menus::kLanguages)
            QTest::newRow(l.code) << QString::fromLatin1(l.code);
    }
    void modeTextsAreTranslated()
    {
        QFETCH(QString, code);
        QTranslator t;
        QVERIFY(t.load(":/i18n/ui_modes_" + code + ".qm"));
        // The translator is asked directly, without being installed. It returns an empty string
        // for a text it does not hold, so a language lacking this entry fails in its own row.
        QVERIFY(!t.translate("ui", "flag of the state to find").isEmpty());
    }

    // --- whole games --------------------------------------------------------------------------

    // From the menu's button through a whole game, the end screen, try again and back to the menu.
    void aWholeGameStoresItsBestUnderItsOwnKey_data()
    {
        QTest::addColumn<QString>("modeKey");
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<bool>("hard");
        QTest::addColumn<int>("questions");
        QTest::newRow("capital easy") << "capitalState" << "capitalState" << false << 25;
        QTest::newRow("exclusion hard") << "blastState" << "blastState" << true << 50;
        // The flag quiz is the one row where the two names differ: the menu button and the stored
        // best go by "flagState", the switcher by "flagStateSc".
        QTest::newRow("flag hard") << "flagState" << "flagStateSc" << true << 5;
    }
    void aWholeGameStoresItsBestUnderItsOwnKey()
    {
        QFETCH(QString, modeKey);
        QFETCH(QString, screenName);
        QFETCH(bool, hard);
        QFETCH(int, questions);
        const QString level = modeKey + (hard ? "hard" : "easy");
        // The draw source is shared by the whole program, not held by the fixture, so it is put
        // back to empty after the second quiz has opened.
        InterAdHandOver::setDrawSource([] { return 0.0; });  // no interstitial on the way
        // Other levels' bests, this mode's other level among them.
        const QVariantMap before{{"us", QVariantMap{{"stateNameeasy", 40.0}, {"capitalStatehard", 70.0},
                                                     {"blastStateeasy", 55.0}, {"flagStateeasy", 20.0}}}};
        // Opens the menu, so screen is null until the quiz has been reached through the buttons.
        // The menu is opened again once the earlier bests are stored, so that it is built with
        // them.
        Mode m("mainMenu", "");
        m.f.global.set_setting("player", "scoreDict", before);
        m.f.open("mainMenu");
        // A QVERIFY in here leaves the lambda only; with a missing item the click is skipped and
        // the test goes on to its next check.
        auto press = [&](QQuickItem* item) {
            QVERIFY(item);
            QTest::mouseClick(&m.f.window, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        };
        QQuickItem* button = findIn(m.f.switcher->current(), "mode_" + modeKey);
        // Scrolls the mode's card to the top of the list. The click is sent to a position in the
        // window, so a card outside the view could not be hit.
        m.f.switcher->current()->findChild<QQuickItem*>("modeScroller")->setProperty("contentY", button->y());
        m.run(100);
        press(findIn(button, "mainButton"));
        m.run(400);
        press(findIn(button, hard ? "hardButton" : "easyButton"));
        // Waits at most 40 steps of 16 ms, or 640 ms, and stops as soon as the menu is left.
        // Running out is not an error here; the comparison after it reports the failure.
        for (int i = 0; i < 40 && m.f.switcher->currentName() == "mainMenu"; ++i)
            m.run(16);
        QCOMPARE(m.f.switcher->currentName(), screenName);
        m.screen = qobject_cast<QuizScreen*>(m.f.switcher->current());
        QCOMPARE(m.f.global.levelName, level);

        m.run(1600);
        // One wrong tap keeps the result below 100: the flag game ends with 5 right out of 6 taps,
        // about 83 percent, so a stored value that ignored wrong taps would show.
        m.tap(m.someWrong());
        for (int i = 0; i < questions; ++i)
            m.tap(m.core()->countryMain);
        QCOMPARE(m.text("currRound"), QString::number(questions));
        m.f.driver.advance(1020);
        QCOMPARE(m.f.switcher->currentName(), QString("endLevel"));
        const int expected = quiz::percentage(questions, questions + 1);
        QCOMPARE(m.f.handedResult().score, double(expected));
        // toMap() returns a copy, so the changed inner map has to be put back under "us".
        // Comparing the whole dictionary also proves that the other levels' bests are untouched.
        QVariantMap after = before;
        QVariantMap us = after["us"].toMap();
        us[level] = double(expected);
        after["us"] = us;
        QCOMPARE(m.f.global.get_setting("player", "scoreDict").toMap(), after);

        // Try again: the same mode at the same level, afresh.
        m.f.frame();
        press(m.f.switcher->current()->findChild<QQuickItem*>("ButtonTryAgain"));
        // Moves the clock and draws a frame in turn until the end screen is left, for 40 steps at
        // most.
        for (int i = 0; i < 40 && m.f.switcher->currentName() == "endLevel"; ++i) {
            m.f.driver.advance(16);
            m.f.frame();
        }
        QCOMPARE(m.f.switcher->currentName(), screenName);
        auto* reopened = qobject_cast<QuizScreen*>(m.f.switcher->current());
        // The reopened quiz must have the same number of questions and no clicks carried over from
        // the game just finished.
        QCOMPARE(reopened->core()->levCountryCount, questions);
        QCOMPARE(reopened->core()->countClickAll, 0);
        QCOMPARE(m.f.global.levelName, level);
        InterAdHandOver::setDrawSource({});

        // The menu shows the new best on its mode's button.
        m.f.open("mainMenu");
        QQuickItem* card = findIn(m.f.switcher->current(), "mode_" + modeKey);
        m.f.switcher->current()->findChild<QQuickItem*>("modeScroller")->setProperty("contentY", card->y());
        m.run(100);
        press(findIn(card, "mainButton"));  // its choices show the results
        m.run(400);
        QQuickItem* label = findIn(card, level.endsWith("hard") ? "hardLabel" : "easyLabel");
        QVERIFY(label);
        QVERIFY2(label->property("text").toString().endsWith(QString(" %1%").arg(expected)), qPrintable(label->property("text").toString()));
    }
};

// The moc output is included after it because the class with Q_OBJECT is defined in this .cpp file
// and not in a header.
QTEST_MAIN(TstModes)
#include "tst_modes.moc"
