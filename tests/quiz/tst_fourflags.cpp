#include <QAccessible>
#include <QTest>

#include "QuickFixture.h"
#include "camera/MapCamera.h"
#include "map/StateMapItem.h"
#include "quiz/AnswerRules.h"
#include "quiz/CollectedFlag.h"
#include "quiz/FlagBar.h"
#include "quiz/FourGuessScreen.h"
#include "quiz/GuessFlag.h"
#include "quiz/HintFlag.h"
#include "quiz/QuizCore.h"

using namespace fs;

namespace {

struct Four
{
    explicit Four(int levelDiff = 25, QSize size = {1920, 1080}, bool showHint = false, bool fromMenu = false) : f(size)
    {
        f.global.set_setting("settings", "showHint", showHint);
        screen = qobject_cast<FourGuessScreen*>(f.openQuiz("guessFour", levelDiff, fromMenu));
        QVERIFY(screen);
        run(50);
    }
    QuizCore* core() const { return screen->core(); }
    QString named() const { return core()->countryMain; }

    // The current question's flags (the ones still taking taps), by state.
    GuessFlag* flagOf(const QString& state) const
    {
        for (GuessFlag* g : screen->flags())
            if (g->country() == state && g->tapEnabled())
                return g;
        return nullptr;
    }
    GuessFlag* aWrongFlag() const
    {
        for (GuessFlag* g : screen->flags())
            if (g->country() != named() && g->tapEnabled())
                return g;
        return nullptr;
    }
    // A real tap on a map point, the camera first panned there as a player would.
    void tapMap(QPointF mapPoint, bool pan = true)
    {
        if (pan)
            screen->camera()->setPosition(mapPoint);
        const QPointF s = screen->map()->mapToItem(nullptr, screen->map()->mapToScreen(mapPoint));
        QTest::mouseClick(&f.window, Qt::LeftButton, {}, s.toPoint());
        QCoreApplication::processEvents();
    }
    void tap(GuessFlag* g, QPointF shift = {})
    {
        QVERIFY(g);
        tapMap(g->pictureOnMap().center() + shift);
    }
    void pressAccessibly(GuessFlag* g)
    {
        f.frame();
        // The shown candidate's control (a faded one may still wait for its removal).
        QQuickItem* item = nullptr;
        QList<QQuickItem*> all{f.window.contentItem()};
        for (int i = 0; i < all.size() && !item; ++i) {
            if (all[i]->objectName() == QString("guessFlag_%1").arg(g->slot()) && all[i]->isVisible())
                item = all[i];
            all << all[i]->childItems();
        }
        QVERIFY(item);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(item);
        QVERIFY(i && i->actionInterface());
        QCOMPARE(i->role(), QAccessible::Button);
        QVERIFY(!i->text(QAccessible::Name).isEmpty());
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
    }
    void run(int ms) { f.runFor(ms); }
    void wait(int ms) { f.driver.advance(ms); }
    // The candidates are out and their lines grown.
    void settle()
    {
        wait(quiz::guess::kFlagDelayMs + quiz::guess::kFlagMoveMs + 20);
        // What the event loop does between frames: faded flags that removed themselves go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QuickFixture f;
    FourGuessScreen* screen = nullptr;
};

void shot(Four& s, const char* what)
{
    const QString dir = qEnvironmentVariable("FS_SHOT_DIR");
    if (!dir.isEmpty())
        s.f.frame().save(QString("%1/fourflags_%2x%3_%4.png").arg(dir).arg(s.f.window.width()).arg(s.f.window.height()).arg(what));
}

}  // namespace

class TstFourFlags : public QObject
{
    Q_OBJECT
private slots:
    void aWholeGameFromTheMenuOnTheFlags_data()
    {
        QTest::addColumn<int>("levelDiff");
        QTest::addColumn<int>("wrongEvery");
        QTest::addColumn<bool>("accessibly");
        QTest::addColumn<int>("percent");
        QTest::newRow("easy, taps, all right") << 25 << 0 << false << 100;
        QTest::newRow("hard, taps, every fourth once wrong") << 50 << 4 << false << 81;
        QTest::newRow("easy, screen reader, every fifth once wrong") << 25 << 5 << true << 83;
    }
    void aWholeGameFromTheMenuOnTheFlags()
    {
        QFETCH(int, levelDiff);
        QFETCH(int, wrongEvery);
        QFETCH(bool, accessibly);
        QFETCH(int, percent);
        Four s(levelDiff, {1920, 1080}, false, true);
        QVERIFY(s.screen);
        QCOMPARE(s.f.switcher->currentName(), QString("fourGuessState"));
        QCOMPARE(s.screen->findChild<QQuickItem*>("allRound")->property("text").toString(), QString::number(levelDiff));
        QSet<QString> asked;
        for (int q = 1; q <= levelDiff; ++q) {
            s.settle();
            const QString named = s.named();
            asked << named;
            QCOMPARE(s.screen->findChild<QQuickItem*>("labName")->property("text").toString(), named);
            QCOMPARE(s.screen->flags().size(), 4);
            auto press = [&](GuessFlag* g) { accessibly ? s.pressAccessibly(g) : s.tap(g); };
            if (wrongEvery && q % wrongEvery == 0) {
                GuessFlag* w = s.aWrongFlag();
                press(w);
                QVERIFY(w->tapEnabled());  // a wrong flag may be tapped again
            }
            GuessFlag* right = s.flagOf(named);
            const int answers = s.core()->countClickAll;
            press(right);
            QCOMPARE(s.core()->countClickAll, answers + 1);
            // Its tap area is off at once: a second tap on it is no answer.
            QVERIFY(!right->tapEnabled());
            if (!accessibly) {
                s.tap(right);
                QCOMPARE(s.core()->countClickAll, answers + 1);
            }
            // A flash that returns to the state's own colour: no CorrectAnswer tag.
            StatePolygon* p = s.screen->polygon(named);
            QCOMPARE(p->currentAnimation(), QString("green2"));
            QVERIFY(!s.screen->hasTag(p, "CorrectAnswer"));
        }
        QCOMPARE(asked.size(), levelDiff);
        QCOMPARE(s.core()->scorePerc, percent);
        // The last question's flags stay; a tap after the end only bounces the flag.
        s.wait(300);
        GuessFlag* left = s.aWrongFlag();
        QVERIFY(left);
        const int answers = s.core()->countClickAll;
        s.tap(left);
        s.wait(60);
        QVERIFY(left->scale() < 1.0);
        QCOMPARE(s.core()->countClickAll, answers);
        QCOMPARE(left->wrongOpacity(), 0.0);
        s.wait(900);
        QCoreApplication::processEvents();
        QCOMPARE(s.f.switcher->currentName(), QString("endLevel"));
        QCOMPARE(s.f.handedResult().replay, fs::Screen::FourGuessState);
        const QVariantMap us = s.f.global.get_setting("player", "scoreDict").toMap().value("us").toMap();
        QCOMPARE(us.value(s.f.global.levelName).toInt(), percent);
    }

    // The opening question's four flags are seen whole and a finger wide with the states framed,
    // also when the candidates lie at the far corners of the map; the next question's flags
    // come where the camera was left.
    void theOpeningFlagsAreSeenWholeAndLargeEnough_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("candidates");  // empty: the deck's own
        for (QSize s : {QSize(450, 800), QSize(1080, 1920), QSize(1920, 1080), QSize(1280, 800), QSize(800, 450)})
            QTest::addRow("%dx%d", s.width(), s.height()) << s << QStringList{};
        QTest::newRow("far corners on a phone") << QSize(450, 800) << QStringList{"Hawaii", "Maine", "Alaska", "Florida"};
        QTest::newRow("far corners turned") << QSize(800, 450) << QStringList{"Hawaii", "Maine", "Alaska", "Florida"};
    }
    void theOpeningFlagsAreSeenWholeAndLargeEnough()
    {
        QFETCH(QSize, size);
        QFETCH(QStringList, candidates);
        Four s(25, candidates.isEmpty() ? size : QSize(1000, 1000));
        if (!candidates.isEmpty()) {
            // Those candidates for the opening question, framed as the window takes its size.
            for (GuessFlag* g : s.screen->flags())
                delete g;
            qDeleteAll(s.screen->guessLines());
            s.screen->drawLinesToFlag(candidates);
            s.f.window.resize(size);
            s.f.window.contentItem()->setSize(size);
            QCoreApplication::processEvents();
        }
        s.run(1200);
        const QList<GuessFlag*> flags = s.screen->flags();
        QCOMPARE(flags.size(), 4);
        const QRectF window(QPointF(0, 0), QSizeF(size));
        auto seen = [&](QRectF onMap) {
            const QPointF a = s.screen->map()->mapToItem(nullptr, s.screen->map()->mapToScreen(onMap.topLeft()));
            const QPointF b = s.screen->map()->mapToItem(nullptr, s.screen->map()->mapToScreen(onMap.bottomRight()));
            return QRectF(a, b).normalized();
        };
        for (GuessFlag* g : flags) {
            const QRectF r = seen(g->pictureOnMap());
            QVERIFY2(window.contains(r) && r.width() >= 44,
                     qPrintable(g->country() + " " + QDebug::toString(r)));
        }
        // The camera stays where it is for the next question.
        if (!candidates.isEmpty())
            return;  // the named state is not among them
        const QPointF at = s.screen->camera()->position();
        const double zoom = s.screen->camera()->zoom();
        QVERIFY(s.flagOf(s.named()));
        s.screen->checkFlag(s.flagOf(s.named()));
        s.run(1200);
        QCOMPARE(s.screen->camera()->position(), at);
        QCOMPARE(s.screen->camera()->zoom(), zoom);
    }

    void neighboursGetTheirCornersAndTheLinesGrowToTheFlags()
    {
        Four s;
        s.wait(2000);
        // Four New England neighbours: the northern pair takes the top corners.
        const QStringList names{"Connecticut", "Vermont", "Massachusetts", "New Hampshire"};
        for (GuessFlag* g : s.screen->flags())
            g->fadeOut();
        for (QObject* l : s.screen->guessLines())
            qobject_cast<GuessLine*>(l)->fadeOut();
        s.screen->drawLinesToFlag(names);
        QList<GuessFlag*> fresh;
        for (GuessFlag* g : s.screen->flags())
            if (names.contains(g->country()) && g->opacity() == 0)
                fresh << g;
        QCOMPARE(fresh.size(), 4);
        QMap<int, QString> bySlot;
        for (GuessFlag* g : fresh)
            bySlot[g->slot()] = g->country();
        QCOMPARE(bySlot.values(), (QStringList{"Vermont", "New Hampshire", "Connecticut", "Massachusetts"}));
        // Before their delays nothing has moved or grown.
        s.wait(380);
        for (GuessFlag* g : fresh)
            QCOMPARE(g->opacity(), 0.0);
        s.wait(600);
        for (GuessFlag* g : fresh) {
            const StateRecord* r = s.screen->record(g->country());
            const QPointF c(r->ctrx, std::abs(r->ctry));
            QCOMPARE(g->position(), c + quiz::guessSlot(g->slot()).flagOffset);
            QCOMPARE(g->opacity(), 1.0);
        }
        for (QObject* o : s.screen->guessLines()) {
            auto* l = qobject_cast<GuessLine*>(o);
            if (l->opacity() < 1)
                continue;  // the old question's, fading
            QCOMPARE(l->dotRadius(), 6.0);
            QCOMPARE(l->tip(), l->end());
        }
        s.screen->camera()->setPosition({2560, 1480});
        s.screen->camera()->setZoom(0.9);
        s.run(32);
        shot(s, "grown");
    }

    void aWrongFlagFlashesAndBlinksItsState()
    {
        Four s(25, {1920, 1080}, true);
        s.settle();
        GuessFlag* w = s.aWrongFlag();
        const QString state = w->country();
        s.tap(w);
        QCOMPARE(s.core()->countClickAll, 1);
        QCOMPARE(s.core()->wrongClickNum, 1);
        QCOMPARE(s.screen->polygon(state)->currentAnimation(), QString("red"));
        QCOMPARE(s.screen->findChildren<HintFlagItem*>().size(), 1);
        s.wait(120);
        QCOMPARE(w->wrongOpacity(), quiz::guess::kFlashOpacity);
        QCOMPARE(w->scale(), quiz::guess::kBounceScale);
        s.run(16);
        shot(s, "wrong");
        s.wait(140);
        QCOMPARE(w->wrongOpacity(), 0.0);
        QCOMPARE(w->scale(), 1.0);
    }

    // A wrong flag's hint pop-up opens over its state: it leaves that state and every flag of
    // the question in sight (neighbours' flags lie close together).
    void aHintPopUpLeavesTheStateAndTheFlagsInSight_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("phone") << QSize(450, 800) << "Massachusetts";
        QTest::newRow("laptop") << QSize(1280, 800) << "Connecticut";
        QTest::newRow("desktop") << QSize(1920, 1080) << "Vermont";
    }
    void aHintPopUpLeavesTheStateAndTheFlagsInSight()
    {
        QFETCH(QSize, size);
        QFETCH(QString, pressed);
        Four s(25, size, true);
        s.settle();
        for (GuessFlag* g : s.screen->flags())
            g->fadeOut();
        // Neighbours, none of them the state asked: each press is wrong.
        QStringList names{"Connecticut", "Vermont", "Massachusetts", "New Hampshire", "Rhode Island"};
        names.removeAll(s.named());
        names = names.mid(0, 4);
        if (!names.contains(pressed))
            pressed = names.first();
        s.screen->drawLinesToFlag(names);
        s.run(QuizCore::kFlightMs + 32);
        s.settle();
        s.pressAccessibly(s.flagOf(pressed));
        s.run(300);
        const QList<HintFlagItem*> open = s.screen->findChildren<HintFlagItem*>();
        QCOMPARE(open.size(), 1);
        const QRectF box = open.first()->boxRect();
        shot(s, "hint");
        QList<QPair<QString, QRectF>> seen{{pressed, s.screen->stateBoxOnScreen(pressed)}};
        for (GuessFlag* g : s.screen->flags())
            if (g->tapEnabled()) {
                const QRectF r = g->pictureOnMap();
                seen.append({g->country() + " flag", QRectF(QPointF(s.screen->mapPointOnScreen(r.topLeft())),
                                                              QPointF(s.screen->mapPointOnScreen(r.bottomRight())))});
            }
        QCOMPARE(seen.size(), 5);
        for (const auto& [what, r] : seen)
            QVERIFY2(!box.intersects(r), qPrintable(what + " under the pop-up"));
    }

    void aTapAwayFromTheFlagsChangesNothing()
    {
        Four s;
        s.settle();
        // The named state itself, and the sea: neither is a flag.
        const StateRecord* r = s.screen->record(s.named());
        s.tapMap(QPointF(r->ctrx, std::abs(r->ctry)));
        s.tapMap(QPointF(1000, 2300));
        QCOMPARE(s.core()->countClickAll, 0);
        QCOMPARE(s.core()->wrongClickNum, 0);
        for (GuessFlag* g : s.screen->flags())
            QCOMPARE(g->scale(), 1.0);
    }

    void aFlagOnTheRepeatToTheRightAnswersForItsFlag()
    {
        Four s;
        s.settle();
        GuessFlag* right = s.flagOf(s.named());
        const QPointF onRepeat = right->pictureOnMap().center() + QPointF(StateMapItem::kPeriod, 0);
        // A view over the seam between the first repeat and the next, the flag's copy in it.
        s.screen->camera()->setZoom(2.0);
        s.screen->camera()->setPosition(QPointF((StateMapItem::kPeriod + onRepeat.x()) / 2, onRepeat.y()));
        const QPointF edge = s.screen->map()->mapToScreen({StateMapItem::kPeriod, 0});
        QVERIFY(edge.x() > 0 && edge.x() < s.screen->map()->width());
        s.tapMap(onRepeat, false);
        QCOMPARE(s.core()->countClickAll, 1);
        QCOMPARE(s.core()->countClickYes, 1);
        // Two repeats on, where no flag is drawn, a tap answers nothing.
        s.settle();
        GuessFlag* next = s.flagOf(s.named());
        const QPointF far = next->pictureOnMap().center() + QPointF(2 * StateMapItem::kPeriod, 0);
        s.screen->camera()->setPosition(far);
        s.tapMap(far, false);
        QCOMPARE(s.core()->countClickAll, 1);
    }
};

QTEST_MAIN(TstFourFlags)
#include "tst_fourflags.moc"
