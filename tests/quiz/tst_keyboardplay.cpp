// Playing a map quiz from the keyboard: typing the start of a state's name points at it, Enter
// answers with it exactly as a tap on it would, and a wrong name counts as a wrong tap.
#include <QTest>

#include "A11y.h"
#include "QuickFixture.h"
#include "camera/MapCamera.h"
#include "core/Tags.h"
#include "quiz/CollectedFlag.h"
#include "quiz/FlagBar.h"
#include "quiz/QuizScreen.h"
#include "quiz/TypeToPick.h"

using namespace fs;

namespace {
struct Quiz
{
    Quiz()
    {
        f.global.levelDiff = 25;
        f.global.levelName = "stateNameeasy";
        screen = qobject_cast<QuizScreen*>(f.open("statesByName"));
        f.window.requestActivate();
        QCoreApplication::processEvents();
        run(1500);  // the opening flight comes to rest and the first state is named
    }
    void run(int ms)
    {
        for (; ms > 0; ms -= 16) {
            f.driver.advance(16);
            f.frame();
        }
        QCoreApplication::processEvents();
    }
    QString asked() const { return screen->core()->countryMain; }
    QString text(const char* name) const { return screen->findChild<QObject*>(name)->property("text").toString(); }
    void type(const QString& s)
    {
        for (const QChar c : s)
            QTest::keyClick(&f.window, c.toLatin1());
    }
    void enter() { QTest::keyClick(&f.window, Qt::Key_Return); }

    QuickFixture f;
    QuizScreen* screen = nullptr;
};
}  // namespace

class TstKeyboardPlay : public QObject
{
    Q_OBJECT
private slots:
    void threeQuestionsByTypedNames()
    {
        Quiz q;
        QVERIFY(q.screen && q.screen->typing());
        for (int round = 1; round <= 3; ++round) {
            const QString state = q.asked();
            q.type(state.left(state.size() - 1));  // all but the last letter may name another state
            q.type(state.right(1));
            QCOMPARE(q.screen->typing()->matchShown(), state);
            QCOMPARE(q.screen->tagged(tags::namedPointer).size(), 1);
            if (const QString dir = qEnvironmentVariable("FS_SHOT_DIR"); !dir.isEmpty() && round == 1) {
                q.run(300);
                q.f.frame().save(dir + "/keyboard_typed.png");
            }
            q.enter();
            q.run(100);
            QCOMPARE(q.text("currRound"), QString::number(round));
            QCOMPARE(q.text("scoreLabel"), QString("100"));
            QVERIFY(q.screen->tagged(tags::namedPointer).isEmpty());
            QVERIFY(q.screen->typing()->typed().isEmpty());
        }
    }

    // A whole game without touch or mouse: names typed, then the end screen's buttons pressed
    // the way a screen reader presses them.
    void wholeGameThenTheEndScreen()
    {
        Quiz q;
        for (int round = 1; round <= 25; ++round) {
            q.type(q.asked());
            q.enter();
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

    void wrongNameCountsAsAWrongTapAndEditingWorks()
    {
        Quiz q;
        const QString state = q.asked();
        const QString wrong = state == "Ohio" ? "Utah" : "Ohio";
        q.type("zz");  // names nothing: Enter does nothing
        q.enter();
        QCOMPARE(q.text("scoreLabel"), QString("0"));
        QTest::keyClick(&q.f.window, Qt::Key_Escape);  // drops the typing, stays on the screen
        QVERIFY(q.screen->typing()->typed().isEmpty());
        q.run(300);
        QCOMPARE(q.f.switcher->currentName(), QString("statesByName"));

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
