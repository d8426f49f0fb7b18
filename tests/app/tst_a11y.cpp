// The game through a screen reader's eyes: every step below is a press action on an accessible
// element, found by its role and name, with no touch or click at all.
#include "A11y.h"
#include "QuickFixture.h"
#include "core/Modes.h"

namespace {
struct Reader : QuickFixture
{
    QString screen() const { return switcher->currentName(); }
    double zoom() const
    {
        for (QObject* o : switcher->current()->findChildren<QObject*>())
            if (o->inherits("fs::MapCamera"))
                return o->property("zoom").toDouble();
        return -1;
    }
    // Presses the first shown button whose name starts with the text (in any case).
    bool pressStartingWith(const QString& start)
    {
        for (const QString& name : a11y::names(window))
            if (name.startsWith(start, Qt::CaseInsensitive))
                return a11y::press(window, name);
        return false;
    }
    // Through the advert hand-over: an interstitial that shows is closed by its own button.
    bool arriveAt(const QString& target)
    {
        return runUntil([&] {
            if (auto* ad = itemNamed(window.contentItem(), "houseInterstitial"))
                a11y::press(window, ad, "Close");
            return screen() == target;
        });
    }
};
}  // namespace

class TstA11y : public QObject
{
    Q_OBJECT
private slots:
    void menuToQuizAndBack_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("deck");
        for (const fs::QuizMode& m : fs::kQuizModes)
            QTest::newRow(m.key) << QCoreApplication::translate("ui", m.title) << fs::screenName(m.screen)
                                 << fs::deckSize(m, fs::kEasyStates);
    }

    // Menu -> mode -> easy -> the quiz with its texts -> zoom -> back -> menu.
    void menuToQuizAndBack()
    {
        QFETCH(QString, mode);
        QFETCH(QString, screen);
        QFETCH(int, deck);
        Reader r;
        r.global.set_setting("settings", "zoomBut", true);
        r.open("mainMenu");
        r.driver.advance(800);

        QVERIFY2(r.pressStartingWith(mode + ","), qPrintable(a11y::names(r.window).join(" | ")));
        r.driver.advance(500);
        QVERIFY2(r.pressStartingWith("Easy"), qPrintable(a11y::names(r.window).join(" | ")));
        QVERIFY(r.arriveAt(screen));
        r.driver.advance(2500);

        // What a reader announces: the score and progress as text that follows the game.
        const QStringList texts = a11y::names(r.window, QAccessible::StaticText);
        const QString progress = QString("0 / %1").arg(deck);
        QVERIFY2(std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.contains(progress); }),
                 qPrintable(texts.join(" | ")));

        const double before = r.zoom();
        QVERIFY(a11y::press(r.window, "Zoom in"));
        r.driver.advance(500);
        QVERIFY2(r.zoom() != before, "the zoom button's press action must zoom as a tap does");
        QVERIFY(a11y::press(r.window, "Back"));
        QVERIFY2(r.arriveAt("mainMenu"), qPrintable(r.screen() + ": " + a11y::names(r.window).join(" | ")));
    }

    // The other buttons of the menu lead to their screens and back the same way.
    void menuToScreenAndBack_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");
        QTest::newRow("explore") << "UNITED STATES. EXPLORE MAP" << "us2dMap";
        QTest::newRow("settings") << "Settings" << "menuSettings";
    }
    void menuToScreenAndBack()
    {
        QFETCH(QString, button);
        QFETCH(QString, screen);
        Reader r;
        r.open("mainMenu");
        r.driver.advance(800);
        QVERIFY2(a11y::press(r.window, button), qPrintable(a11y::names(r.window).join(" | ")));
        QVERIFY(r.arriveAt(screen));
        r.driver.advance(1500);
        QVERIFY2(a11y::press(r.window, "Back"), qPrintable(a11y::names(r.window).join(" | ")));
        QVERIFY(r.arriveAt("mainMenu"));
    }

    // The overlays and the end of a game, by press actions alone: the other apps and back, the
    // language chooser and a language, the drop menu and a colour preset, the end screen's
    // try again. Every control a reader lands on has a name.
    void overlaysAndTheEndScreenByPressActions()
    {
        Reader r;
        r.open("mainMenu");
        r.driver.advance(800);
        QVERIFY(a11y::press(r.window, "Other apps"));
        r.driver.advance(600);
        QVERIFY(r.runUntil([&] { return r.itemNamed(r.window.contentItem(), "otherApps"); }));
        QQuickItem* apps = r.itemNamed(r.window.contentItem(), "otherApps");
        QStringList inApps;
        for (const QString& n : a11y::names(r.window))
            if (n.startsWith("Get it: "))
                inApps << n;
        QCOMPARE(inApps.size(), 3);
        QVERIFY(a11y::press(r.window, apps, "Back"));
        QVERIFY(r.runUntil([&] { return !r.itemNamed(r.window.contentItem(), "otherApps"); }));
        QCOMPARE(r.screen(), QString("mainMenu"));

        QVERIFY(a11y::press(r.window, "Settings"));
        QVERIFY(r.arriveAt("menuSettings"));
        r.driver.advance(800);
        QVERIFY2(a11y::press(r.window, "Language: English"), qPrintable(a11y::names(r.window).join(" | ")));
        QVERIFY(r.runUntil([&] { return r.switcher->current()->property("chooserOpen").toBool(); }));
        QVERIFY(a11y::press(r.window, "Deutsch"));
        QVERIFY(r.runUntil([&] { return !r.switcher->current()->property("chooserOpen").toBool(); }));
        QCOMPARE(r.global.get_setting("settings", "lang").toString(), QString("de"));
        r.driver.advance(600);  // the row's press has ended
        QVERIFY2(a11y::press(r.window, "Sprache: Deutsch"), qPrintable(a11y::names(r.window).join(" | ")));
        QVERIFY(r.runUntil([&] { return r.switcher->current()->property("chooserOpen").toBool(); }));
        QVERIFY(a11y::press(r.window, "English"));
        QVERIFY(r.runUntil([&] { return !r.switcher->current()->property("chooserOpen").toBool(); }));
        QCOMPARE(r.global.get_setting("settings", "lang").toString(), QString("en"));

        QVERIFY(r.openQuiz("stateName", fs::kEasyStates));
        r.driver.advance(1500);
        const QVariant before = r.global.get_setting("settings", "mapStyle");
        QVERIFY(a11y::press(r.window, "Map colours"));
        QVERIFY(r.runUntil([&] { return r.itemNamed(r.window.contentItem(), "dropMenu"); }));
        r.driver.advance(400);
        QVERIFY2(a11y::press(r.window, "Colour preset 5: orange and black"), qPrintable(a11y::names(r.window).join(" | ")));
        r.driver.advance(400);
        QVERIFY(r.global.get_setting("settings", "mapStyle") != before);

        // The game's end, as the quiz leaves it.
        r.endResult = {.score = 80, .newBest = true, .replay = fs::Screen::StatesByName};
        r.open("endLevel");
        r.driver.advance(1200);
        const QStringList texts = a11y::names(r.window, QAccessible::StaticText) + a11y::names(r.window);
        QVERIFY2(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.contains("80"); }),
                 qPrintable(texts.join(" | ")));
        QVERIFY2(a11y::press(r.window, "Try again"), qPrintable(a11y::names(r.window).join(" | ")));
        QVERIFY(r.arriveAt("statesByName"));
    }

    // Every shown button and check box on every screen but the explore map has a name.
    void everyControlHasAName()
    {
        Reader r;
        r.global.set_setting("settings", "zoomBut", true);
        r.endResult = {.score = 80, .newBest = true};
        QStringList screens{"mainMenu", "menuSettings", "endLevel"};
        for (const fs::QuizMode& m : fs::kQuizModes)
            screens << fs::screenName(m.screen);
        for (const QString& name : screens) {
            if (const fs::QuizMode* m = fs::modeByScreen(name))
                r.openQuiz(m->key, fs::kEasyStates);
            else
                r.open(name);
            r.driver.advance(1500);
            r.frame();
            for (QAccessible::Role role : {QAccessible::Button, QAccessible::CheckBox, QAccessible::Slider}) {
                const QStringList found = a11y::names(r.window, role);
                QVERIFY2(role != QAccessible::Button || found.size() >= 2, qPrintable(name));
                for (const QString& n : found)
                    QVERIFY2(!n.trimmed().isEmpty(), qPrintable(name + ": a nameless control among " + found.join(" | ")));
            }
        }
    }
    // The focus ring shows to a player who moves by keyboard, and not on the control a screen
    // opens with focused under a finger; a touch or click hides it again.
    void focusRingFollowsTheKeyboard()
    {
        Reader r;
        r.open("mainMenu");
        r.driver.advance(800);
        auto ringShown = [&] {
            QQuickItem* focused = r.window.activeFocusItem();
            for (QQuickItem* child : focused ? focused->childItems() : QList<QQuickItem*>{})
                if (child->property("border").value<QObject*>() && child->z() >= 1000)
                    return child->isVisible();
            return false;
        };
        QVERIFY(r.window.activeFocusItem());
        QVERIFY(!ringShown());
        QTest::keyClick(&r.window, Qt::Key_Tab);
        r.driver.advance(100);
        QVERIFY(ringShown());
        QTest::mouseClick(&r.window, Qt::LeftButton, {}, QPoint(2, r.window.height() / 2));
        r.driver.advance(100);
        QVERIFY(!ringShown());
    }
};

QTEST_MAIN(TstA11y)
#include "tst_a11y.moc"
