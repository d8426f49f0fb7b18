#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include "A11y.h"
#include "QuickFixture.h"
#include "camera/MapCamera.h"
#include "map/MapMarkers.h"
#include "map/StateMapItem.h"
#include "quiz/AnswerButton.h"
#include "quiz/AnswerRules.h"
#include "quiz/CollectedFlag.h"
#include "quiz/FlagBar.h"
#include "quiz/HintFlag.h"
#include "quiz/QuizCore.h"
#include "quiz/SixStateScreen.h"
#include "quiz/StateClue.h"
#include "core/ScreenLayout.h"

using namespace fs;

namespace {

struct Six
{
    explicit Six(int levelDiff = 25, QSize size = {450, 800}, bool showHint = false, bool fromMenu = false) : f(size)
    {
        f.global.set_setting("settings", "showHint", showHint);
        screen = qobject_cast<SixStateScreen*>(f.openQuiz("sixState", levelDiff, fromMenu));
        QVERIFY(screen);
        run(50);
    }
    QuizCore* core() const { return screen->core(); }
    QString named() const { return core()->countryMain; }

    AnswerButton* offering(const QString& state) const
    {
        for (AnswerButton* b : screen->buttons())
            if (b->country() == state)
                return b;
        return nullptr;
    }
    AnswerButton* aWrongOne() const
    {
        for (AnswerButton* b : screen->buttons())
            if (b->country() != named())
                return b;
        return nullptr;
    }
    // A real tap in the middle of the button.
    void tap(AnswerButton* b)
    {
        QVERIFY(b);
        const QPointF c = b->mapToScene(QPointF(b->width() / 2, b->height() / 2));
        QTest::mouseClick(&f.window, Qt::LeftButton, {}, c.toPoint());
        QCoreApplication::processEvents();
    }
    // The press action of the accessibility interface, as a screen reader gives it.
    void pressAccessibly(QQuickItem* button)
    {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(button->findChild<QQuickItem*>("tap"));
        QVERIFY(i && i->actionInterface());
        QCOMPARE(i->role(), QAccessible::Button);
        QVERIFY(!i->text(QAccessible::Name).isEmpty());
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
    }
    QStringList labels() const
    {
        QStringList out;
        for (AnswerButton* b : screen->buttons())
            out << b->text();
        return out;
    }
    // Where a state's centre is seen in the overlay now.
    QPoint seen(const QString& state) const
    {
        const StateRecord* r = screen->record(state);
        return screen->mapPointOnScreen(QPointF(r->ctrx, std::abs(r->ctry)));
    }
    void run(int ms) { f.runFor(ms); }
    // Time without drawing: the quiz and camera live in C++ and need no frames.
    void wait(int ms) { f.driver.advance(ms); }

    QuickFixture f;
    SixStateScreen* screen = nullptr;
};

void shot(Six& s, const char* what)
{
    const QString dir = qEnvironmentVariable("FS_SHOT_DIR");
    if (!dir.isEmpty())
        s.f.frame().save(QString("%1/sixstate_%2x%3_%4.png").arg(dir).arg(s.f.window.width()).arg(s.f.window.height()).arg(what));
}

// Rows of the grid: the distinct y positions of the buttons, and the distinct x positions.
QPair<int, int> rowsAndColumns(const QList<AnswerButton*>& bs)
{
    QSet<int> ys, xs;
    for (AnswerButton* b : bs) {
        ys << qRound(b->y());
        xs << qRound(b->x());
    }
    return {int(ys.size()), int(xs.size())};
}

}  // namespace

class TstSixState : public QObject
{
    Q_OBJECT
private slots:
    void aWholeGameFromTheMenuThroughTheButtons_data()
    {
        QTest::addColumn<int>("levelDiff");
        QTest::addColumn<int>("wrongEvery");  // a wrong press before every n-th question's right one
        QTest::addColumn<bool>("accessibly");
        QTest::addColumn<int>("percent");
        QTest::newRow("easy, taps, all right") << 25 << 0 << false << 100;
        QTest::newRow("hard, every fifth once wrong") << 50 << 5 << false << 83;
        QTest::newRow("easy, screen reader, every fifth once wrong") << 25 << 5 << true << 83;
    }
    void aWholeGameFromTheMenuThroughTheButtons()
    {
        QFETCH(int, levelDiff);
        QFETCH(int, wrongEvery);
        QFETCH(bool, accessibly);
        QFETCH(int, percent);
        Six s(levelDiff, {450, 800}, false, true);
        QVERIFY(s.screen);
        QCOMPARE(s.f.switcher->currentName(), QString("sixState"));
        QCOMPARE(s.f.global.levelName, levelDiff == 50 ? QString("sixStatehard") : QString("sixStateeasy"));
        QuizCore* core = s.core();
        QCOMPARE(s.screen->buttons().size(), 6);
        QCOMPARE(s.screen->findChild<QQuickItem*>("allRound")->property("text").toString(), QString::number(levelDiff));
        QSet<QString> asked;
        for (int q = 1; q <= levelDiff; ++q) {
            const QString named = s.named();
            asked << named;
            // The flight has brought the asked state into view, above the middle.
            s.wait(1000);
            const QPoint at = s.seen(named);
            QVERIFY2(at.x() > 0 && at.x() < 450 && at.y() > 0 && at.y() < 400, qPrintable(named));
            QVERIFY(s.offering(named));
            QCOMPARE(s.screen->polygon(named)->currentAnimation(), QString("red2"));
            auto press = [&](AnswerButton* b) { accessibly ? s.pressAccessibly(b) : s.tap(b); };
            if (wrongEvery && q % wrongEvery == 0)
                press(s.aWrongOne());
            press(s.offering(named));
            QCOMPARE(s.screen->polygon(named)->currentAnimation(), QString("green"));
        }
        QCOMPARE(asked.size(), levelDiff);
        QCOMPARE(s.screen->sideBar()->count(), levelDiff);
        QCOMPARE(core->scorePerc, percent);
        // Over: the buttons keep their names and answer nothing.
        const QStringList last = s.labels();
        const int answers = core->countClickAll;
        s.tap(s.screen->buttons().first());
        QCOMPARE(core->countClickAll, answers);
        QCOMPARE(s.labels(), last);
        s.wait(1020);
        QCoreApplication::processEvents();
        QCOMPARE(s.f.switcher->currentName(), QString("endLevel"));
        QCOMPARE(s.f.handedResult().replay, fs::Screen::SixState);
        const QVariantMap us = s.f.global.get_setting("player", "scoreDict").toMap().value("us").toMap();
        QCOMPARE(us.value(s.f.global.levelName).toInt(), percent);
    }

    void aWrongButtonPressedAgainCountsAndHintsEachTime()
    {
        Six s(25, {450, 800}, true);
        AnswerButton* wrong = s.aWrongOne();
        const QString state = wrong->country();
        const QString named = s.named();
        const bool small = s.screen->record(state)->per <= 6;
        QSet<HintFlagItem*> popUps;
        for (int press = 1; press <= 4; ++press) {
            s.tap(wrong);
            // A pop-up each time.
            const QList<HintFlagItem*> open = s.screen->findChildren<HintFlagItem*>();
            QCOMPARE(QSet<HintFlagItem*>(open.begin(), open.end()).subtract(popUps).size(), 1);
            // A reader hears it: the state and its capital.
            s.run(16);
            QVERIFY(a11y::find(s.f.window, QAccessible::StaticText, s.screen->record(state)->name + ", " + s.screen->record(state)->cap));
            popUps.unite(QSet<HintFlagItem*>(open.begin(), open.end()));
            QCOMPARE(s.core()->countClickAll, press);
            QCOMPARE(s.screen->polygon(state)->currentAnimation(), QString("red"));
            auto* ripple = wrong->ripple();
            QVERIFY(ripple->property("active").toBool());
            QCOMPARE(ripple->property("color").value<QColor>(), quiz::wrongRipple());
            QCOMPARE(s.screen->tagged("circlePointer").size(), small ? 1 : 0);
            s.wait(520);
            // From the third press on, every press brings the colour hint on the asked state.
            QCOMPARE(s.screen->polygon(named)->currentAnimation(), press >= 3 ? QString("hintColor") : QString("red2"));
            s.screen->polygon(named)->play("red2");
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(s.core()->scorePerc, 0);
        // The ripple is gone at 0.33 s.
        s.wait(400);
        QVERIFY(!wrong->ripple()->property("active").toBool());
    }

    // The pop-up for a wrongly named state opens over that state: it must leave both it (blinking
    // red) and the asked state (pulsing) in sight, whether the button is tapped or pressed by a
    // screen reader.
    void aHintPopUpLeavesTheStatesItIsAboutInSight_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<bool>("accessibly");
        QTest::newRow("desktop, a state under the pop-up's first place") << QSize(1920, 1080) << "Washington" << "Alabama" << false;
        QTest::newRow("phone, a large state") << QSize(450, 800) << "Kansas" << "Texas" << false;
        QTest::newRow("tall tablet, neighbours") << QSize(1080, 1920) << "Alabama" << "Mississippi" << true;
        QTest::newRow("turned phone, the asked state above") << QSize(800, 450) << "Tennessee" << "Georgia" << false;
    }
    void aHintPopUpLeavesTheStatesItIsAboutInSight()
    {
        QFETCH(QSize, size);
        QFETCH(QString, asked);
        QFETCH(QString, wrong);
        QFETCH(bool, accessibly);
        Six s(25, size, true);
        s.core()->countryArrayShuffle.removeAll(asked);
        s.core()->countryArrayShuffle.prepend(asked);
        s.core()->createCard();
        QStringList names{asked, wrong};
        for (const StateRecord& r : s.screen->states().txtJson())
            if (names.size() < 6 && !names.contains(r.name))
                names << r.name;
        s.screen->createGuessTable(names);
        s.run(1100);  // the camera has shown the asked state
        AnswerButton* b = s.offering(wrong);
        accessibly ? s.pressAccessibly(b) : s.tap(b);
        s.run(300);  // laid out and swollen in
        const QList<HintFlagItem*> open = s.screen->findChildren<HintFlagItem*>();
        QCOMPARE(open.size(), 1);
        const QRectF box = open.first()->boxRect();
        QVERIFY(!box.isEmpty());
        shot(s, "hint");
        for (const QString& state : {wrong, asked}) {
            const QRectF seen = s.screen->stateBoxOnScreen(state);
            QVERIFY2(!seen.isEmpty() && !box.intersects(seen),
                     qPrintable(QString("%1 at %2,%3 %4x%5 under the pop-up").arg(state).arg(seen.x()).arg(seen.y())
                                    .arg(seen.width()).arg(seen.height())));
        }
        // It stands by the state it names, and its pointer runs from its edge to that state.
        HintFlagItem* pop = open.first();
        QCOMPARE(pop->position(), QPointF(s.seen(wrong)));
        const QRectF named = s.screen->stateBoxOnScreen(wrong);
        const qreal apart = std::max({named.left() - box.right(), box.left() - named.right(), named.top() - box.bottom(),
                                      box.top() - named.bottom(), 0.0});
        QVERIFY2(apart <= 2 * quiz::kHintGap, qPrintable(QString("%1 apart").arg(apart)));
        const QPointF tail = pop->position() + pop->tailStart() * pop->scale();
        QVERIFY2(box.adjusted(-1, -1, 1, 1).contains(tail) && !box.adjusted(1, 1, -1, -1).contains(tail),
                 qPrintable(QDebug::toString(tail) + QDebug::toString(box)));
        QVERIFY(QuickFixture::itemNamed(pop, "hintTail")->isVisible());
    }

    // A small asked state carries its pointer for as long as it is asked, seen a finger wide on
    // any screen, ringing the state while the state pulses; a large asked state gets none.
    void theSmallAskedStateIsPointedAtWhileAsked_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("desktop") << QSize(1920, 1080);
        QTest::newRow("phone") << QSize(450, 800);
    }
    void theSmallAskedStateIsPointedAtWhileAsked()
    {
        QFETCH(QSize, size);
        Six s(25, size);
        for (const char* first : {"Texas", "Rhode Island"}) {
            s.core()->countryArrayShuffle.removeAll(first);
            s.core()->countryArrayShuffle.prepend(first);
        }
        s.core()->createCard();
        s.run(1500);
        QCOMPARE(s.named(), QString("Rhode Island"));
        const QList<QObject*> pointers = s.screen->tagged("circlePointerHint");
        QCOMPARE(pointers.size(), 1);
        auto* p = qobject_cast<QQuickItem*>(pointers.first());
        const QRectF ring = p->mapRectToScene(QRectF(-CirclePointer::kSize / 2, -CirclePointer::kSize / 2,
                                                     CirclePointer::kSize, CirclePointer::kSize));
        QVERIFY2(ring.width() >= MapScreen::kAskedPointerPx - 0.5, qPrintable(QDebug::toString(ring)));
        QVERIFY(ring.contains(QPointF(s.seen("Rhode Island")) + s.screen->findChild<QQuickItem*>("mapFrame")->parentItem()->position()));
        QVERIFY(QRectF(QPointF(0, 0), size).contains(ring));
        QCOMPARE(s.screen->polygon("Rhode Island")->currentAnimation(), QString("red2"));
        // A wrong name leaves it; the right one takes it away, and Texas gets none.
        s.tap(s.aWrongOne());
        s.run(300);
        QCOMPARE(s.screen->tagged("circlePointerHint").size(), 1);
        s.tap(s.offering("Rhode Island"));
        s.run(300);
        QCOMPARE(s.named(), QString("Texas"));
        QCOMPARE(s.screen->tagged("circlePointerHint").size(), 0);
    }

    void aFoundStateNamedAgainGetsOnlyTheRippleAndThePointer()
    {
        Six s(25, {450, 800}, true);
        // Ask Rhode Island (a small state) first, answer it, then offer it again among the names.
        s.core()->countryArrayShuffle.removeAll("Rhode Island");
        s.core()->countryArrayShuffle.prepend("Rhode Island");
        s.core()->createCard();
        s.tap(s.offering("Rhode Island"));
        s.wait(400);
        QCOMPARE(s.core()->wrongClickNum, 0);
        QStringList names{"Rhode Island", s.named()};
        for (const StateRecord& r : s.screen->states().txtJson())
            if (names.size() < 6 && !names.contains(r.name))
                names << r.name;
        s.screen->createGuessTable(names);
        s.tap(s.offering("Rhode Island"));
        QCOMPARE(s.core()->countClickAll, 2);
        QCOMPARE(s.core()->scorePerc, 50);
        QCOMPARE(s.core()->wrongClickNum, 0);
        QVERIFY(s.screen->polygon("Rhode Island")->currentAnimation() != "red");
        QCOMPARE(s.screen->findChildren<HintFlagItem*>().size(), 0);
        QCOMPARE(s.screen->tagged("circlePointer").size(), 1);
        QCOMPARE(s.offering("Rhode Island")->ripple()->property("color").value<QColor>(), quiz::wrongRipple());
    }

    void turningTheWindowRegroupsTheButtons()
    {
        Six s(25, {450, 800});
        QCOMPARE(rowsAndColumns(s.screen->buttons()), qMakePair(3, 2));
        // The narrow phone shape lifts the grid by 50 and uses taller buttons.
        auto* grid = s.screen->findChild<QQuickItem*>("answerGrid");
        QQuickItem* overlay = s.screen->overlay();
        auto gridBottom = [&] { return overlay->mapFromItem(grid, QPointF(0, grid->height())).y(); };
        QCOMPARE(gridBottom(), overlay->height() - 10 - 50);
        QCOMPARE(s.screen->buttons().first()->height(), 60.0);
        // A caption that takes two lines at 30 is set at 22 with tighter lines.
        QStringList names{s.named(), "North Carolina", "Massachusetts", "Ohio", "Iowa", "Utah"};
        names.removeDuplicates();
        s.screen->createGuessTable(names.mid(0, 6));
        s.run(32);
        QQuickItem* caption = s.offering("North Carolina")->label();
        QVERIFY(caption->property("lineCount").toInt() <= 2);
        QVERIFY(caption->property("font").value<QFont>().pixelSize() < 30);
        // No caption runs out of its button, not even one long word.
        for (AnswerButton* b : s.screen->buttons())
            QVERIFY2(b->label()->property("contentWidth").toReal() <= b->label()->width() + 0.5, qPrintable(b->text()));
        shot(s, "portrait");

        s.f.window.resize(1920, 1080);
        s.f.window.contentItem()->setSize({1920, 1080});
        s.run(48);
        QCOMPARE(overlay->width(), 1920.0);
        // The new shape's zoom: the camera aims again, and the state is seen above the buttons.
        s.wait(1000);
        s.run(16);
        QVERIFY(s.seen(s.named()).y() < overlay->mapFromItem(grid, QPointF(0, 0)).y());
        QCOMPARE(rowsAndColumns(s.screen->buttons()), qMakePair(2, 3));
        // Drawn as on a turned phone, grown by the layout scale.
        const qreal unit = layout::scaleFor(overlay->size());
        QCOMPARE(unit, 2.0);
        QCOMPARE(gridBottom(), overlay->height() - 10 * unit);
        QCOMPARE(s.screen->buttons().first()->height(), 50.0 * unit);
        QCOMPARE(s.screen->buttons().first()->label()->property("font").value<QFont>().pixelSize(), qRound(30 * unit));
        shot(s, "landscape");
    }

    // What a screen reader says of the pulsing state: its part of the country and the states
    // around it, true to the map, and never the same for two states, so a player who cannot see
    // the pulse can tell the right one of any six names.
    void theClueTellsWhereAStateLies_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("region");
        QTest::addColumn<QStringList>("near");
        using R = quiz::MapRegion;
        QTest::newRow("Florida") << "Florida" << int(R::SouthEast) << QStringList{"Georgia", "Alabama", "South Carolina"};
        QTest::newRow("Washington") << "Washington" << int(R::NorthWest) << QStringList{"Oregon", "Idaho", "Montana"};
        QTest::newRow("Maine") << "Maine" << int(R::NorthEast) << QStringList{"New Hampshire", "Vermont", "Massachusetts"};
        // By the Great Lakes, not with New England.
        QTest::newRow("Michigan") << "Michigan" << int(R::North) << QStringList{"Ohio", "Indiana", "Wisconsin"};
        QTest::newRow("Kentucky") << "Kentucky" << int(R::South) << QStringList{"Tennessee", "Indiana", "Ohio"};
        QTest::newRow("Kansas") << "Kansas" << int(R::Middle) << QStringList{"Oklahoma", "Nebraska", "Missouri"};
        QTest::newRow("Texas") << "Texas" << int(R::South) << QStringList{"Oklahoma", "Louisiana", "New Mexico"};
        QTest::newRow("Arizona") << "Arizona" << int(R::SouthWest) << QStringList{"New Mexico", "Utah", "Nevada"};
        QTest::newRow("Alaska") << "Alaska" << int(R::FarNorthWest) << QStringList{};
        QTest::newRow("Hawaii") << "Hawaii" << int(R::Pacific) << QStringList{};
    }
    void theClueTellsWhereAStateLies()
    {
        QFETCH(QString, state);
        QFETCH(int, region);
        QFETCH(QStringList, near);
        const UsStateClass table;
        QCOMPARE(int(quiz::regionOf(state)), region);
        QCOMPARE(quiz::nearestStates(state, table), near);
    }
    void theCluesTellEveryStateApart()
    {
        const UsStateClass table;
        for (const char* lang : {"en", "de", "ja"}) {
            Translation::instance()->setLocale(lang);
            QHash<QString, QString> seen;
            for (const StateRecord& r : table.txtJson()) {
                const QString clue = quiz::stateClue(r.name, table);
                QVERIFY2(clue.size() > 10, qPrintable(r.name));
                QVERIFY2(!seen.contains(clue), qPrintable(QString("%1: %2 and %3").arg(lang, r.name, seen.value(clue))));
                seen.insert(clue, r.name);
            }
        }
        Translation::instance()->setLocale("en");
        QVERIFY(quiz::stateClue("Atlantis", table).isEmpty());
    }

    // In the running quiz the reader's status carries the asked state's clue, question after
    // question; no text on the screen shows it.
    void theReaderHearsWhereTheAskedStateLies()
    {
        Six s;
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&s.f.window);
        std::function<QAccessibleInterface*(QAccessibleInterface*)> prompt = [&](QAccessibleInterface* n) -> QAccessibleInterface* {
            if (n->role() == QAccessible::StaticText && n->text(QAccessible::Name).contains("Which state flashes orange on the map?"))
                return n;
            for (int i = 0; i < n->childCount(); ++i)
                if (QAccessibleInterface* hit = prompt(n->child(i)))
                    return hit;
            return nullptr;
        };
        for (int q = 0; q < 3; ++q) {
            QAccessibleInterface* p = prompt(window);
            QVERIFY(p);
            const QString clue = quiz::stateClue(s.named(), s.screen->states());
            QVERIFY2(p->text(QAccessible::Name).contains(clue), qPrintable(p->text(QAccessible::Name)));
            QList<QQuickItem*> all{s.f.window.contentItem()};
            for (int i = 0; i < all.size(); ++i) {
                all << all[i]->childItems();
                if (all[i]->inherits("QQuickText") && all[i]->isVisible())
                    QVERIFY2(!all[i]->property("text").toString().contains(clue), "the clue is for the reader only");
            }
            s.tap(s.offering(s.named()));
            s.wait(1000);
        }
    }

    // On a big screen the side bar is drawn grown like the rest of the chrome: a won flag flies
    // in growing to its slot's size and rests in its slot with no jump when it is handed over.
    void aWonFlagFliesIntoAGrownBar()
    {
        Six s(25, {1920, 1080});
        const qreal unit = layout::scaleFor(s.screen->overlay()->size());
        QCOMPARE(unit, 2.0);
        s.tap(s.offering(s.named()));
        CollectedFlagItem* flag = s.screen->sideBar()->newestFlag();
        QVERIFY(flag);
        qreal last = 0;
        for (int t = 0; t < 700; t += 16) {
            s.run(16);
            const qreal w = flag->mapRectToScene(QRectF(0, 0, flag->width(), flag->height())).width();
            QVERIFY2(w >= last - 0.5 && w <= CollectedFlagItem::kRestSize.width() * unit + 0.5,
                     qPrintable(QString("%1 ms: %2 after %3").arg(t).arg(w).arg(last)));
            last = w;
        }
        QQuickItem* holder = flag->parentItem();
        QCOMPARE(holder->objectName(), QString("holder"));
        QCOMPARE(flag->mapRectToScene(QRectF(0, 0, flag->width(), flag->height())),
                 holder->mapRectToScene(QRectF(0, 0, holder->width(), holder->height())));
        QCOMPARE(last, CollectedFlagItem::kRestSize.width() * unit);
    }

    void anOpenCollectedFlagStaysOpenAcrossTheNextFlight()
    {
        Six s;
        s.tap(s.offering(s.named()));
        s.run(700);  // the flag lands
        CollectedFlagItem* flag = s.screen->sideBar()->newestFlag();
        QVERIFY(flag && flag->buttonEnabled());
        flag->checkBut();
        s.wait(300);
        QVERIFY(flag->property("actBut").toBool());
        // A map tap picks but does nothing: no answer, the flag stays open.
        const QPointF mid(s.f.window.width() / 2, 300);
        QTest::mouseClick(&s.f.window, Qt::LeftButton, {}, mid.toPoint());
        QCOMPARE(s.core()->countClickAll, 1);
        // The next right answer flies to the next state without closing the flag.
        const QString next = s.named();
        s.wait(1000);
        s.tap(s.offering(next));
        const QString after = s.named();
        s.wait(1050);
        QVERIFY(flag->property("actBut").toBool());
        QVERIFY(s.screen->hasTag(flag, "flagDetail"));
        const StateRecord* r = s.screen->record(after);
        const QPointF target(r->ctrx, std::abs(r->ctry) + quiz::sixStateLift(s.screen->camera()->zoom()));
        QCOMPARE(s.screen->camera()->position(), target);
        s.tap(s.aWrongOne());
        s.run(160);
        shot(s, "openflag");
    }
};

QTEST_MAIN(TstSixState)
#include "tst_sixstate.moc"
