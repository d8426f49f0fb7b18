#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

#include "MapPoints.h"
#include "QuickFixture.h"
#include "camera/MapCamera.h"
#include "map/MapImages.h"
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

// What the event loop does between frames: objects that removed themselves go.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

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
    QPointF inside(const QString& state) const { return pointInside(screen, state); }
    // A real tap: press and release at the window point where the map point is seen.
    void tapMap(QPointF mapPoint, bool centre = true)
    {
        // Bring the point to the middle of the view, clear of the controls, as a player would.
        if (centre)
            screen->camera()->setPosition(mapPoint);
        const QPointF s = screen->map()->mapToItem(nullptr, screen->map()->mapToScreen(mapPoint));
        QTest::mouseClick(&f.window, Qt::LeftButton, {}, s.toPoint());
        QCoreApplication::processEvents();
    }
    void tap(const QString& state, bool centre = true) { tapMap(inside(state), centre); }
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

    void run(int ms) { f.runFor(ms); }

    KeepTimerRunning keep;
    QuickFixture f;
    QuizScreen* screen = nullptr;
};

// Saves what the player sees when FS_SHOT_DIR names a folder.
void shot(Quiz& q, QSize size, const char* what)
{
    const QString dir = qEnvironmentVariable("FS_SHOT_DIR");
    if (!dir.isEmpty())
        q.f.frame().save(QString("%1/quizpolish_%2x%3_%4.png").arg(dir).arg(size.width()).arg(size.height()).arg(what));
}

}  // namespace

class TstStatesByName : public QObject
{
    Q_OBJECT
private slots:
    void gameEndsAtTheLastRightTapAndOpensTheEndScreen_data()
    {
        QTest::addColumn<int>("levelDiff");
        QTest::newRow("easy") << 25;
        QTest::newRow("hard") << 50;
    }
    void gameEndsAtTheLastRightTapAndOpensTheEndScreen()
    {
        QFETCH(int, levelDiff);
        Quiz q(levelDiff);
        const QString total = QString::number(levelDiff);
        QCOMPARE(q.text("allRound"), total);
        QSet<QString> asked;
        for (int i = 0; i < levelDiff; ++i) {
            asked << q.core()->countryMain;
            q.tap(q.core()->countryMain);
            q.f.driver.advance(16);
        }
        QCOMPARE(asked.size(), levelDiff);
        QCOMPARE(q.text("currRound"), total);
        QCOMPARE(q.text("scoreLabel"), QString("100"));
        QCOMPARE(q.bar()->count(), levelDiff);
        q.f.driver.advance(960);
        QCOMPARE(q.f.switcher->currentName(), QString("statesByName"));
        q.f.driver.advance(60);
        QCOMPARE(q.f.switcher->currentName(), QString("endLevel"));
        QCOMPARE(q.f.handedResult().score, 100.0);
        QVERIFY(q.f.handedResult().newBest);
        QCOMPARE(q.f.handedResult().replay, fs::Screen::StatesByName);
        const QVariantMap us = q.f.global.get_setting("player", "scoreDict").toMap().value("us").toMap();
        QCOMPARE(us.value(q.f.global.levelName).toInt(), 100);
    }

    // A state's tint is made from the cut-out its layer holds while it shows: letting go of the
    // pictures no screen shows keeps that cut-out, so an animated tint never cuts the state anew
    // (a frame that did cost 20 ms).
    void aShownStateKeepsItsCutOut()
    {
        Quiz q;
        const QString first = q.core()->countryMain;
        q.tap(first);
        q.run(200);  // the green grows: its tints are made frame by frame
        fs::StatePolygon* p = q.screen->polygon(first);
        fs::PolygonLayer* layer = q.screen->map()->mapPlane();
        QVERIFY(!layer->texturePath().isEmpty());
        const qint64 held = fs::MapImages::cutOut(layer->texturePath(), p->uv()).image.cacheKey();
        fs::MapImages::releaseUnused();
        QCOMPARE(fs::MapImages::cutOut(layer->texturePath(), p->uv()).image.cacheKey(), held);
    }

    void foundStateTappedAgainIsWrongWithoutFlash()
    {
        Quiz q;
        const QString first = q.core()->countryMain;
        q.tap(first);
        q.f.driver.advance(100);
        q.tap(first);  // a second quick tap on the state just found
        QCOMPARE(q.text("scoreLabel"), QString("50"));
        QCOMPARE(q.core()->wrongClickNum, 0);
        QCOMPARE(q.screen->polygon(first)->currentAnimation(), QString("green"));
        // A state not found yet does flash.
        const QString other = q.someWrong();
        q.tap(other);
        QCOMPARE(q.screen->polygon(other)->currentAnimation(), QString("red"));
        QCOMPARE(q.core()->wrongClickNum, 1);
    }

    void colourHintIsPlainToSee()
    {
        // The third wrong answer pulses the named state; at the pulse's height it must stand out
        // from the state's own colour on a phone (a pulse to white was easy to miss).
        Quiz q;
        const QString named = q.core()->countryMain;
        const QColor own = q.screen->polygon(named)->modColor();
        for (int i = 0; i < 3; ++i) {
            q.tap(q.someWrong());
            q.run(250);  // past the tap lock
        }
        q.run(250 + 600);  // the 0.5 s wait, then half the 1.2 s pulse
        QCOMPARE(q.screen->polygon(named)->currentAnimation(), QString("hintColor"));
        const QColor peak = q.tint(named);
        auto lum = [](QColor c) { return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF(); };
        const double hueGap = std::abs(peak.hueF() - own.hueF());
        QVERIFY2(std::abs(lum(peak) - lum(own)) > 0.3 && std::min(hueGap, 1 - hueGap) > 0.2,
                 qPrintable(peak.name() + " against " + own.name()));
    }

    void tapOnTheSeaIsNoAnswer()
    {
        Quiz q;
        q.tapMap({1000, 2300});  // the Pacific between Hawaii and California
        QCOMPARE(q.core()->countClickAll, 0);
        QCOMPARE(q.text("scoreLabel"), QString("0"));
    }

    void flagsFlyToTheirSlotsAndLand()
    {
        Quiz q;
        auto* lead = q.find("flagBarLead");
        QQuickItem* overlay = q.screen->overlay();
        const qreal barStart = q.bar()->height();
        q.tap(q.core()->countryMain);
        CollectedFlagItem* a = q.bar()->newestFlag();
        QVERIFY(a && !a->buttonEnabled());
        // The first flag heads for the leading element itself.
        const QPointF leadAt = overlay->mapFromItem(lead, QPointF(0, 0));
        QCOMPARE(q.bar()->height(), barStart + 70);
        q.run(600);
        QVERIFY(a->landed());
        QCOMPARE(a->size(), QSizeF(80, 60));
        QCOMPARE(a->opacity(), 1.0);
        QCOMPARE(a->parentItem()->parentItem(), q.bar()->slotAt(0));
        const QPointF aAt = overlay->mapFromItem(a, QPointF(0, 0));
        QCOMPARE(aAt.y(), leadAt.y() + a->parentItem()->y());
        QVERIFY(a->buttonEnabled());

        // The second lands one slot (70) lower.
        q.tap(q.core()->countryMain);
        CollectedFlagItem* b = q.bar()->newestFlag();
        QVERIFY(b != a);
        q.run(600);
        QCOMPARE(overlay->mapFromItem(b, QPointF(0, 0)).y(), aAt.y() + 70);
    }

    void handOverIntoTheSlotDoesNotJump()
    {
        Quiz q;
        q.tap(q.core()->countryMain);
        CollectedFlagItem* a = q.bar()->newestFlag();
        QQuickItem* overlay = q.screen->overlay();
        QPointF last = overlay->mapFromItem(a, QPointF(0, 0));
        qreal biggestStep = 0;
        for (int t = 0; t < 40; ++t) {
            q.run(16);
            const QPointF now = overlay->mapFromItem(a, QPointF(0, 0));
            if (t > 8)  // past the fast start of the ease-out
                biggestStep = qMax(biggestStep, (now - last).manhattanLength());
            last = now;
        }
        QVERIFY(a->landed());
        QVERIFY2(biggestStep < 20, qPrintable(QString::number(biggestStep)));
    }

    void fullBarScrollsToTheNewestFlag()
    {
        Quiz q(25, {800, 450});  // landscape: room for a few slots only
        for (int i = 0; i < 8; ++i) {
            q.tap(q.core()->countryMain);
            q.run(i == 7 ? 450 : 700);  // the last one still flying
        }
        auto* room = q.find("controlBarSize");
        QVERIFY(q.bar()->height() <= room->height());
        QVERIFY(q.bar()->height() + 70 >= room->height());
        auto* flick = q.find("flagBarFlick");
        QVERIFY(q.bar()->scrollMax() > 0);
        QCOMPARE(flick->property("contentY").toReal(), q.bar()->scrollMax());
        // Scrolled down, nothing of a flag shows above the list, in the panel's rounded top.
        auto* clip = q.find("flagBarClip");
        const qreal listTop = q.bar()->mapToScene(QPointF(0, q.bar()->property("pad").toReal())).y();
        QVERIFY(clip->mapRectToScene(clip->boundingRect()).top() >= listTop - 0.5);
        // Once the flight is over the player scrolls freely.
        q.run(200);
        flick->setProperty("contentY", 0.0);
        q.run(100);
        QCOMPARE(flick->property("contentY").toReal(), 0.0);
    }

    void pressingFlagsOpensOneAtATime()
    {
        Quiz q;
        const QString sa = q.core()->countryMain;
        q.tap(sa);
        const QString sb = q.core()->countryMain;
        q.tap(sb);
        q.run(1200);
        const QList<CollectedFlagItem*> flags = q.bar()->flags();
        CollectedFlagItem* a = flags.at(0);
        CollectedFlagItem* b = flags.at(1);
        const QColor greenA = q.tint(sa);

        a->checkBut();
        QVERIFY(a->actBut());
        QCOMPARE(q.tint(sa), quiz::highlightBeige());
        QVERIFY(q.core()->flightRunning());
        q.f.driver.advance(1100);
        const StateRecord* rb = q.screen->record(sb);
        const double shift = quiz::flagDetailShift(q.screen->camera()->zoom());

        b->checkBut();  // B while A is open
        QVERIFY(!a->actBut());
        QVERIFY(b->actBut());
        QCOMPARE(q.tint(sa), greenA);
        QCOMPARE(q.tint(sb), quiz::highlightBeige());
        q.f.driver.advance(1100);
        QCOMPARE(q.screen->camera()->position(), QPointF(rb->ctrx + shift, std::abs(rb->ctry)));
        q.f.driver.advance(400);
        QCOMPARE(a->slotItem()->scale(), 1.0);
        QCOMPARE(b->slotItem()->scale(), 1.3);
    }

    void clickLockIgnoresASecondPressWithinAFifthOfASecond()
    {
        Quiz q;
        const QString s = q.core()->countryMain;
        q.tap(s);
        q.run(700);
        CollectedFlagItem* a = q.bar()->newestFlag();
        auto* button = a->findChild<QQuickItem*>("flagButton");
        const QPoint at = button->mapToItem(nullptr, QPointF(40, 30)).toPoint();
        QTest::mouseClick(&q.f.window, Qt::LeftButton, {}, at);
        q.f.driver.advance(100);
        QTest::mouseClick(&q.f.window, Qt::LeftButton, {}, at);
        QVERIFY(a->actBut());
        q.f.driver.advance(150);
        QTest::mouseClick(&q.f.window, Qt::LeftButton, {}, at);
        QVERIFY(!a->actBut());
        QVERIFY(q.tint(s) != quiz::highlightBeige());
    }

    void mapTapClosesTheOpenFlag()
    {
        Quiz q;
        const QString s = q.core()->countryMain;
        q.tap(s);
        q.run(700);
        const QColor green = q.tint(s);
        CollectedFlagItem* a = q.bar()->newestFlag();
        a->checkBut();
        q.f.driver.advance(1100);  // the camera flight is over
        q.tap(q.someWrong());
        QVERIFY(!a->actBut());
        QCOMPARE(q.tint(s), green);
    }

    void flagInFlightIgnoresPresses()
    {
        Quiz q;
        q.tap(q.core()->countryMain);
        CollectedFlagItem* a = q.bar()->newestFlag();
        q.f.driver.advance(100);
        a->checkBut();
        QVERIFY(!a->actBut());
    }

    // Screen x of a map point relative to the overlay -> what mapPointOnScreen gives.
    void pointsFarLeftMoveOnePeriodRight_data()
    {
        QTest::addColumn<double>("seenX");
        QTest::addColumn<bool>("moved");
        QTest::newRow("200 left") << -200.0 << false;
        QTest::newRow("250 left") << -250.0 << false;
        QTest::newRow("251 left") << -251.5 << true;
        QTest::newRow("far left") << -900.0 << true;
    }
    void pointsFarLeftMoveOnePeriodRight()
    {
        QFETCH(double, seenX);
        QFETCH(bool, moved);
        Quiz q;
        MapCamera* cam = q.screen->camera();
        cam->setZoom(1);  // close enough that the view's centre stays over the states' own copy
        // Put the camera so that Alabama's centre is seen at seenX (overlay x).
        const StateRecord* al = q.screen->record("Alabama");
        const QPointF c(al->ctrx, std::abs(al->ctry));
        const QPointF now = q.screen->overlay()->mapFromItem(q.screen->map(), q.screen->map()->mapToScreen(c));
        cam->setPosition(cam->position() + QPointF((now.x() - seenX) * cam->zoom(), 0));
        const QPoint p = q.screen->mapPointOnScreen(c);
        const int period = int(StateMapItem::kPeriod / cam->zoom());
        QVERIFY2(qAbs(p.x() - (int(seenX) + (moved ? period : 0))) <= 1, qPrintable(QString::number(p.x())));
    }

    void hintPopUpsFollowTheSetting_data()
    {
        QTest::addColumn<bool>("showHint");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }
    void hintPopUpsFollowTheSetting()
    {
        QFETCH(bool, showHint);
        Quiz q(25, {450, 800}, showHint);
        auto* hints = q.find("hints");
        const QString wrong = q.someWrong();
        q.tap(wrong);
        QCOMPARE(hints->childItems().size(), showHint ? 1 : 0);
        // Switched on while playing: the next wrong pick shows one.
        q.f.global.set_setting("settings", "showHint", true);
        q.tap(q.someWrong());
        QCOMPARE(hints->childItems().size(), showHint ? 2 : 1);
    }

    void severalPopUpsEachAtItsPlaceAndGoneAfterItsAnimation()
    {
        Quiz q(25, {450, 800}, true);
        auto* hints = q.find("hints");
        QStringList wrong;
        for (const StateRecord& r : q.screen->states().txtJson())
            if (r.name != q.core()->countryMain && r.per > 15 && wrong.size() < 3)
                wrong << r.name;
        QList<QPointer<QQuickItem>> pops;
        q.screen->camera()->setPosition(QPointF(1539, 1529));
        for (const QString& w : wrong) {
            q.tap(w, false);
            pops << hints->childItems().last();
            q.f.driver.advance(300);
        }
        QCOMPARE(hints->childItems().size(), 3);
        QVERIFY(pops[0]->position() != pops[1]->position());
        QCOMPARE(pops[0]->scale(), 0.6);
        const auto* first = qobject_cast<HintFlagItem*>(pops[0]);
        QCOMPARE(first->countrL, wrong[0]);
        // The next question does not remove them; each goes when its own animation ends.
        q.tap(q.core()->countryMain);
        q.f.driver.advance(2100 - 900);
        flushDeletes();
        QVERIFY(!pops[0]);
        QVERIFY(pops[1] && pops[2]);
        q.f.driver.advance(700);
        flushDeletes();
        QVERIFY(!pops[1] && !pops[2]);
        // A state already found shows none.
        const QString found = q.core()->countryMain;
        q.tap(found);
        q.tap(found);
        QCOMPARE(q.core()->countClickAll, 6);
        QCOMPARE(hints->childItems().size(), 0);
    }

    void popUpFlagIsCentredInItsBand_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<double>("y");
        QTest::newRow("Rhode Island, tallest") << "Rhode Island" << 0.5;   // (47 - 46) / 2
        QTest::newRow("New York, shortest") << "New York" << 11.0;         // (47 - 25) / 2
        QTest::newRow("Alabama") << "Alabama" << 6.875;                    // (47 - 33.25) / 2
    }
    void popUpFlagIsCentredInItsBand()
    {
        QFETCH(QString, state);
        Quiz q(25, {450, 800}, true);
        q.screen->showHintFlag(state);
        auto* pop = qobject_cast<HintFlagItem*>(q.find("hints")->childItems().last());
        QTEST(pop->flagY(), "y");
        QCOMPARE(pop->flagTex, q.screen->record(state)->postal.toLower());
    }

    // Labels are refitted at the end of the frame, across every pop-up on screen.
    void popUpLabelsRefitByLineCount()
    {
        Quiz q(25, {450, 800}, true);
        q.screen->showHintFlag("Ohio");
        q.screen->showHintFlag("Texas");
        QCoreApplication::processEvents();
        auto pops = q.find("hints")->childItems();
        auto* first = qobject_cast<HintFlagItem*>(pops[0]);
        auto* cap = first->property("capLabel").value<QQuickItem*>();
        const int before = cap->property("font").value<QFont>().pixelSize();
        // A capital that now wraps to two lines, then to three.
        cap->setProperty("text", QStringLiteral("Columbus Columbus Columbus"));
        HintFlagItem::fitAllLabels();
        QCOMPARE(cap->property("lineCount").toInt() >= 2, true);
        QCOMPARE(cap->property("font").value<QFont>().pixelSize(), cap->property("lineCount").toInt() == 2 ? 28 : 26);
        auto* other = qobject_cast<HintFlagItem*>(pops[1])->property("capLabel").value<QQuickItem*>();
        QCOMPARE(other->property("font").value<QFont>().pixelSize(), before);  // one line: unchanged
        other->setProperty("text", QStringLiteral("Austin Austin Austin Austin Austin Austin Austin"));
        q.screen->showHintFlag("Utah");  // a new pop-up refits the others too
        QCoreApplication::processEvents();
        QCOMPARE(other->property("font").value<QFont>().pixelSize(), 26);
    }

    void questionLabelFitsByLineCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::newRow("one line") << "Ohio" << 40;
        QTest::newRow("two lines") << "Massachusetts Massachusetts" << 24;
        QTest::newRow("three lines") << "Massachusetts Massachusetts Massachusetts Massachusetts" << 20;
    }
    void questionLabelFitsByLineCount()
    {
        QFETCH(QString, text);
        Quiz q;
        auto* lab = q.find("labName");
        q.screen->createNameLabel(text);
        QCoreApplication::processEvents();
        QTEST(lab->property("font").value<QFont>().pixelSize(), "size");
        QCOMPARE(lab->property("text").toString(), text);
        auto* nameIn = q.screen->findChild<QObject*>("nameIn");
        QVERIFY(nameIn->property("running").toBool());
    }

    // A game in progress at phone and tablet sizes: the flag opened at the top of the bar stays
    // inside the panel, and hint pop-ups open in the free map area, clear of the top row, the bar
    // and an open strip. With FS_SHOT_DIR set the frames are saved for a look.
    void openFlagsAndPopUpsStayClearOfTheBars_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone portrait") << QSize(450, 800);
        QTest::newRow("phone landscape") << QSize(800, 450);
        QTest::newRow("tablet portrait") << QSize(768, 1024);
        QTest::newRow("tablet landscape") << QSize(1024, 768);
    }
    void openFlagsAndPopUpsStayClearOfTheBars()
    {
        QFETCH(QSize, size);
        Quiz q(25, size, true);
        MapCamera* cam = q.screen->camera();
        const QPointF home = cam->position();
        for (int i = 0; i < 5; ++i) {
            q.tap(q.core()->countryMain);
            q.run(i == 4 ? 600 : 250);  // each lands on its own after the others
        }
        cam->setPosition(home);
        q.find("flagBarFlick")->setProperty("contentY", 0.0);
        CollectedFlagItem* top = q.bar()->flags().first();
        top->checkBut();
        q.run(600);
        auto* clip = q.find("flagBarClip");
        // The flag's white mount reaches 2 beyond the flag itself.
        const QRectF shown = clip->mapRectFromItem(top, top->boundingRect()).adjusted(-3, -3, 3, 3);
        QVERIFY2(clip->boundingRect().contains(shown), qPrintable(QString::number(shown.top())));
        shot(q, size, "open");

        QQuickItem* overlay = q.screen->overlay();
        auto* area = q.find("hintArea");
        const QRectF free = overlay->mapRectFromItem(area, area->boundingRect());
        const QRectF barRect = overlay->mapRectFromItem(q.bar(), q.bar()->boundingRect());
        const QRectF slotRect = overlay->mapRectFromItem(top->slotItem(), top->slotItem()->boundingRect());
        // Just under the top row at the left, and just left of the open flag (over its strip).
        const QList<QPointF> spots{{free.left() + 30, free.top() + 8}, {barRect.left() - 20, slotRect.center().y()}};
        for (const QPointF& spot : spots) {
            if (!top->actBut()) {
                top->checkBut();
                q.run(600);
            }
            const QList<QRectF> keep = q.screen->hintKeepClear();
            QVERIFY(keep.size() >= 2);  // the bar and the open flag with its strip
            const QString wrong = q.someWrong();
            const QPointF m = q.inside(wrong);
            const QPointF seen = overlay->mapFromItem(q.screen->map(), q.screen->map()->mapToScreen(m));
            cam->setPosition(cam->position() + (seen - spot) * cam->zoom());
            q.tapMap(m, false);
            QCOMPARE(q.screen->property("lastPicked").toString(), wrong);
            auto* pop = qobject_cast<HintFlagItem*>(q.find("hints")->childItems().last());
            const QRectF box = pop->boxRect();
            QVERIFY2(free.contains(box), qPrintable(QString("%1,%2").arg(box.x()).arg(box.y())));
            for (const QRectF& r : keep)
                QVERIFY(!box.intersects(r));
            QVERIFY(!box.contains(spot));
            q.run(300);
            // What is drawn is where it was placed.
            auto* drawn = pop->findChild<QQuickItem*>("hintBox");
            const QRectF seenBox = overlay->mapRectFromItem(drawn, drawn->boundingRect());
            QVERIFY(qAbs(seenBox.left() - box.left()) < 1 && qAbs(seenBox.bottom() - box.bottom()) < 1);
        }
        top->checkBut();  // the strip opens again beside the last pop-up
        q.run(500);
        shot(q, size, "hint");
    }

    void backButtonLeavesForTheMenuAndStoresNothing()
    {
        Quiz q;
        q.tap(q.core()->countryMain);
        q.screen->showInterAd();
        for (int i = 0; i < 5 && q.f.switcher->currentName() != "mainMenu"; ++i) {
            q.f.frame();
            QCoreApplication::processEvents();
            q.f.driver.advance(16);
        }
        QCOMPARE(q.f.switcher->currentName(), QString("mainMenu"));
        QVERIFY(q.f.global.get_setting("player", "scoreDict").toMap().isEmpty());
    }
};

QTEST_MAIN(TstStatesByName)
#include "tst_statesbyname.moc"
