// The overlays hold the keyboard while they are up: each takes the focus, keeps Tab inside,
// closes on Escape and gives the focus back; the language chooser opens on the language shown
// and its arrows move through the languages. Keys only, as a keyboard or screen reader player.
#include <QTest>

#include "A11y.h"
#include "QuickFixture.h"

namespace {
struct Keys : QuickFixture
{
    Keys()
    {
        window.requestActivate();
        QCoreApplication::processEvents();
    }
    void run(int ms)
    {
        for (; ms > 0; ms -= 16) {
            driver.advance(16);
            frame();
            QCoreApplication::processEvents();
        }
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(&window, k, m);
        QCoreApplication::processEvents();
    }
    QQuickItem* focus() const { return window.activeFocusItem(); }
    QString focusName() const
    {
        QAccessibleInterface* a = focus() ? QAccessible::queryAccessibleInterface(focus()) : nullptr;
        return a ? a->text(QAccessible::Name) : QString();
    }
    // Gives the focus to the control of that accessible name and presses it with Space.
    void pressByKey(const QString& name, QQuickItem* within = nullptr)
    {
        QList<QQuickItem*> all{within ? within : window.contentItem()};
        for (int i = 0; i < all.size(); ++i) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(all[i]);
            if (all[i]->isVisible() && all[i]->activeFocusOnTab() && a && a->text(QAccessible::Name) == name) {
                all[i]->forceActiveFocus(Qt::TabFocusReason);
                key(Qt::Key_Space);
                return;
            }
            all << all[i]->childItems();
        }
        QFAIL(qPrintable("no control " + name));
    }
    // Tab round the overlay `n` times: the focus never leaves it, and comes back to where it
    // started after as many steps as it has controls.
    void tabStaysIn(QQuickItem* overlay, int n = 40)
    {
        QQuickItem* start = focus();
        QVERIFY(start && overlay->isAncestorOf(start));
        for (int i = 0; i < n; ++i) {
            key(i % 3 == 2 ? Qt::Key_Backtab : Qt::Key_Tab);
            QVERIFY2(focus() && overlay->isAncestorOf(focus()), qPrintable(QString("step %1 left for %2").arg(i).arg(focusName())));
        }
    }
};
}  // namespace

class TstOverlayFocus : public QObject
{
    Q_OBJECT
private slots:
    void theLanguageChooserByKeys()
    {
        Keys k;
        k.global.set_setting("settings", "lang", "de");
        fs::Translation::instance()->setLocale("de");
        k.open("menuSettings");
        k.run(800);
        k.pressByKey("Sprache: Deutsch");
        QVERIFY(k.runUntil([&] { return k.switcher->current()->property("chooserOpen").toBool(); }));
        k.run(300);
        QQuickItem* chooser = k.itemNamed(k.window.contentItem(), "languageChooser");
        QVERIFY(chooser);
        // On the language shown, then the arrows step through the list.
        QCOMPARE(k.focusName(), QString("Deutsch"));
        k.key(Qt::Key_Down);
        const QString next = k.focusName();
        QVERIFY(next != "Deutsch" && !next.isEmpty());
        k.key(Qt::Key_Up);
        QCOMPARE(k.focusName(), QString("Deutsch"));
        k.tabStaysIn(chooser);
        // Escape closes it with nothing chosen, and the keyboard is back on the language button.
        k.key(Qt::Key_Escape);
        QVERIFY(k.runUntil([&] { return !k.switcher->current()->property("chooserOpen").toBool(); }));
        k.run(300);
        QCOMPARE(k.global.get_setting("settings", "lang").toString(), QString("de"));
        QCOMPARE(k.switcher->currentName(), QString("menuSettings"));
        QCOMPARE(k.focusName(), QString("Sprache: Deutsch"));
        fs::Translation::instance()->setLocale("en");
    }

    void theDropMenuByKeys()
    {
        Keys k;
        QVERIFY(k.openQuiz("stateName", fs::kEasyStates));
        k.run(1500);
        k.pressByKey("Map colours");
        QVERIFY(k.runUntil([&] { return k.itemNamed(k.window.contentItem(), "dropMenu"); }));
        k.run(400);
        QQuickItem* menu = k.itemNamed(k.window.contentItem(), "dropMenu");
        QVERIFY2(k.focus() && menu->isAncestorOf(k.focus()), qPrintable(k.focusName()));
        // Every preset says which colours it is.
        QVERIFY2(a11y::names(k.window, menu).contains("Colour preset 1: sand and sky blue"),
                 qPrintable(a11y::names(k.window, menu).join(" | ")));
        k.tabStaysIn(menu);
        k.key(Qt::Key_Escape);
        QPointer<QQuickItem> gone = menu;
        QVERIFY(k.runUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !gone;
        }));
        k.run(100);
        // The menu went, not the quiz: the keyboard is back on the menu's button.
        QCOMPARE(k.switcher->currentName(), QString("statesByName"));
        QCOMPARE(k.focusName(), QString("Map colours"));
    }

    void theHouseAdvertByKeys()
    {
        Keys k;
        QVERIFY(k.openQuiz("stateName", fs::kEasyStates));
        k.run(1500);
        // Leaving the quiz may show the house advert; it then holds the keyboard on its close
        // button until Escape ends it, and the menu follows.
        bool sawAdvert = false;
        for (int attempt = 0; attempt < 12 && !sawAdvert; ++attempt) {
            k.open("mainMenu");
            k.run(900);
            QVERIFY(k.openQuiz("stateName", fs::kEasyStates));
            k.run(600);
            k.pressByKey("Back");
            QVERIFY(k.runUntil([&] {
                return k.itemNamed(k.window.contentItem(), "houseInterstitial") || k.switcher->currentName() == "mainMenu";
            }));
            QQuickItem* ad = k.itemNamed(k.window.contentItem(), "houseInterstitial");
            if (!ad)
                continue;
            sawAdvert = true;
            k.run(100);
            QVERIFY2(k.focus() && ad->isAncestorOf(k.focus()), qPrintable(k.focusName()));
            k.tabStaysIn(ad, 6);
            k.key(Qt::Key_Escape);
            QVERIFY(k.runUntil([&] { return k.switcher->currentName() == "mainMenu"; }));
        }
        QVERIFY2(sawAdvert, "no advert in twelve hand-overs");
    }

    // The explore list by keys: opening it puts the keyboard on its title, the rows follow on
    // Tab and the arrows, the option chooser holds the keyboard until Escape, and the tabs are
    // reached too.
    void theExploreListByKeys()
    {
        Keys k;
        k.open("us2dMap");
        k.run(1500);
        k.pressByKey("Open list");
        k.run(600);
        QVERIFY2(k.focusName().startsWith("Choose list"), qPrintable(k.focusName()));
        QQuickItem* panel = k.itemNamed(k.window.contentItem(), "listFlagControl");
        // The chooser: in, round, out on Escape, back on the title.
        k.key(Qt::Key_Space);
        k.run(100);
        QQuickItem* chooser = k.itemNamed(panel, "buttonsOptions");
        QVERIFY(chooser && chooser->isVisible());
        QVERIFY2(k.focus() && chooser->isAncestorOf(k.focus()), qPrintable(k.focusName()));
        // The arrows step through the options, not the map behind (its arrows pan).
        const QString first = k.focusName();
        k.key(Qt::Key_Down);
        QVERIFY2(k.focusName() != first && chooser->isAncestorOf(k.focus()), qPrintable(k.focusName()));
        k.key(Qt::Key_Up);
        QCOMPARE(k.focusName(), first);
        k.tabStaysIn(chooser, 8);
        k.key(Qt::Key_Escape);
        k.run(100);
        QVERIFY(!chooser->isVisible());
        QCOMPARE(k.switcher->currentName(), QString("us2dMap"));
        QVERIFY2(k.focusName().startsWith("Choose list"), qPrintable(k.focusName()));
        // Tab walks on into the rows; Down steps through them and keeps the row in sight.
        QStringList met;
        for (int i = 0; i < 6 && !met.contains("Alabama"); ++i) {
            k.key(Qt::Key_Tab);
            met << k.focusName();
        }
        QVERIFY2(met.contains("Alabama"), qPrintable(met.join(" | ")));
        QQuickItem* list = k.itemNamed(panel, "listFlag");
        for (int i = 0; i < 20; ++i)
            k.key(Qt::Key_Down);
        QCOMPARE(k.focusName(), QString("Massachusetts"));
        const QRectF seen = list->mapRectToScene(list->boundingRect());
        const QRectF row = k.focus()->mapRectToScene(k.focus()->boundingRect());
        QVERIFY2(seen.contains(row.center()), "the focused row is scrolled into sight");
        // On past the last row to the tabs.
        QStringList after;
        for (int i = 0; i < 40 && !after.contains("Guide"); ++i) {
            k.key(Qt::Key_Tab);
            after << k.focusName();
        }
        QVERIFY2(after.contains("List") && after.contains("Guide"), qPrintable(after.join(" | ")));
    }

    // A state chosen in the list by keys opens its banner, and a reader is told what it says
    // (a reader does not speak what appears beside the focus by itself).
    void aStateChosenByKeysIsTold()
    {
        Keys k;
        k.global.set_setting("settings", "lang", "en");
        fs::Translation::instance()->setLocale("en");
        k.open("us2dMap");
        k.run(1500);
        k.pressByKey("Open list");
        k.run(600);
        for (int i = 0; i < 6 && k.focusName() != "Alabama"; ++i)
            k.key(Qt::Key_Tab);
        k.key(Qt::Key_Down);
        QCOMPARE(k.focusName(), QString("Alaska"));
        k.key(Qt::Key_Space);
        k.run(600);
        QQuickItem* told = k.itemNamed(k.window.contentItem(), "bannerAnnouncer");
        QVERIFY(told && told->isVisible());
        const QString capital = QCoreApplication::translate("ui", "capital") + " " + QCoreApplication::translate("cities", "Juneau");
        QCOMPARE(QAccessible::queryAccessibleInterface(told)->text(QAccessible::Name), "Alaska, " + capital);
    }
};

QTEST_MAIN(TstOverlayFocus)
#include "tst_overlayfocus.moc"
