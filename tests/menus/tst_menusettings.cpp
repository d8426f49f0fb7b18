/*
 * Drives the settings screen, the language chooser, the map's drop menu and the list of other apps
 * with mouse events and screen reader actions, then checks what is shown, what is applied and what
 * reaches the settings file. Tests that need a screen build a Game or MapGame, open a screen by
 * name, look controls up by object name and act on them. Time moves by stepping the fixture's
 * driver, so a test presses, advances past the delay or animation, lets queued events run and then
 * compares. Saved values are read back through a second reader of the file, which keeps the
 * in-memory settings from vouching for themselves.
 */
#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include "../ads/tst_ads_fake.h"
#include "QuickFixture.h"
#include "core/AudioBus.h"
#include "core/BuildConfig.h"
#include "core/Device.h"
#include "core/Global.h"
#include "core/SettingsFile.h"
#include "core/Translation.h"
#include "core/UrlOpener.h"
#include "data/FlagImages.h"
#include "data/FlagSheets.h"
#include "menus/DropMenu.h"
#include "menus/LanguageTable.h"
#include "menus/OtherApps.h"
#include "menus/SettingsScreen.h"
#include "camera/MapCamera.h"
#include "core/SettingsTable.h"
#include "map/StateMapItem.h"
#include "map/MapStyle.h"
#include "map/PolygonLayer.h"
#include "map/StatePolygon.h"
#include "menus/ColorPresets.h"
#include "quiz/CollectedFlag.h"
#include "quiz/FlagBar.h"
#include "quiz/QuizCore.h"
#include "quiz/QuizScreen.h"
#include <QAccessible>
#include <QAccessibleActionInterface>

namespace {
struct Game : QuickFixture
{
    explicit Game(QSize size = {450, 800}) : QuickFixture(size)
    {
        // A file left by an earlier test would otherwise let stored() find values this test never
        // wrote.
        QFile::remove(fs::SettingsFile::defaultPath());
        // The saved language and the active translation are set separately, and both must be
        // English because the tests compare literal label texts such as "Vertical".
        global.set_setting("settings", "lang", "en");
        fs::Translation::instance()->setLocale("en");
    }
    // The device locale override is static state that outlives the fixture. Resetting it here
    // keeps a row of shownLanguage from deciding the language in the tests that follow.
    ~Game() { fs::Device::setLocaleForTest({}); }

    // Searches the current screen anew on each call and gives null for a name that isn't there,
    // which the tests use to prove that the chooser has gone. Look items up again after a screen
    // change instead of keeping the pointer.
    QQuickItem* item(const QString& name) { return findIn(switcher->current(), name); }
    QString text(const QString& name)
    {
        // A missing item gives an empty text, so the caller's comparison fails with a readable
        // message and no null pointer is followed.
        QQuickItem* i = item(name);
        return i ? i->property("text").toString() : QString();
    }
    void click(QQuickItem* target, QPointF at = {-1, -1})
    {
        // QVERIFY returns from this helper only: on a null target the failure is recorded, no
        // click is sent, and the calling test carries on.
        QVERIFY(target);
        // A negative x stands for "no point given" and selects the centre. A given point is in the
        // target's own coordinates and is converted to the window's below.
        if (at.x() < 0)
            at = QPointF(target->width() / 2, target->height() / 2);
        QTest::mouseClick(&window, Qt::LeftButton, {}, target->mapToScene(at).toPoint());
    }
    void clickAt(QPointF scene) { QTest::mouseClick(&window, Qt::LeftButton, {}, scene.toPoint()); }
    // Null when another screen is current, so it can be used only while the settings screen is
    // open.
    fs::SettingsScreen* settings() { return qobject_cast<fs::SettingsScreen*>(switcher->current()); }
    // A press on a tagged button, and the press handler's delay before it acts.
    void pressSetting(const QString& name)
    {
        click(item(name));
        // Goes 16 ms past the delay, so the handler has already acted when this returns.
        driver.advance(fs::SettingsScreen::kActDelayMs + 16);
    }
    // What a restarted game would read.
    // What the settings file holds, as a restarted game would read it.
    QVariant stored(const QString& section, const QString& key)
    {
        // Changes may still be only in memory, so they are written out before the file is read.
        global.flush_settings();
        fs::SettingsFile file(fs::SettingsFile::defaultPath(), QByteArray(fs::build::kSettingsPassphrase));
        // A file that won't load, an absent key and a value that won't decode all give an invalid
        // QVariant. That converts to 0, false or an empty text, so an expected value such as 40 or
        // "ja" also proves that the key was written.
        if (!file.load())
            return {};
        const QByteArray* raw = file.document().raw(section, key);
        if (!raw)
            return {};
        return fs::settingstext::decodeValue(*raw).value_or(QVariant());
    }
    FakeAds ads;
};

// Drags the sound slider from its handle to a value and lets go, checking on the way that only
// the shown value follows while the finger is down.
void dragSlider(Game& f, int value)
{
    auto* slider = f.item("soundSlider");
    QVERIFY(slider);
    auto* handle = slider->property("handle").value<QQuickItem*>();
    const qreal left = slider->property("leftPadding").toReal();
    // The handle's centre can't reach the ends of the track: it travels the padded width less one
    // handle width. With a span of 200, value 40 puts the centre 80 to the right of its leftmost
    // place, which is half a handle in from the left padding.
    const qreal span = slider->property("availableWidth").toReal() - handle->width();
    const QPointF from = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2));
    const QPointF to = slider->mapToScene(QPointF(left + handle->width() / 2 + span * value / 100.0, slider->height() / 2));
    // Volume and setting are noted before the press, so that the checks made with the button still
    // down can show neither has moved.
    const double dbBefore = fs::AudioBus::instance()->masterVolumeDb();
    const QVariant soundBefore = f.global.get_setting("settings", "sound");
    QTest::mousePress(&f.window, Qt::LeftButton, {}, from.toPoint());
    // Eight even steps, the last landing exactly on the target point. The slider thus sees a drag
    // that began on its handle, not a click on the track.
    for (int i = 1; i <= 8; ++i)
        QTest::mouseMove(&f.window, (from + (to - from) * i / 8.0).toPoint());
    QCOMPARE(f.settings()->sound(), value);
    // The filled part is a share of the whole background width, not of the handle's shorter
    // travel.
    QCOMPARE(f.item("soundProgress")->width(), slider->property("background").value<QQuickItem*>()->width() * value / 100.0);
    QCOMPARE(fs::AudioBus::instance()->masterVolumeDb(), dbBefore);
    QCOMPARE(f.global.get_setting("settings", "sound"), soundBefore);
    // Letting go is what applies and stores the value. The callers check the volume and the file
    // after this returns.
    QTest::mouseRelease(&f.window, Qt::LeftButton, {}, to.toPoint());
}
// A states-by-name game and its drop menu.
struct MapGame : Game
{
    MapGame(QSize size = {450, 800}) : Game(size)
    {
        // The level has to be chosen before openQuiz creates the screen. The name has the same
        // form as the score keys, such as "stateNameeasy" in the reset test.
        global.levelDiff = 25;
        global.levelName = "stateNameeasy";
    }
    fs::QuizScreen* openQuiz()
    {
        auto* q = qobject_cast<fs::QuizScreen*>(open("statesByName"));
        // Events queued by the opening run first, then the clock moves on, so callers get a quiz
        // that has been through its first steps.
        QCoreApplication::processEvents();
        driver.advance(50);
        return q;
    }
    QList<QQuickItem*> menus()
    {
        QList<QQuickItem*> out;
        // findChildren goes through all levels below the screen. A menu that is shrinking away is
        // still counted until its deferred deletion has run.
        for (auto* i : switcher->current()->findChildren<QQuickItem*>("dropMenu"))
            out << i;
        return out;
    }
    QQuickItem* openMenu()
    {
        click(item("dropMenuButton"));
        // Waits out the button's delay and a little more for the menu to appear. The first menu
        // found is returned, or null if there is none, so call this when no other menu is open.
        driver.advance(fs::SettingsScreen::kActDelayMs + 60);
        return menus().value(0);
    }
    QColor tint(const QString& state)
    {
        // Needs a quiz as the current screen and a state name that it knows, since neither pointer
        // is checked.
        return qobject_cast<fs::QuizScreen*>(switcher->current())->polygon(state)->tint();
    }
    // Where the map point is seen, in the window.
    QPointF onScreen(QPointF mapPoint)
    {
        auto* q = qobject_cast<fs::QuizScreen*>(switcher->current());
        // Two conversions: the map's camera places the point within the map item, then mapping to
        // a null item turns that into window coordinates.
        return q->map()->mapToItem(nullptr, q->map()->mapToScreen(mapPoint));
    }
};

// A screen reader's press on the control that holds a tap surface.
void accessiblePress(QQuickItem* control)
{
    QVERIFY(control);
    QQuickItem* tap = nullptr;
    // Only direct children are searched, and if several offer actions the last one is used.
    // readerAction is the deeper search, which also accepts the control itself.
    for (QQuickItem* c : control->childItems())
        if (QAccessible::queryAccessibleInterface(c) && QAccessible::queryAccessibleInterface(c)->actionInterface())
            tap = c;
    QVERIFY(tap);
    QAccessible::queryAccessibleInterface(tap)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}
// A screen reader's action on a control: on the control itself when it offers it (a check box,
// the slider), else on the tap surface it holds.
void readerAction(QQuickItem* control, const QString& action)
{
    QVERIFY(control);
    // Depth first, with the control tried before its children. It is held in a std::function
    // because the lambda has to call itself by name.
    std::function<QAccessibleInterface*(QQuickItem*)> find = [&](QQuickItem* i) -> QAccessibleInterface* {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(i);
        // Having an action interface isn't enough: the action asked for must be among its names,
        // so an element that offers only other actions is passed over and the search goes on below
        // it.
        if (a && a->actionInterface() && a->actionInterface()->actionNames().contains(action))
            return a;
        for (QQuickItem* c : i->childItems())
            if (QAccessibleInterface* hit = find(c))
                return hit;
        return nullptr;
    };
    QAccessibleInterface* a = find(control);
    QVERIFY2(a, qPrintable(control->objectName() + " offers no " + action));
    a->actionInterface()->doAction(action);
}
}  // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the one it is named after. Fixtures are local to the test functions, but the translation and
// audio objects are shared by the whole process, so a test must set up whatever it relies on from
// them.
class TstMenuSettings : public QObject
{
    Q_OBJECT
private slots:
    void languageTableMatchesTheAssets()
    {
        const fs::FlagLangSheetClass atlas;
        const QStringList files = QDir(fs::Translation::directory()).entryList({"ui_settings_*.qm"});
        QSet<QString> codes;
        for (const auto& row : fs::menus::kLanguages) {
            // The row's own flag or code is the failure message, which tells at once which
            // language lacks its picture or translation. The check goes one way: a .qm file
            // without a row in the table passes.
            QVERIFY2(!atlas.frame(row.flag).rect().isEmpty(), row.flag);
            QVERIFY2(files.contains(QStringLiteral("ui_settings_%1.qm").arg(row.code)), row.code);
            codes.insert(row.code);
        }
        // A set drops duplicates, so equal sizes prove that no two rows share a code.
        QCOMPARE(codes.size(), int(fs::menus::kLanguages.size()));
    }

    void shownLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("name");
        // The region part doesn't have to match: pt_BR finds the Portuguese row with its flag of
        // Portugal. The next rows cover a device language absent from the table, a saved choice
        // that differs from the device, and a saved text too short to count as a choice.
        QTest::newRow("device pt_BR") << "" << "pt_BR" << "Portugal" << "Português";
        QTest::newRow("device without a row: English") << "" << "el_GR" << "UnitedKingdom" << "English";
        QTest::newRow("saved language wins") << "ja" << "de_DE" << "Japan" << "日本語";
        QTest::newRow("one letter is no choice") << "x" << "cs_CZ" << "Czech" << "Čeština";
    }
    void shownLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QString, device);
        Game f;
        // Set after the fixture is built, because its constructor stores "en", and before the
        // screen is opened, because that is when the language to show is worked out.
        fs::Device::setLocaleForTest(device);
        f.global.set_setting("settings", "lang", lang);
        f.open("menuSettings");
        QTEST(f.settings()->langFlag(), "flag");
        QTEST(f.text("langName"), "name");
        QCOMPARE(f.item("langFlag")->property("source").toUrl(), fs::langFlagUrl(f.settings()->langFlag()));
        // A correct address could still name a picture that fails to load, so the loading state is
        // checked as well.
        QCOMPARE(f.item("langFlag")->property("status").toInt(), 1);  // Image.Ready
    }

    void sliderMutesAtZeroAndStoresOnRelease()
    {
        Game f;
        f.open("menuSettings");
        QCOMPARE(fs::AudioBus::instance()->masterVolumeDb(), -20.0);  // the stored 50, applied at opening
        dragSlider(f, 0);
        QCOMPARE(fs::AudioBus::instance()->masterVolumeDb(), -80.0);
        QVERIFY(f.settings()->soundOff());
        QCOMPARE(f.item("soundIcon")->property("source").toUrl().fileName(), QString("soundOff.png"));
        QCOMPARE(f.stored("settings", "sound").toInt(), 0);

        // Starts from the muted state, so it also shows that the icon and the volume come back.
        dragSlider(f, 40);
        QCOMPARE(fs::AudioBus::instance()->masterVolumeDb(), -24.0);
        QCOMPARE(f.item("soundIcon")->property("source").toUrl().fileName(), QString("soundOn.png"));
        QCOMPARE(f.stored("settings", "sound").toInt(), 40);
    }

    void zoomButtonsCheckIsStored()
    {
        Game f;
        f.open("menuSettings");
        auto* check = f.item("zoomButtonsCheck");
        QCOMPARE(check->property("checked").toBool(), false);
        f.click(check);
        QCOMPARE(f.stored("settings", "zoomBut").toBool(), true);
        // Opening the screen again makes it take the check from the setting. The box is looked up
        // afresh, since the earlier pointer belongs to the previous visit.
        f.open("menuSettings");
        QCOMPARE(f.item("zoomButtonsCheck")->property("checked").toBool(), true);
    }

    // Every control of the settings screen and the chooser does for a screen reader what a tap
    // does, and it lasts: stored in the file, and shown so on the next visit.
    void readerActionsAreTaps_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        const QString press = QAccessibleActionInterface::pressAction();
        // A check box offers both press and toggle, and either must have the same effect. The
        // expected values are one action away from the defaults: the sound goes from 50 to 51 and
        // the orientation from 1 (upright) to 0.
        QTest::newRow("zoom buttons, press") << "zoomButtonsCheck" << press << "zoomBut" << QVariant(true);
        QTest::newRow("zoom buttons, toggle") << "zoomButtonsCheck" << QAccessibleActionInterface::toggleAction() << "zoomBut" << QVariant(true);
        QTest::newRow("orientation") << "ButtonOrientation" << press << "orientation" << QVariant(0);
        QTest::newRow("sound, one step up") << "soundSlider" << QAccessibleActionInterface::increaseAction() << "sound" << QVariant(51);
        QTest::newRow("a language of the chooser") << "Germany" << press << "lang" << QVariant("de");
    }
    void readerActionsAreTaps()
    {
        QFETCH(QString, control);
        QFETCH(QString, action);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        Game f;
        f.open("menuSettings");
        // Chooser rows exist only while the chooser is open, so a control not found at first is
        // looked for there. The frame is needed because the grid places its rows when one is
        // drawn.
        if (!f.item(control)) {  // a row of the chooser
            f.pressSetting("ButtonLang");
            f.driver.advance(400);
            f.frame();
        }
        readerAction(f.item(control), action);
        // Long enough for the press delay and for the chooser's 0.2 s before closing. The queued
        // events may include a change of screen, as after a rotation.
        f.driver.advance(400);
        QCoreApplication::processEvents();
        // Compared as texts, so it doesn't matter whether the file gives a number back as an
        // integer or a double.
        QCOMPARE(f.stored("settings", key).toString(), value.toString());
        // Passing through the main menu makes the return to the settings a real second visit.
        f.open("mainMenu");
        f.open("menuSettings");
        QCOMPARE(f.global.get_setting("settings", key).toString(), value.toString());
        if (key == "zoomBut")
            QCOMPARE(f.item(control)->property("checked"), value);
    }

    void rotationLandsOnTheMainMenu()
    {
        Game f;
        // A banner counts as loaded beforehand, so the one load expected further down must come
        // from the rotation.
        f.ads.bannerIsLoaded = f.ads.interstitialIsLoaded = true;
        auto* s = f.open("menuSettings");
        QCOMPARE(f.text("orientationLabel"), QString("Vertical"));
        QCOMPARE(s->tagged("butSett").size(), 3);
        f.pressSetting("ButtonOrientation");
        // The press handler has acted by now, but the change of screen is delivered through the
        // event queue.
        QCoreApplication::processEvents();
        QVERIFY(f.window.width() > f.window.height());
        QCOMPARE(f.switcher->currentName(), QString("mainMenu"));
        QCOMPARE(f.stored("settings", "orientation").toInt(), 0);
        // The menu reloaded the banner for the new shape and cleared the flag.
        f.frame();
        QCoreApplication::processEvents();
        QCOMPARE(f.ads.bannerLoads, 1);
        QCOMPARE(f.stored("settings", "bannerResize").toBool(), false);

        // The way back is tested too: the label must follow the stored value 0, and a second press
        // must restore the upright window and the value 1.
        f.open("menuSettings");
        QCOMPARE(f.text("orientationLabel"), QString("Horizontal"));
        f.pressSetting("ButtonOrientation");
        QCoreApplication::processEvents();
        QVERIFY(f.window.width() < f.window.height());
        QCOMPARE(f.switcher->currentName(), QString("mainMenu"));
        QCOMPARE(f.stored("settings", "orientation").toInt(), 1);
    }

    void resetKeepsTheSettingsAndErasesTheResults()
    {
        Game f;
        f.global.set_setting("settings", "lang", "de");
        f.global.set_setting("settings", "sound", 30);
        // Results are nested by country and then by level name. Two modes get a result so that
        // both percentages on the menu have something to lose.
        f.global.set_setting("player", "scoreDict", QVariantMap{{"us", QVariantMap{{"stateNameeasy", 100.0}, {"guessFourhard", 64.0}}}});
        // Puts the old results into the file first. Finding them gone afterwards then shows that
        // the reset rewrote the file and didn't only clear memory.
        f.global.save_settings();
        fs::Translation::instance()->setLocale("de");
        f.open("menuSettings");
        auto* button = f.item("ButtonReset");
        f.click(button);
        f.click(button);  // locked until its effect ends: one reset
        f.driver.advance(fs::SettingsScreen::kPressEndMs + 16);
        // The lock must end with the effect, or the button would stay dead for the rest of the
        // visit.
        QVERIFY(button->property("enabled").toBool() && !button->property("busy").toBool());

        // After a restart: results gone, choices kept, and the menu shows 0 % everywhere.
        QCOMPARE(f.stored("player", "scoreDict").toMap(), QVariantMap());
        QCOMPARE(f.stored("settings", "lang").toString(), QString("de"));
        QCOMPARE(f.stored("settings", "sound").toInt(), 30);
        QCOMPARE(f.stored("settings", "orientation").toInt(), 1);
        // Reads the file as a new process would. The stored() checks come before this because they
        // flush the fixture's own settings object, not this one.
        fs::Global restarted;  // the live instance from here on
        restarted.startUp();
        f.open("mainMenu");
        QCOMPARE(findIn(f.item("mode_stateName"), "percent")->property("text").toString(), QString("0%"));
        QCOMPARE(findIn(f.item("mode_guessFour"), "percent")->property("text").toString(), QString("0%"));
    }

    void resetLabelFitsInFourSizes()
    {
        QList<int> tried;
        auto fitsAt = [&](int limit) {
            return [&tried, limit](int size) {
                tried.append(size);
                return size <= limit;
            };
        };
        using fs::menus::fitDown;
        QCOMPARE(fitDown(20, 2, 12, fitsAt(20)), 20);
        QCOMPARE(tried, QList<int>({20}));
        tried.clear();
        // Start 20, step 2: 20 and 18 are refused, 16 is accepted, and nothing smaller is tried.
        QCOMPARE(fitDown(20, 2, 12, fitsAt(16)), 16);
        QCOMPARE(tried, QList<int>({20, 18, 16}));
        tried.clear();
        // When nothing fits, the last size tried is returned all the same. The lower bound 12 is
        // exclusive, so four attempts are the most these arguments allow.
        QCOMPARE(fitDown(20, 2, 12, fitsAt(0)), 14);  // never 12
        QCOMPARE(tried, QList<int>({20, 18, 16, 14}));

        // On the screen: a long text in a narrow window shrinks, and still fits.
        Game f(QSize(300, 700));
        f.open("menuSettings");
        QCoreApplication::processEvents();
        auto* label = f.item("resetLabel");
        const int size = label->property("font").value<QFont>().pixelSize();
        QVERIFY(size >= 14 && size <= 20);
        QVERIFY(!label->property("truncated").toBool());
    }

    void chooserClosesAfterAChoiceAndSaves()
    {
        Game f;
        f.open("menuSettings");
        f.pressSetting("ButtonLang");
        QCOMPARE(f.item("back2")->opacity(), 1.0);
        QVERIFY(f.item("languageChooser"));
        QCOMPARE(f.settings()->tagged("buttonList").size(), int(fs::menus::kLanguages.size()));
        // The language is already English, so a file from before could hold "en" as well. With the
        // file gone, reading "en" proves that this choice caused a save.
        QFile::remove(fs::SettingsFile::defaultPath());

        // The language already set: still stored and saved, and closed 0.2 s later.
        f.frame();  // the chooser's grid places its rows in a frame
        f.click(findIn(f.item("UnitedKingdom"), "rowButton"));
        QCOMPARE(f.stored("settings", "lang").toString(), QString("en"));
        // Exactly one row may carry the mark of the current language.
        QCOMPARE(f.settings()->tagged("pickButton"), QList<QObject*>{f.item("UnitedKingdom")});
        QVERIFY(findIn(f.item("UnitedKingdom"), "highlight")->isVisible());
        // 180 ms is just short of the 0.2 s wait, so the chooser must still be fully there. The 32
        // ms that follow bring the total to 212 and must close it.
        f.driver.advance(180);
        QVERIFY(f.item("languageChooser")->isVisible());
        QCOMPARE(f.item("back2")->opacity(), 1.0);
        f.driver.advance(32);
        QCoreApplication::processEvents();
        QVERIFY(!f.settings()->chooserOpen());
        QVERIFY(!f.item("languageChooser"));
        QVERIFY(!f.item("back2")->isVisible());
    }

    void choosingJapaneseSwitchesEveryTextAtOnce()
    {
        Game f;
        f.open("menuSettings");
        f.pressSetting("ButtonLang");
        auto* list = f.item("languageList");
        // Content height less the view's height is the furthest the list can scroll. A row outside
        // the view can't be hit by a mouse click, so this has to come before the frame and the
        // click.
        list->setProperty("contentY", list->property("contentHeight").toReal() - list->height());  // Japan is far down
        f.frame();
        f.click(findIn(f.item("Japan"), "rowButton"));
        // Before the chooser closes.
        QVERIFY(f.item("languageChooser")->isVisible());
        QCOMPARE(f.text("title"), QString("設定"));
        QCOMPARE(f.text("orientationLabel"), QString("縦向き"));
        QCOMPARE(f.text("resetLabel"), QString("すべての記録をリセット"));
        QCOMPARE(f.text("langName"), QString("日本語"));
        QCOMPARE(f.settings()->langFlag(), QString("Japan"));
        QCOMPARE(f.stored("settings", "lang").toString(), QString("ja"));
        // Waits until the chooser has closed, as its backdrop would otherwise take the click meant
        // for the back button.
        f.driver.advance(240);
        f.click(f.item("buttonBack"));
        f.driver.advance(120);
        QCoreApplication::processEvents();
        QCOMPARE(f.switcher->currentName(), QString("mainMenu"));
        // The menu is opened after the switch and must use the new language as well, not just the
        // texts that were on screen at the time.
        QCOMPARE(findIn(f.item("mode_stateName"), "title")->property("text").toString(), QString("名前で州を探す"));
    }

    void chooserPressInsideOrOutside_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("stays");
        QTest::newRow("box header") << "header" << true;
        QTest::newRow("list space under the rows") << "list" << true;
        QTest::newRow("outside, over the back button") << "back" << false;
    }
    void chooserPressInsideOrOutside()
    {
        QFETCH(QString, where);
        QFETCH(bool, stays);
        Game f(QSize(450, 1700));  // tall enough for the list to end inside the box
        f.open("menuSettings");
        f.pressSetting("ButtonLang");
        // Pressed once the chooser has been drawn, as the player sees it: its grid places the
        // rows when a frame is made.
        f.frame();
        auto* box = f.item("chooserBox");
        auto* list = f.item("languageList");
        QPointF at;
        if (where == "header")
            at = box->mapToScene(QPointF(box->width() / 2, 20));
        else if (where == "list")
            at = list->mapToScene(QPointF(list->width() / 2, list->height() - 3));
        else
            at = f.item("buttonBack")->mapToScene(QPointF(28, 28));
        // Makes sure the "list" point, 3 pixels above the list's bottom edge, really is empty
        // space. If the rows reached that far, the press would choose a language and the case
        // would test something else.
        QVERIFY(list->property("contentHeight").toReal() < list->height() - 3);
        f.clickAt(at);
        f.driver.advance(500);
        QCOMPARE(f.item("back2")->opacity(), stays ? 1.0 : 0.0);
        QCOMPARE(f.settings()->chooserOpen(), stays);
        // The press that closes the chooser lands on its backdrop, not on the buttons under it.
        QCoreApplication::processEvents();
        QCOMPARE(f.switcher->currentName(), QString("menuSettings"));
        QCOMPARE(f.global.get_setting("settings", "lang").toString(), QString("en"));
    }

    void backOpensTheMenuWithoutAnAdvert()
    {
        Game f;
        // With an advert ready to show, a count of zero means that leaving the settings didn't ask
        // for one. With none loaded the count would prove little.
        f.ads.interstitialIsLoaded = true;
        f.open("menuSettings");
        f.click(f.item("buttonBack"));
        f.driver.advance(120);
        QCoreApplication::processEvents();
        QCOMPARE(f.switcher->currentName(), QString("mainMenu"));
        QCOMPARE(f.ads.shows, 0);
    }

    void presetsStartWithTheDefaultStyle()
    {
        // The preset is a list of strings and the default a list of variants, so both are brought
        // to the same type before comparing. If they differed, a new player's map would match no
        // first preset.
        QCOMPARE(QVariant(fs::menus::kColorPresets.front().mapStyle()).toList(),
                 fs::defaultSettings().entry("settings", "mapStyle")->value.toList());
    }

    void openingTheDropMenuSavesAndRecoloursNothing()
    {
        MapGame f;
        f.openQuiz();
        // Removed once the quiz is open, so that a file found later can only come from opening the
        // menu. Filling the check boxes from the settings must not count as the player changing
        // them.
        QFile::remove(fs::SettingsFile::defaultPath());
        const QColor before = f.tint("Ohio");
        accessiblePress(f.item("dropMenuButton"));  // a screen reader opens it as a tap does
        f.driver.advance(200);
        auto* menu = f.menus().value(0);
        QVERIFY(menu);
        QCOMPARE(menu->scale(), 1.0);
        QCOMPARE(findIn(menu, "shadowCheck")->property("checked").toBool(), true);
        QCOMPARE(findIn(menu, "hintCheck")->property("checked").toBool(), false);
        f.global.flush_settings();
        QVERIFY(!QFile::exists(fs::SettingsFile::defaultPath()));
        QCOMPARE(f.tint("Ohio"), before);
    }

    void dropMenuControlsStoreThenApply()
    {
        MapGame f;
        // Many colours is switched on first, so Ohio starts with some other tint and the preset
        // has to turn this setting off as well as recolour the map.
        f.global.set_setting("settings", "color256", true);
        auto* quiz = f.openQuiz();
        QVERIFY(f.tint("Ohio") != QColor("#08b486"));
        auto* menu = f.openMenu();
        f.click(findIn(menu, "colorPal8"));
        QCOMPARE(f.tint("Ohio"), QColor("#08b486"));
        QCOMPARE(f.stored("settings", "color256").toBool(), false);
        // Control names count from 1 and the table from 0, so colorPal8 is entry 7.
        QCOMPARE(f.stored("settings", "mapStyle").toStringList(), fs::menus::kColorPresets[7].mapStyle());
        // Qt reads eight hex digits with the alpha first, so the e7 at the front of the shadow's
        // colour is its opacity.
        QCOMPARE(quiz->map()->imageBack()->bases().first()->polygons().first()->tint().alpha(), 0xe7);  // "#e718596b"

        f.click(findIn(menu, "manyColours"));
        QCOMPARE(f.stored("settings", "color256").toBool(), true);
        // Which palette colour a state gets isn't fixed here. The tint only has to occur in the
        // base palette, and just once.
        QVERIFY(std::count(fs::ColorStyle::basePalette().begin(), fs::ColorStyle::basePalette().end(), f.tint("Ohio")) == 1);

        f.click(findIn(menu, "shadowCheck"));
        QCOMPARE(f.stored("settings", "shadow").toBool(), false);
        QVERIFY(!quiz->map()->imageBack()->isVisible());
        f.click(findIn(menu, "hintCheck"));
        QCOMPARE(f.stored("settings", "showHint").toBool(), true);
        QVERIFY(f.menus().contains(menu));  // presses on its controls keep it open
    }

    // The drop menu's switches and presets, pressed by a screen reader: stored and applied as a
    // tap stores and applies them.
    void dropMenuReaderPressesAreTaps()
    {
        MapGame f;
        auto* quiz = f.openQuiz();
        auto* menu = f.openMenu();
        // No mouse event is involved from here on, so these checks fail if a control does its work
        // only in its mouse handler.
        readerAction(findIn(menu, "colorPal8"), QAccessibleActionInterface::pressAction());
        QCOMPARE(f.stored("settings", "mapStyle").toStringList(), fs::menus::kColorPresets[7].mapStyle());
        QCOMPARE(f.tint("Ohio"), QColor("#08b486"));
        readerAction(findIn(menu, "shadowCheck"), QAccessibleActionInterface::pressAction());
        QCOMPARE(f.stored("settings", "shadow").toBool(), false);
        QVERIFY(!quiz->map()->imageBack()->isVisible());
        readerAction(findIn(menu, "hintCheck"), QAccessibleActionInterface::toggleAction());
        QCOMPARE(f.stored("settings", "showHint").toBool(), true);
        readerAction(findIn(menu, "manyColours"), QAccessibleActionInterface::pressAction());
        QCOMPARE(f.stored("settings", "color256").toBool(), true);
    }

    void dropMenuPressInsideOrOutside()
    {
        MapGame f;
        auto* quiz = f.openQuiz();
        auto* menu = f.openMenu();
        // Inside the menu but on no control: it stays, and the map gets nothing.
        f.clickAt(menu->mapToScene(QPointF(menu->width() - 6, menu->height() - 6)));
        f.driver.advance(300);
        QCOMPARE(f.menus(), QList<QQuickItem*>{menu});
        // A press on the menu's empty area must be swallowed, since passing it on would count as a
        // wrong or right answer in the quiz.
        QCOMPARE(quiz->core()->countClickAll, 0);

        // On the map: the menu shrinks away and the tap is still an answer.
        QPointF at(-1, -1);
        // Looks for a state that can be tapped with certainty: its centre lies within its own
        // shape, is inside the window, isn't covered by the menu and is more than 200 pixels from
        // the top. The sign of the stored y is dropped to get a map point.
        for (const fs::StateRecord& r : quiz->states().txtJson()) {
            const QPointF centre(r.ctrx, std::abs(r.ctry));
            const QPointF p = f.onScreen(centre);
            if (quiz->stateAt(centre) == r.name && QRectF(0, 0, f.window.width(), f.window.height()).contains(p)
                && !menu->contains(menu->mapFromScene(p)) && p.y() > 200) {
                at = p;
                break;
            }
        }
        QVERIFY(at.x() >= 0);
        f.clickAt(at);
        // Closing starts with the press itself, while the menu is still visible and shrinking. The
        // same press must already have been counted as an answer.
        QVERIFY(menu->property("closing").toBool());
        QCOMPARE(quiz->core()->countClickAll, 1);
        f.driver.advance(fs::DropMenuController::kScaleMs + 32);
        // Objects given to deleteLater wait for a return to the event loop, which doesn't happen
        // inside a test function, so the pending deletions are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f.menus().isEmpty());
    }

    void secondButtonPressReplacesTheMenu()
    {
        MapGame f;
        f.openQuiz();
        // A QPointer turns null when its object is deleted, which tells the old menu from the new
        // one safely.
        QPointer<QQuickItem> first = f.openMenu();
        f.click(f.item("dropMenuButton"));
        QVERIFY(first->property("closing").toBool());
        f.driver.advance(fs::DropMenuController::kScaleMs + 32);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        // One menu at full size is left: the old one went and the second press still opened its
        // own.
        QCOMPARE(f.menus().size(), 1);
        QCOMPARE(f.menus().first()->scale(), 1.0);
    }

    void exploreMenuIsPartOfTheScreen()
    {
        MapGame f;
        f.open("us2dMap");
        f.driver.advance(200);
        // No button has been pressed: on this screen the menu is there from the start, and
        // openMenu isn't used.
        QPointer<QQuickItem> menu = f.menus().value(0);
        QVERIFY(menu);
        QCOMPARE(menu->scale(), 1.0);  // dropped in at opening
        QVERIFY(!findIn(menu, "hintPanel")->isVisible());
        f.clickAt(QPointF(f.window.width() - 20, f.window.height() - 20));  // outside presses leave it
        f.driver.advance(200);
        QVERIFY(menu->isVisible());
        f.click(findIn(menu, "dropMenuBack"));
        f.driver.advance(fs::DropMenuController::kScaleMs + 32);
        // Runs any pending deletion, so that a menu destroyed by mistake would show up as a null
        // pointer in the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(menu && !menu->isVisible());  // hidden, not taken from the screen's layout
        // Called by name through the meta-object, so renaming the item's open method breaks this
        // at run time, not when compiling.
        QMetaObject::invokeMethod(menu, "open");
        f.driver.advance(200);
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->scale(), 1.0);
    }

    void otherAppsRowRule_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("spacer");
        QTest::addColumn<int>("rows");
        QTest::newRow("three a row") << 1920 << false << 1;
        QTest::newRow("two a row") << 1040 << true << 2;
        QTest::newRow("one a row") << 450 << false << 3;
    }
    void otherAppsRowRule()
    {
        QFETCH(int, windowWidth);
        QFETCH(bool, spacer);
        QFETCH(int, rows);
        // Only whole boxes count: 640 holds two of 320, while 639.9 holds one. A box width of zero
        // gives zero and no division.
        QCOMPARE(fs::menus::boxesPerRow(640, 320), 2);
        QCOMPARE(fs::menus::boxesPerRow(639.9, 320), 1);
        QCOMPARE(fs::menus::boxesPerRow(100, 0), 0);

        // Upright windows draw a phone's single column, grown; turned ones fit what they can.
        Game f(QSize(windowWidth, windowWidth > 1000 ? 700 : 1000));
        // The stored orientation has to agree with the window's shape. A width of 1920 gives a
        // 1920 by 700 window with orientation 0, and 450 gives 450 by 1000 with orientation 1.
        f.global.set_setting("settings", "orientation", windowWidth > 1000 ? 0 : 1);
        f.open("mainMenu");
        f.click(f.item("other apps"));
        f.driver.advance(300);
        QCoreApplication::processEvents();
        f.frame();  // lays out the rows
        QVERIFY(f.item("otherApps"));
        QCOMPARE(f.item("appSpacer")->isVisible(), spacer);
        // Boxes side by side share a y, so the number of different values is the number of rows.
        QSet<qreal> ys;
        for (int i = 0; i < 3; ++i)
            ys.insert(f.item(QStringLiteral("appBox%1").arg(i))->y());
        QCOMPARE(int(ys.size()), rows);
    }

    // One box's size for the room the boxes have (less margins) and the screen's scale.
    void otherAppsBoxSize_data()
    {
        QTest::addColumn<QSizeF>("room");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<bool>("tall");
        // The basic box is 360 by 212, and an upright screen multiplies it by the scale: 2.0 gives
        // 720 by 424.
        QTest::newRow("phone upright: a phone's box") << QSizeF(434, 680) << 1.0 << QSizeF(360, 212) << false;
        QTest::newRow("tablet upright: grown") << QSizeF(1064, 1500) << 2.0 << QSizeF(720, 424) << false;
        QTest::newRow("turned, two rows fit: two a row") << QSizeF(1024, 540) << 1.3 << QSizeF(360, 212) << false;
        // Two rows need 424 in height and only 300 is there, so the three boxes share one row: 784
        // / 3 is cut to 261. In the next row 600 / 3 would leave just 200 each, so the basic box
        // is kept and the list scrolls.
        QTest::newRow("turned phone: three narrower in one row") << QSizeF(784, 300) << 1.0 << QSizeF(261, 212) << false;
        QTest::newRow("turned, too narrow for three: scrolls") << QSizeF(600, 250) << 1.0 << QSizeF(360, 212) << false;
        QTest::newRow("desktop column: three grown, tall") << QSizeF(1536, 850) << 2.0 << QSizeF(512, 589) << true;
        // Each box gets 1536 / 3 = 512, and the height keeps the basic proportions: 512 * 212 /
        // 360 is about 301.5, expected as 302. With more height, as in the row above, the box is
        // stretched and marked tall.
        QTest::newRow("one row, but low: not tall") << QSizeF(1536, 380) << 2.0 << QSizeF(512, 302) << false;
    }
    void otherAppsBoxSize()
    {
        QFETCH(QSizeF, room);
        QFETCH(double, scale);
        QFETCH(QSizeF, box);
        const fs::menus::AppBox b = fs::menus::appBox(room, scale);
        // Rounded to two decimals so that floating-point remains from dividing the width don't
        // fail the comparison.
        QCOMPARE(qRound(b.width * 100) / 100.0, box.width());
        QCOMPARE(b.height, box.height());
        QTEST(b.tall, "tall");
    }

    void otherAppsLinkAndBack()
    {
        Game f;
        QList<QUrl> opened;
        // The sink holds a reference to the local list, so it has to be taken out again at the end
        // of the test, before the list is gone.
        fs::UrlOpener::setSinkForTest([&](const QUrl& u) { opened.append(u); });
        f.open("mainMenu");
        f.click(f.item("other apps"));
        f.driver.advance(300);
        f.frame();  // lays out the boxes
        f.click(f.item("appLink1"));
        f.driver.advance(120);
        QCOMPARE(opened.size(), 1);
        // Link names count from 0, like the table, so appLink1 must open the address of the second
        // app.
        QCOMPARE(opened.first(), QUrl(fs::OtherAppsController::apps().at(1).toMap().value("url").toString()));
        QCOMPARE(opened.first().scheme(), QString("https"));
        f.click(f.item("otherAppsBack"));
        f.driver.advance(120);
        QCoreApplication::processEvents();
        QVERIFY(!f.item("otherApps"));
        QCOMPARE(f.switcher->currentName(), QString("mainMenu"));
        fs::UrlOpener::setSinkForTest({});
    }
};

// Supplies main() with the application object that windows and events need. The moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TstMenuSettings)
#include "tst_menusettings.moc"
