// Playing a map quiz from the keyboard. Where the question names the state, the arrows move a
// map cursor from state to state and Enter (or a screen reader's press) answers with it as a tap
// would; typing the shown name answers nothing there. Where the question does not name the state
// (the capital), typing the start of a state's name points at it and Enter answers with it.
#include <QQueue>
#include <QTest>

#include "A11y.h"
#include "QuickFixture.h"
#include "camera/MapCamera.h"
#include "data/StateTable.h"
#include "core/Tags.h"
#include "quiz/CollectedFlag.h"
#include "quiz/FlagBar.h"
#include "quiz/MapCursor.h"
#include "quiz/QuizRules.h"
#include "quiz/QuizScreen.h"
#include "quiz/TypeToPick.h"

using namespace fs;

namespace {
struct Quiz
{
    explicit Quiz(const char* modeKey = "stateName", QSize size = {450, 800})
        : f(size)
    {
        screen = qobject_cast<QuizScreen*>(f.openQuiz(modeKey, 25));
        f.window.requestActivate();
        QCoreApplication::processEvents();
        run(1500);  // the opening flight comes to rest and the first state is named
    }
    void run(int ms) { f.runFor(ms); }
    QString asked() const { return screen->core()->countryMain; }
    QString text(const char* name) const { return screen->findChild<QObject*>(name)->property("text").toString(); }
    void type(const QString& s)
    {
        for (const QChar c : s)
            QTest::keyClick(&f.window, c.toLatin1());
    }
    void enter() { QTest::keyClick(&f.window, Qt::Key_Return); }

    // The arrow presses that take the cursor from one state to another, by the cursor's own
    // rule for the next state in a direction; empty when it cannot get there.
    QList<Qt::Key> route(const QString& from, const QString& to) const
    {
        const auto& table = screen->states().txtJson();
        QList<QPointF> centres;
        for (const StateRecord& r : table)
            centres << QPointF(r.ctrx, std::abs(r.ctry));
        const QList<QPair<Qt::Key, QPointF>> keys{{Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}},
                                                  {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};
        QHash<int, QPair<int, Qt::Key>> came;  // state -> (previous state, key)
        QQueue<int> open;
        int start = -1, goal = -1;
        for (int i = 0; i < table.size(); ++i) {
            start = table[i].name == from ? i : start;
            goal = table[i].name == to ? i : goal;
        }
        open.enqueue(start);
        came.insert(start, {-1, Qt::Key_unknown});
        while (!open.isEmpty() && !came.contains(goal)) {
            const int at = open.dequeue();
            for (const auto& [key, dir] : keys) {
                const int next = quiz::neighbourInDirection(centres, at, dir);
                if (next >= 0 && !came.contains(next)) {
                    came.insert(next, {at, key});
                    open.enqueue(next);
                }
            }
        }
        QList<Qt::Key> path;
        for (int at = goal; came.contains(at) && came[at].first >= 0; at = came[at].first)
            path.prepend(came[at].second);
        return path;
    }
    // Walks the cursor to a state with real key presses, checking every stop on the way.
    bool walkTo(const QString& state)
    {
        MapCursor* c = screen->cursor();
        if (c->state().isEmpty())
            QTest::keyClick(&f.window, Qt::Key_Right);  // the first press puts the cursor on the map
        // Already there (the question is random): a step away first, so that the walk moves.
        for (Qt::Key away : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up})
            if (c->state() == state)
                QTest::keyClick(&f.window, away);
        for (Qt::Key k : route(c->state(), state))
            QTest::keyClick(&f.window, k);
        return c->state() == state;
    }

    QuickFixture f;
    QuizScreen* screen = nullptr;
};
}  // namespace

class TstKeyboardPlay : public QObject
{
    Q_OBJECT
private slots:
    // The cursor reaches every asked state from wherever it is, shows its outline round it (and
    // the ring on a small one), gives its name to a reader, and Enter answers with it.
    void theCursorReachesTheAskedStateAndAnswers_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("states by name") << "stateName";
        QTest::newRow("exclusion") << "blastState";
    }
    void theCursorReachesTheAskedStateAndAnswers()
    {
        QFETCH(QString, mode);
        Quiz q(mode.toLatin1().constData());
        QVERIFY(q.screen && q.screen->cursor());
        QVERIFY(!q.screen->typing());
        QQuickItem* outline = QuickFixture::itemNamed(q.screen, "mapCursorOutline");
        QVERIFY(outline && !outline->isVisible());
        for (int round = 1; round <= 4; ++round) {
            const QString state = q.asked();
            QVERIFY2(q.walkTo(state), qPrintable(state + " not reached, on " + q.screen->cursor()->state()));
            q.run(50);
            QVERIFY(outline->isVisible());
            QCOMPARE(q.screen->cursor()->outline().size(), q.screen->record(state)->vert.size());
            QCOMPARE(q.screen->tagged(tags::namedPointer).size(), q.screen->record(state)->per <= MapScreen::kSmallStatePer ? 1 : 0);
            // The focus is the cursor's, named after the state it is on.
            QQuickItem* focus = q.f.window.activeFocusItem();
            QVERIFY(focus && focus->objectName() == "mapCursor");
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(focus);
            QCOMPARE(i->text(QAccessible::Name), QCoreApplication::translate("states", state.toUtf8().constData()));
            // A reader does not speak a new name of the focused element: each move is also told
            // by a notification that is shown anew.
            QQuickItem* told = QuickFixture::itemNamed(q.screen, "mapCursorAnnouncer");
            QVERIFY(told && told->isVisible());
            QCOMPARE(QAccessible::queryAccessibleInterface(told)->text(QAccessible::Name), i->text(QAccessible::Name));
            if (const QString dir = qEnvironmentVariable("FS_SHOT_DIR"); !dir.isEmpty() && round == 1)
                q.f.frame().save(dir + "/keyboard_cursor_" + mode + ".png");
            q.enter();
            q.run(100);
            QCOMPARE(q.text("currRound"), QString::number(round));
            QCOMPARE(q.text("scoreLabel"), QString("100"));
        }
        // A wrong state from the keyboard counts as a wrong tap on it.
        const QString asked = q.asked();
        QTest::keyClick(&q.f.window, Qt::Key_Left);
        if (q.screen->cursor()->state() == asked)
            QTest::keyClick(&q.f.window, Qt::Key_Right);
        const QString wrong = q.screen->cursor()->state();
        QVERIFY(wrong != asked);
        QTest::keyClick(&q.f.window, Qt::Key_Space);
        q.run(100);
        QCOMPARE(q.screen->property("lastPicked").toString(), wrong);
        QCOMPARE(q.text("scoreLabel"), QString("80"));
        QCOMPARE(q.asked(), asked);
    }

    // From every state the arrows lead to every other one, small states and the two far off
    // the mainland included.
    void everyStateIsReachableFromEveryOther()
    {
        const UsStateClass states;
        const auto& table = states.txtJson();
        QList<QPointF> centres;
        for (const StateRecord& r : table)
            centres << QPointF(r.ctrx, std::abs(r.ctry));
        for (int from = 0; from < centres.size(); ++from) {
            QSet<int> seen{from};
            QList<int> open{from};
            while (!open.isEmpty()) {
                const int at = open.takeFirst();
                for (QPointF dir : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
                    if (const int next = quiz::neighbourInDirection(centres, at, dir); next >= 0 && !seen.contains(next)) {
                        seen.insert(next);
                        open << next;
                    }
            }
            QVERIFY2(seen.size() == centres.size(), qPrintable(table[from].name + QStringLiteral(" reaches %1").arg(seen.size())));
        }
    }

    // Typing the name the question shows answers nothing where the question names the state.
    void typedNamesNoLongerAnswer()
    {
        Quiz q;
        q.type(q.asked());
        q.enter();
        q.run(100);
        QCOMPARE(q.screen->core()->countClickAll, 0);
        QCOMPARE(q.text("currRound"), QString("0"));
        QVERIFY(q.screen->tagged(tags::namedPointer).isEmpty());
    }

    // The pan keys stay the camera's (Shift and an arrow) and leave the cursor where it is; the
    // zoom keys zoom.
    void panAndZoomKeepKeysOfTheirOwn()
    {
        Quiz q;
        MapCamera* cam = q.screen->camera();
        const QPointF at = cam->position();
        QTest::keyClick(&q.f.window, Qt::Key_Right, Qt::ShiftModifier);
        QVERIFY(cam->position().x() > at.x());
        QVERIFY(q.screen->cursor()->state().isEmpty());
        const double zoom = cam->zoom();
        QTest::keyClick(&q.f.window, Qt::Key_Plus);
        q.run(300);
        QVERIFY(cam->zoom() < zoom);
        QTest::keyClick(&q.f.window, Qt::Key_Down);
        QVERIFY(!q.screen->cursor()->state().isEmpty());
    }

    // A whole game without touch or mouse: the cursor walked to every asked state and answered
    // by a screen reader's press, then the end screen's buttons pressed the same way.
    void wholeGameThenTheEndScreen()
    {
        Quiz q;
        for (int round = 1; round <= 25; ++round) {
            QVERIFY2(q.walkTo(q.asked()), qPrintable(q.asked()));
            QVERIFY2(a11y::press(q.f.window, QCoreApplication::translate("states", q.asked().toUtf8().constData())),
                     qPrintable(a11y::names(q.f.window).join(" | ")));
            q.run(50);
        }
        QVERIFY(q.f.runUntil([&] { return q.f.switcher->currentName() == "endLevel"; }));
        q.run(2500);
        QVERIFY2(a11y::press(q.f.window, "Menu"), qPrintable(a11y::names(q.f.window).join(" | ")));
        QVERIFY(q.f.runUntil([&] {
            if (auto* ad = QuickFixture::itemNamed(q.f.window.contentItem(), "houseInterstitial"))
                a11y::press(q.f.window, ad, "Close");
            return q.f.switcher->currentName() == "mainMenu";
        }));
        const QVariantMap best = q.f.global.get_setting("player", "scoreDict").toMap();
        QCOMPARE(best.value("us").toMap().value("stateNameeasy").toInt(), 100);
    }

    // Where the question shows the capital, typing the state's name still answers.
    void threeCapitalsByTypedNames()
    {
        Quiz q("capitalState");
        QVERIFY(q.screen && q.screen->typing() && !q.screen->cursor());
        for (int round = 1; round <= 3; ++round) {
            const QString state = q.asked();
            q.type(state.left(state.size() - 1));  // all but the last letter may name another state
            q.type(state.right(1));
            QCOMPARE(q.screen->typing()->matchShown(), state);
            QCOMPARE(q.screen->tagged(tags::namedPointer).size(), 1);
            q.enter();
            q.run(100);
            QCOMPARE(q.text("currRound"), QString::number(round));
            QCOMPARE(q.text("scoreLabel"), QString("100"));
            QVERIFY(q.screen->tagged(tags::namedPointer).isEmpty());
            QVERIFY(q.screen->typing()->typed().isEmpty());
        }
    }

    void wrongNameCountsAsAWrongTapAndEditingWorks()
    {
        Quiz q("capitalState");
        const QString state = q.asked();
        const QString wrong = state == "Ohio" ? "Utah" : "Ohio";
        q.type("zz");  // names nothing: Enter does nothing
        q.enter();
        QCOMPARE(q.text("scoreLabel"), QString("0"));
        QTest::keyClick(&q.f.window, Qt::Key_Escape);  // drops the typing, stays on the screen
        QVERIFY(q.screen->typing()->typed().isEmpty());
        q.run(300);
        QCOMPARE(q.f.switcher->currentName(), QString("capitalState"));

        q.type(wrong + "x");
        QTest::keyClick(&q.f.window, Qt::Key_Backspace);
        QCOMPARE(q.screen->typing()->matchShown(), wrong);
        q.enter();
        q.run(100);
        QCOMPARE(q.text("currRound"), QString("0"));
        QCOMPARE(q.asked(), state);
        QCOMPARE(q.screen->core()->property("scorePerc").toInt(), 0);
        QCOMPARE(q.screen->property("lastPicked").toString(), wrong);
    }
};

QTEST_MAIN(TstKeyboardPlay)
#include "tst_keyboardplay.moc"
