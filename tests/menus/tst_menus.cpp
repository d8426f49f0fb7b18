/*
 * Checks the menu rules as plain functions, and the main menu and end-of-level screens as a player
 * would meet them. A screen test builds its own fixture, stores the settings, scores or result it
 * needs, and then opens the screen. It finds items by object name, clicks them through the window
 * and moves the driver's clock by hand, so timings are exact to the millisecond. Screen changes
 * can finish through the event loop, which is why pending events are run before the current
 * screen's name is read. The device locale and the translation outlive a fixture, so a test that
 * changes them directly sets them back at its end.
 */
#include <QFontMetricsF>
#include <QSignalSpy>
#include <QTextLayout>

#include "../ads/tst_ads_fake.h"
#include "QuickFixture.h"
#include "core/Device.h"
#include "core/Global.h"
#include "core/ScreenOps.h"
#include "core/Translation.h"
#include "menus/LanguageTable.h"
#include "menus/MainMenuController.h"
#include "menus/MenuRules.h"
#include "menus/RippleItem.h"
#include "quiz/QuizCore.h"

namespace {
// Clicks the window at a point given in the item's own coordinates, so the press takes the same
// route as a real one and whatever lies on top receives it.
void click(QuickFixture& f, QQuickItem* item, QPointF at = {-1, -1})
{
    // A failed QVERIFY returns from this helper only: the failure is recorded, but the calling
    // test carries on.
    QVERIFY(item);
    // A negative x, as in the default point, stands for the item's centre; y is not looked at for
    // this.
    if (at.x() < 0)
        at = QPointF(item->width() / 2, item->height() / 2);
    QTest::mouseClick(&f.window, Qt::LeftButton, {}, item->mapToScene(at).toPoint());
}

// Looks only inside the screen that is current now, so after a screen change the same name finds
// the new screen's item.
QQuickItem* find(QuickFixture& f, const QString& name)
{
    return findIn(f.switcher->current(), name);
}

// The mode cards use the same names for their parts, such as "mainButton", so the search starts at
// the card and not at the screen.
QQuickItem* part(QuickFixture& f, const QString& mode, const QString& name)
{
    return findIn(find(f, "mode_" + mode), name);
}

// A MouseArea's own "enabled" is apart from the item's (inherited) one; both must hold.
bool takesPresses(QQuickItem* item)
{
    return item && item->isEnabled() && item->property("enabled").toBool();
}

// A missing item reads as an empty text, so a comparison with a real caption fails instead of
// crashing.
QString text(QQuickItem* item)
{
    return item ? item->property("text").toString() : QString();
}

// A screen that offers the advert hand-over, as the map screens do.
class ScreenWithHandOver : public fs::GameScreen, public fs::ShowInterAdOp
{
    Q_OBJECT
    Q_INTERFACES(fs::ShowInterAdOp)
public:
    // Only counts, so a test can tell that back chose the hand-over without any advert being
    // shown.
    void showInterAd() override { ++calls; }
    int calls = 0;
};

// The fixture with a steered advertising service and a chosen language.
struct Game : QuickFixture
{
    // The base fixture is complete before this body runs, so the language is stored before a test
    // can open its first screen.
    explicit Game(const QString& lang = "en", QSize size = {450, 800}) : QuickFixture(size)
    {
        global.set_setting("settings", "lang", lang);
    }
    FakeAds ads;
};
}  // namespace

// Qt Test runs each private slot as a test; a slot with a partner ending in _data runs once for
// every row that partner adds, and fetches the row's columns by name.
class TstMenus : public QObject
{
    Q_OBJECT
private slots:
    // A choice label breaks at its space, never inside the word, also in scripts that may break
    // between any two letters.
    void choiceWordsStayWhole_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("ja") << QString::fromUtf8("むずかしい");
        QTest::newRow("zh") << QString::fromUtf8("非常困难");
        QTest::newRow("ko") << QString::fromUtf8("어려움");
        QTest::newRow("en") << QString("Difficult");
    }
    void choiceWordsStayWhole()
    {
        QFETCH(QString, word);
        // The space before the percentage is the one place where a break is wanted.
        const QString text = fs::Translation::unbroken(word) + " 100%";
        const QFont font("Noto Sans CJK JP", 28);
        // Too narrow even for the word (the label's fit then shrinks it whole).
        const qreal width = QFontMetricsF(font).horizontalAdvance(word) * 0.8;
        QTextLayout layout(text, font);
        QTextOption wrap;
        // WordWrap breaks only where the text allows it and lets a word that is too long overflow
        // its line; a mode that may wrap anywhere would cut the word and prove nothing.
        wrap.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(wrap);
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width must be set before the line is measured, as it decides how many characters
            // the line takes.
            line.setLineWidth(width);
            // U+2060 is the invisible word joiner, which forbids a break where it stands. It is
            // taken out, along with the space at the break, so that the line compares equal to the
            // plain word.
            lines << text.mid(line.textStart(), line.textLength()).remove(QChar(0x2060)).trimmed();
        }
        layout.endLayout();
        QCOMPARE(lines, QStringList({word, "100%"}));
    }

    void timeText_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << qint64(0) << "0:00.0";
        // 61234 ms is 1 minute, 1 second and 234 ms; the tenths are cut, which leaves 1:01.2.
        QTest::newRow("61.234 s") << qint64(61234) << "1:01.2";
        // Rounding would give 60.0 seconds here, so the tenths must be cut: 59.999 shows as 59.9.
        QTest::newRow("just under a minute") << qint64(59999) << "0:59.9";
        // Only minutes within the hour are shown, so 60 minutes reads as 0.
        QTest::newRow("one hour drops the hour") << qint64(3600000) << "0:00.0";
        QTest::newRow("59:59.9") << qint64(3599999) << "59:59.9";
        QTest::newRow("negative is zero") << qint64(-5) << "0:00.0";
    }
    void timeText()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, expected);
        QCOMPARE(fs::menus::timeText(ms), expected);
    }

    void modeScores_data()
    {
        QTest::addColumn<QVariantMap>("levels");
        QTest::addColumn<int>("easy");
        QTest::addColumn<int>("hard");
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("played");
        QTest::newRow("easy 100, hard 0") << QVariantMap{{"stateNameeasy", 100.0}, {"stateNamehard", 0.0}} << 100 << 0 << 50 << true;
        // A level without a score counts as 0 in the average: (85 + 0) / 2 = 42.5, cut to 42.
        QTest::newRow("average is cut") << QVariantMap{{"stateNameeasy", 85.0}} << 85 << 0 << 42 << true;
        // The average is taken before the cut: (99.9 + 0.6) / 2 = 50.25 gives 50, while the cut
        // values 99 and 0 would give 49.
        QTest::newRow("fractions are cut") << QVariantMap{{"stateNameeasy", 99.9}, {"stateNamehard", 0.6}} << 99 << 0 << 50 << true;
        // Scores are keyed by mode name plus "easy" or "hard", so a guessFour score leaves
        // stateName unplayed.
        QTest::newRow("other modes do not count") << QVariantMap{{"guessFoureasy", 70.0}} << 0 << 0 << 0 << false;
        QTest::newRow("never played") << QVariantMap{} << 0 << 0 << 0 << false;
    }
    void modeScores()
    {
        QFETCH(QVariantMap, levels);
        // The scores are nested, region first and then level, so the row's levels are wrapped
        // under "us" here.
        const auto s = fs::menus::modeScores({{"us", levels}}, "us", "stateName");
        QTEST(s.easy, "easy");
        QTEST(s.hard, "hard");
        QTEST(s.percent, "percent");
        QTEST(s.played, "played");
        QCOMPARE(fs::menus::modeScores({{"eu", levels}}, "us", "stateName").played, false);  // missing region
    }

    void fontFitting()
    {
        using fs::menus::FontPick;
        // Both the asset and the size must match, since a right size with the wrong asset would
        // still draw differently.
        auto same = [](FontPick a, QString asset, int size) { return a.asset == asset && a.size == size; };
        QVERIFY(same(fs::menus::modeTitleFont(1), "", 0));
        QVERIFY(same(fs::menus::modeTitleFont(2), "resize1", 16));
        QVERIFY(same(fs::menus::modeTitleFont(4), "resize2", 14));
        QVERIFY(same(fs::menus::exploreCaptionFont(2), "resize1", 20));
        QVERIFY(same(fs::menus::exploreCaptionFont(3), "resize2", 16));
        QVERIFY(same(fs::menus::choiceLabelsFont(1, 2), "resize1", 24));
        QVERIFY(same(fs::menus::choiceLabelsFont(3, 1), "", 0));
        QCOMPARE(fs::menus::gradientPosition(0, 7), 0.0);
        // The last of seven has index 6, so its position is 6 / 6 = 1.
        QCOMPARE(fs::menus::gradientPosition(6, 7), 1.0);
        // A single entry has no span to divide by: index / (count - 1) would be 0 / 0, so the
        // answer must be the start.
        QCOMPARE(fs::menus::gradientPosition(0, 1), 0.0);
    }

    // Easy and hard of one card always share a size and a shape, whatever the lengths.
    void choiceLabelsShareSizeAndShape_data()
    {
        QTest::addColumn<QString>("easy");
        QTest::addColumn<QString>("hard");
        QTest::addColumn<qreal>("width");   // in widths of the letter M at 24 px
        QTest::addColumn<int>("size");      // 0: shrunk below 24, to fit
        QTest::addColumn<bool>("twoLines");
        QTest::newRow("both fit on one line") << "Easy" << "Hard" << 7.0 << 24 << false;
        QTest::newRow("one longer: both on two lines") << "Leicht" << "Schwer" << 6.0 << 24 << true;
        // The shrunk size depends on the font's metrics, so the row gives 0 and the test checks a
        // range and the fit instead of a number.
        QTest::newRow("a word wider than the box: both shrink") << "Легко" << "Сложно" << 3.5 << 0 << true;
    }
    void choiceLabelsShareSizeAndShape()
    {
        QFETCH(QString, easy);
        QFETCH(QString, hard);
        QFETCH(qreal, width);
        QFETCH(int, size);
        QFETCH(bool, twoLines);
        QFont font("DejaVu Sans");
        font.setBold(true);
        font.setPixelSize(24);
        // The box is measured in letter widths of the font really found, so the rows hold up when
        // another font stands in for the named one.
        const qreal w = width * QFontMetricsF(font).horizontalAdvance(QLatin1Char('M'));
        // Both labels and both percentages go in with one call, because the answer is one size and
        // one line count for the pair. The last argument, 12, is the smallest size the check below
        // accepts.
        const auto fit = fs::menus::fitChoiceLabels(font, w, 200, 0.9, {easy, hard}, {"85%", "100%"}, 12);
        QCOMPARE(fit.twoLines, twoLines);
        if (size) {
            QCOMPARE(fit.size, size);
            return;
        }
        // It must have shrunk from 24 but not gone below the minimum of 12.
        QVERIFY(fit.size < 24 && fit.size >= 12);
        font.setPixelSize(fit.size);
        // On two lines the word and its percentage stand apart, so each has to fit the width by
        // itself; "100%" is the longer of the two percentages.
        for (const QString& word : {easy, hard, QStringLiteral("100%")})
            QVERIFY2(QFontMetricsF(font).horizontalAdvance(word) <= w, qPrintable(word));
    }

    void rippleTimeline()
    {
        using R = fs::RippleItem;
        // end-of-level: grow 0.25 s, collapse at 0.3 s, removed at 0.33 s
        QCOMPARE(R::radiusAt(0, 100, 250, 300, 330), 0.0);
        // Halfway through the growth, cubic out gives 1 - 0.5³ = 0.875, a radius of 87.5, where
        // linear growth would give only 50.
        QVERIFY(R::radiusAt(125, 100, 250, 300, 330) > 80);  // cubic out: most of it early
        QCOMPARE(R::radiusAt(250, 100, 250, 300, 330), 100.0);
        // 5 ms into the collapse the circle is at half its full radius.
        QCOMPARE(R::radiusAt(305, 100, 250, 300, 330), 50.0);
        // Radius 0 still belongs to a living ripple that has collapsed; from the end time on, the
        // answer is -1, meaning there is none.
        QCOMPARE(R::radiusAt(320, 100, 250, 300, 330), 0.0);
        QCOMPARE(R::radiusAt(330, 100, 250, 300, 330), -1.0);
        // a layer that stays filled
        QCOMPARE(R::radiusAt(100000, 100, 350, -1, -1), 100.0);
    }

    void backButtonUsesTheHandOverWhenOffered()
    {
        QuickFixture f;
        fs::menus::MenuRules rules;
        ScreenWithHandOver map;
        fs::GameScreen::setCurrent(&map);
        rules.back();
        QCOMPARE(map.calls, 1);
        // Another screen takes the map's place, one with no hand-over to offer, so back now has to
        // lead to the main menu.
        f.open("somewhere");
        rules.back();
        QCoreApplication::processEvents();
        QCOMPARE(f.switcher->currentName(), QString("mainMenu"));
    }

    void atMostOneModeButtonOpen()
    {
        Game f;
        auto* screen = f.open("mainMenu");
        click(f, part(f, "stateName", "mainButton"));
        // Gives the card time to finish opening before the next press.
        f.driver.advance(300);
        click(f, part(f, "capitalState", "mainButton"));
        f.driver.advance(300);
        // The tag holds the open card alone: opening the second card has to take the first one
        // out.
        QCOMPARE(screen->tagged("buttonTypePressed"), QList<QObject*>{find(f, "mode_capitalState")});
        QCOMPARE(screen->tagged("buttonType").size(), 6);
        QCOMPARE(screen->tagged("buttonType").first(), find(f, "mode_stateName"));
        QCOMPARE(find(f, "mode_stateName")->property("openness").toDouble(), 0.0);
        QCOMPARE(find(f, "mode_capitalState")->property("openness").toDouble(), 1.0);
        QVERIFY(takesPresses(part(f, "stateName", "mainButton")));
        QVERIFY(!takesPresses(part(f, "stateName", "easyButton")));
        // On an open card the main button gives way to the two choices, and on a closed card it is
        // the other way round, so a press cannot reach both.
        QVERIFY(!takesPresses(part(f, "capitalState", "mainButton")));
        QVERIFY(takesPresses(part(f, "capitalState", "hardButton")));
    }

    void percentagesAndTint()
    {
        Game f;
        f.global.set_setting("player", "scoreDict",
                             QVariantMap{{"us", QVariantMap{{"stateNameeasy", 100.0}, {"stateNamehard", 0.0}, {"blastStateeasy", 85.0}}}});
        f.open("mainMenu");
        QVERIFY(!part(f, "stateName", "easyLabel"));  // the choices are made when the card opens
        click(f, part(f, "stateName", "mainButton"));
        f.driver.advance(300);
        QCOMPARE(text(part(f, "stateName", "easyLabel")), QString("Easy 100%"));
        QCOMPARE(text(part(f, "stateName", "hardLabel")), QString("Hard 0%"));
        QCOMPARE(text(part(f, "stateName", "percent")), QString("50%"));
        // A card with an average of 50 carries this green, while the unplayed flagState card below
        // must have some other colour.
        QCOMPARE(part(f, "stateName", "box")->property("color").value<QColor>(), QColor("#51b579"));
        // Only the easy level has a score: 85 / 2 = 42.5, shown as 42.
        QCOMPARE(text(part(f, "blastState", "percent")), QString("42%"));
        QCOMPARE(text(part(f, "flagState", "percent")), QString("0%"));
        QVERIFY(part(f, "flagState", "box")->property("color").value<QColor>() != QColor("#51b579"));
    }

    void choosingOpensTheQuizOnce_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("levelDiff");
        QTest::addColumn<QString>("levelName");
        QTest::newRow("easy") << "easyButton" << 25 << "sixStateeasy";
        QTest::newRow("hard") << "hardButton" << 50 << "sixStatehard";
    }
    void choosingOpensTheQuizOnce()
    {
        QFETCH(QString, choice);
        Game f;
        f.open("mainMenu");
        click(f, part(f, "sixState", "mainButton"));
        f.driver.advance(300);
        // Made after the menu is open, so the menu's own opening is not counted.
        QSignalSpy opened(f.switcher.get(), &fs::ScreenSwitcher::currentChanged);
        click(f, part(f, "sixState", choice));
        // Second taps on either choice do nothing.
        click(f, part(f, "sixState", "easyButton"));
        // In the easy row this press would turn the difficulty from 25 into 50 if it still
        // counted.
        click(f, part(f, "sixState", "hardButton"));
        QTEST(f.global.levelDiff, "levelDiff");
        auto* indicator = part(f, "sixState", choice == "easyButton" ? "easyLoading" : "hardLoading");
        // The menu stays for a moment so that the loading sign can be seen: at 100 ms it shows and
        // nothing has opened, and at 132 ms the quiz has.
        f.driver.advance(100);
        QVERIFY(indicator->opacity() > 0.5);
        QCOMPARE(opened.count(), 0);
        f.driver.advance(32);
        QCoreApplication::processEvents();
        QCOMPARE(opened.count(), 1);
        QCOMPARE(f.switcher->currentName(), QString("sixState"));
        QTEST(f.global.levelName, "levelName");
        QCOMPARE(f.global.levelNameStr, QString("six states"));
    }

    void savedLanguageWinsOverTheDevice()
    {
        // The device is French and the saved setting German, so German texts can only come from
        // the setting.
        fs::Device::setLocaleForTest("fr_FR");
        Game f("de");
        f.open("mainMenu");
        QCOMPARE(text(part(f, "stateName", "title")), QString("Staaten nach Namen"));
        click(f, part(f, "stateName", "mainButton"));
        f.driver.advance(300);
        QCOMPARE(text(part(f, "stateName", "easyLabel")), QString("Leicht 0%"));
        QCOMPARE(text(find(f, "exploreCaption")), QString("VEREINIGTE STAATEN. KARTE ERKUNDEN"));
        QCOMPARE(find(f, "other apps")->property("text").toString(), QString("Weitere Apps"));
        QCOMPARE(f.global.localWiki, QString("de"));

        f.global.set_setting("settings", "lang", "");
        f.open("mainMenu");
        QCOMPARE(text(part(f, "stateName", "title")), QString("États par nom"));
        QCOMPARE(f.global.localWiki, QString("fr_FR"));
        fs::Device::setLocaleForTest({});
    }

    // The explore caption's two parts are joined by the language's own pattern, and split into
    // lines before the part that comes second.
    void exploreCaptionJoinsItsParts_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("Latin") << "%1. %2" << "PLACE. ACTION" << "PLACE." << "ACTION";
        QTest::newRow("Japanese") << "%1・%2" << "PLACE・ACTION" << "PLACE・" << "ACTION";
        // The line break replaces the space after the joiner, so the first line ends at the dot.
        QTest::newRow("Chinese") << "%1 · %2" << "PLACE · ACTION" << "PLACE ·" << "ACTION";
        // The pattern decides the order, so first and second follow the places in the text and not
        // the arguments: here the action is on the first line.
        QTest::newRow("the action first") << "%2 – %1" << "ACTION – PLACE" << "ACTION –" << "PLACE";
        // A pattern without %2 would lose the action, so the plain "PLACE. ACTION" form is used
        // instead.
        QTest::newRow("a lost placeholder") << "%1: " << "PLACE. ACTION" << "PLACE." << "ACTION";
    }
    void exploreCaptionJoinsItsParts()
    {
        QFETCH(QString, pattern);
        const fs::menus::TwoPartCaption c = fs::menus::joinCaption(pattern, "PLACE", "ACTION");
        QTEST(c.text, "text");
        QTEST(c.first, "first");
        QTEST(c.second, "second");
    }

    // Every language's caption holds both its parts; Japanese and Chinese join them with a
    // middle dot, neither a Latin ". " nor their own full stop, which would end a sentence on a
    // button. The menu follows a change of language at once.
    void exploreCaptionInEveryLanguage_data()
    {
        QTest::addColumn<QString>("code");
        // The rows come from the language table itself, so a language added there is tested
        // without a change here.
        for (const auto& l : fs::menus::kLanguages)
            QTest::newRow(l.code) << QString::fromLatin1(l.code);
    }
    void exploreCaptionInEveryLanguage()
    {
        QFETCH(QString, code);
        Game f("en");
        f.open("mainMenu");
        // The menu is already open in English, so the caption has to renew itself without the
        // screen being opened again.
        fs::Translation::instance()->setLocale(code);
        f.frame();
        fs::menus::MenuRules rules;
        const QString place = rules.upper(QCoreApplication::translate("ui", "united states"));
        const QString action = rules.upper(QCoreApplication::translate("ui", "explore map"));
        const QString shown = text(find(f, "exploreCaption"));
        QCOMPARE(shown, rules.exploreCaption());
        QVERIFY2(shown.contains(place) && shown.contains(action), qPrintable(shown));
        // Leaves three characters for the joiner, as many as " · " needs; a leftover placeholder
        // beside a joiner would go over that.
        QVERIFY2(shown.size() <= place.size() + action.size() + 3, qPrintable(shown));
        const QStringList lines = rules.exploreCaptionLines();
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith(place) && lines[1] == action);
        // U+3002 is the ideographic full stop; U+30FB and U+00B7 are the two middle dots, of which
        // one must be there.
        if (code == "ja" || code == "zh")
            QVERIFY2(!shown.contains(". ") && !shown.contains(QChar(0x3002))
                         && (shown.contains(QChar(0x30fb)) || shown.contains(QChar(0x00b7))), qPrintable(shown));
        // The translation is a single shared object, so later tests would otherwise start in this
        // row's language.
        fs::Translation::instance()->setLocale("en");
    }

    void bannerReloadsOnceAfterRotation()
    {
        Game f;
        // With both adverts already loaded, the loads counted below can only come from the
        // bannerResize flag.
        f.ads.bannerIsLoaded = true;
        f.ads.interstitialIsLoaded = true;
        f.global.set_setting("settings", "orientation", 0);
        f.global.set_setting("settings", "bannerResize", true);
        f.open("mainMenu");
        f.frame();
        QCoreApplication::processEvents();
        QCOMPARE(f.ads.bannerLoads, 1);
        QCOMPARE(f.ads.interstitialLoads, 1);
        // The flag is cleared once it has been acted on; left set, it would reload the banner at
        // every visit.
        QCOMPARE(f.global.get_setting("settings", "bannerResize").toBool(), false);

        // Changing the window's shape while the menu is open must not load a banner by itself.
        f.window.resize(700, 500);
        f.frame();
        QCoreApplication::processEvents();
        QCOMPARE(f.ads.bannerLoads, 1);
        f.open("mainMenu");  // a later visit with everything loaded loads nothing
        f.frame();
        QCoreApplication::processEvents();
        QCOMPARE(f.ads.bannerLoads, 1);
        // Consent is asked for at each of the two visits, even though the second loads nothing.
        QCOMPARE(f.ads.consentRequests, 2);
    }

    void returningToTheMenuKeepsTheWindowsShape()
    {
        // A desktop window the player made wide stays wide, whatever the orientation setting.
        Game f("en", {1280, 800});
        f.global.set_setting("settings", "orientation", 1);  // portrait
        f.open("mainMenu");
        f.open("endLevel");
        f.open("mainMenu");
        f.frame();
        QCoreApplication::processEvents();
        // Portrait is the saved setting, so a menu that applied it to the window would not leave
        // 1280 x 800.
        QCOMPARE(f.window.size(), QSize(1280, 800));
    }

    void advertsWaitForInitialisation()
    {
        Game f;
        f.ads.status = fs::AdService::InitStatus::NotReady;
        f.open("mainMenu");
        QCOMPARE(f.ads.bannerLoads, 0);
        // A failed start must not load anything, yet the menu has to keep listening, as a later
        // Ready still counts.
        emit f.ads.initializationComplete(fs::AdService::InitStatus::Failed);
        QCOMPARE(f.ads.bannerLoads, 0);
        emit f.ads.initializationComplete(fs::AdService::InitStatus::Ready);
        QCOMPARE(f.ads.bannerLoads, 1);
        QCOMPARE(f.ads.interstitialLoads, 1);
    }

    void exploreClosesTheOpenModeAndOpensTheMap()
    {
        Game f;
        auto* screen = f.open("mainMenu");
        click(f, part(f, "flagState", "mainButton"));
        f.driver.advance(300);
        click(f, find(f, "exploreButton"));
        // Checked before the clock moves: the open card must be let go at the press itself, not
        // when the map opens.
        QVERIFY(screen->tagged("buttonTypePressed").isEmpty());
        QVERIFY(find(f, "exploreLoading")->isVisible());
        QCOMPARE(text(find(f, "exploreLoading")), QString("Loading..."));
        f.driver.advance(330);
        QCoreApplication::processEvents();
        QCOMPARE(f.switcher->currentName(), QString("mainMenu"));
        // At 330 ms the menu is still there, and at 378 ms the map has taken over.
        f.driver.advance(48);
        QCoreApplication::processEvents();
        QCOMPARE(f.switcher->currentName(), QString("us2dMap"));
    }

    // The ripple layer draws nothing until a press: then its light circle shows on the frame.
    void pressedButtonShowsItsRipple()
    {
        Game f;
        f.open("mainMenu");
        auto* button = find(f, "other apps");
        // The same whole pixel is clicked and sampled, so the colour is read at the ripple's
        // centre, where it shows first.
        const QPoint at = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        const QColor before = f.frame().pixelColor(at);
        click(f, button);
        f.driver.advance(120);
        const QColor during = f.frame().pixelColor(at);
        QVERIFY2(during != before, qPrintable(during.name() + " " + before.name()));
        button->findChild<fs::RippleItem*>()->clear();  // before the overlay opens at 0.25 s
        QCOMPARE(f.frame().pixelColor(at), before);
        // A control shows the pointing hand to a mouse.
        QCOMPARE(findIn(button, "mainButton")->property("cursorShape").toInt(), int(Qt::PointingHandCursor));
    }

    void smallButtonIgnoresPressesUntilItsEffectEnds()
    {
        Game f;
        f.open("mainMenu");
        auto* button = find(f, "other apps");
        auto* layer = button->findChild<fs::RippleItem*>();
        click(f, button);
        // Still within the effect, with the circle already wider than the button, so a restart
        // would show as a smaller radius.
        f.driver.advance(200);
        const qreal grown = layer->radius();
        QVERIFY(grown > button->width());
        click(f, button);  // ignored: the effect does not restart
        QVERIFY(layer->radius() >= grown);
        // 480 ms after the first press the effect is over, which shows that the ignored press did
        // not prolong it.
        f.driver.advance(280);
        QVERIFY(!layer->active());
        // Closed here because it would otherwise take the next click.
        find(f, "overlay")->setProperty("source", QString());  // the other-apps overlay opened over it at 0.25 s
        click(f, button);
        QVERIFY(layer->active());
        // The clock has not moved since the press, so a fresh ripple is still at radius 0.
        QCOMPARE(layer->radius(), 0.0);
    }

    void endLevelShowsTheResult_data()
    {
        QTest::addColumn<double>("score");
        QTest::addColumn<qint64>("time");
        QTest::addColumn<bool>("newBest");
        QTest::addColumn<QString>("scoreLine");
        QTest::addColumn<QString>("timeLine");
        QTest::newRow("new best") << 85.0 << qint64(61234) << true << "85 %" << "Time  1:01.2";
        QTest::newRow("equal to the best") << 100.0 << qint64(0) << false << "100 %" << "Time  0:00.0";
    }
    void endLevelShowsTheResult()
    {
        QFETCH(double, score);
        QFETCH(qint64, time);
        QFETCH(bool, newBest);
        Game f;
        // The result must be in place before the screen opens; fields not named here keep their
        // defaults.
        f.endResult = {.title = "capital", .score = score, .timeMs = time, .newBest = newBest};
        f.open("endLevel");
        QCOMPARE(text(find(f, "title")), QString("Capital"));
        // The score counts up to its value while the buttons already take presses.
        f.driver.advance(300);
        QVERIFY(text(find(f, "scoreLine")).toInt() < int(score));
        QVERIFY(find(f, "ButtonTryAgain")->isEnabled() && find(f, "ButtonBack")->isEnabled());
        // Well past the end of the count, so the line must show the final score.
        f.driver.advance(2000);
        QTEST(text(find(f, "scoreLine")), "scoreLine");
        QTEST(text(find(f, "timeLine")), "timeLine");
        QCOMPARE(find(f, "newBest")->isVisible(), newBest);
    }

    void endLevelButtonsPickTheTarget_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::newRow("try again reopens the quiz") << "ButtonTryAgain" << "capitalState";
        QTest::newRow("back goes to the menu") << "ButtonBack" << "mainMenu";
    }
    void endLevelButtonsPickTheTarget()
    {
        QFETCH(QString, button);
        QFETCH(QString, target);
        Game f;
        f.global.levelName = "capitalStatehard";
        f.global.levelDiff = 50;
        // The result names the quiz to replay, so "try again" can reopen capitalState at the same
        // level.
        f.endResult = {.level = "capitalStatehard", .difficulty = 50, .replay = fs::Screen::CapitalState};
        auto* screen = f.open("endLevel");
        QCOMPARE(screen->tagged("butPickScore").size(), 2);
        click(f, find(f, button));
        // The other button is pressed straight after; if it counted, the screen reached would not
        // be the row's target.
        click(f, find(f, button == "ButtonBack" ? "ButtonTryAgain" : "ButtonBack"));  // only the first counts
        // The press effect gets its time first: at 96 ms the screen is still there, and 16 ms
        // later the change may start.
        f.driver.advance(96);
        QCOMPARE(f.switcher->currentName(), QString("endLevel"));
        f.driver.advance(16);
        f.frame();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QTEST(f.switcher->currentName(), "target");
        // Leaving by either button keeps the level and difficulty, so a replay runs the same
        // level.
        QCOMPARE(f.global.levelName, QString("capitalStatehard"));
        QCOMPARE(f.global.levelDiff, 50);
    }

    // A states-by-name level played with chosen wrong answers (per question, in the order
    // asked), then its review, a row on the small map, and a practice round of the misses.
    void reviewListsTheMissesAndPractisesThem_data()
    {
        QTest::addColumn<QList<int>>("wrongs");
        // One number per question: the second state gets two wrong answers and the fourth one, so
        // the review must have two rows.
        QTest::newRow("two of four states missed") << QList<int>{0, 2, 0, 1};
        QTest::newRow("one state, many times") << QList<int>{5};
        QTest::newRow("no misses") << QList<int>{0, 0, 0};
    }
    void reviewListsTheMissesAndPractisesThem()
    {
        QFETCH(QList<int>, wrongs);
        Game f;
        f.global.applyLanguage();  // as the menu does before any quiz
        f.global.set_setting("player", "scoreDict", QVariantMap{{"us", QVariantMap{{"stateNameeasy", 10.0}}}});
        // Gives null both for a missing screen and for one without a quiz core, so callers check
        // the pointer before using it.
        auto coreOf = [](QObject* screen) { return screen ? screen->property("core").value<fs::QuizCore*>() : nullptr; };
        fs::QuizCore* quiz = coreOf(f.openQuiz("stateName", int(wrongs.size())));
        QVERIFY(quiz);
        auto play = [&](fs::QuizCore* q, const QList<int>& perQuestion) {
            QStringList asked;
            for (int n : perQuestion) {
                // Read before any answer, because the right answer moves the quiz on to another
                // state.
                const QString state = q->countryMain;
                asked << state;
                // The wrong answer must differ from the state asked for, so Utah steps in when
                // that state is Ohio.
                const QString other = state == "Ohio" ? "Utah" : "Ohio";
                for (int i = 0; i < n; ++i)
                    q->checkAnswer(other);
                q->checkAnswer(state);
            }
            return asked;
        };
        const QStringList asked = play(quiz, wrongs);
        QVERIFY(f.runUntil([&] { return f.switcher->currentName() == "endLevel"; }));
        // Read after the real round, which may itself have raised the stored 10, so that the
        // practice round is compared with the latest value.
        const double best = f.global.get_setting("player", "scoreDict").toMap().value("us").toMap().value("stateNameeasy").toDouble();

        // The rows: exactly the missed states, in the order asked, each named with its misses.
        QStringList expected;
        for (int i = 0; i < wrongs.size(); ++i)
            if (wrongs[i] > 0)
                expected << asked[i];
        QList<QQuickItem*> rows;
        std::function<void(QQuickItem*)> collect = [&](QQuickItem* it) {
            if (it->objectName().startsWith("reviewRow_"))
                rows << it;
            for (QQuickItem* c : it->childItems())
                collect(c);
        };
        collect(f.switcher->current());
        // The order of child items need not be the order on screen, so the rows are sorted from
        // top to bottom.
        std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        QStringList shown;
        for (int i = 0; i < rows.size(); ++i) {
            // "reviewRow_" is 10 characters long; what follows is the state's name.
            shown << rows[i]->objectName().mid(10);
            const QString spoken = rows[i]->property("accessibleName").toString();
            // The spoken name starts with the state and ends with its count. The count is found by
            // the state's place in the asked list, which relies on a state being asked only once
            // in a round.
            QVERIFY2(spoken.startsWith(shown.last() + ", ") && spoken.endsWith(QString(", Wrong answers: %1").arg(wrongs[asked.indexOf(shown.last())])),
                     qPrintable(spoken));
        }
        QCOMPARE(shown, expected);
        // With nothing missed, the review button gives way to the noMistakes item.
        QCOMPARE(find(f, "ButtonReview")->isVisible(), !expected.isEmpty());
        QCOMPARE(find(f, "noMistakes")->isVisible(), expected.isEmpty());
        QVERIFY(!find(f, "practiceRound")->isVisible());
        if (expected.isEmpty())
            return;

        // Review, a row on the small map and back to the list, then practise.
        click(f, find(f, "ButtonReview"));
        f.driver.advance(200);
        f.frame();
        QVERIFY(find(f, "review")->isVisible());
        click(f, rows.first());
        f.frame();
        QVERIFY(find(f, "reviewDetail")->isVisible());
        QCOMPARE(find(f, "reviewMap")->property("state").toString(), expected.first());
        QTest::keyClick(&f.window, Qt::Key_Escape);  // the back key: out of the map, onto its row
        f.driver.advance(200);
        f.frame();
        QVERIFY(!find(f, "reviewDetail")->isVisible());
        QVERIFY(find(f, "review")->isVisible());
        // Focus returns to the row that was opened, so someone using the keyboard carries on from
        // the same place.
        QVERIFY(rows.first()->hasActiveFocus());
        click(f, find(f, "ButtonPractise"));
        QVERIFY(f.runUntil([&] { return f.switcher->currentName() == "statesByName"; }));

        fs::QuizCore* practice = coreOf(f.switcher->current());
        QVERIFY(practice && practice->practice);
        QCOMPARE(practice->levCountryCount, expected.size());
        // A list of zeros answers every practice question right at the first try.
        QStringList practised = play(practice, QList<int>(expected.size(), 0));
        // The practice round may ask in another order, so both lists are sorted and only their
        // contents compared.
        practised.sort();
        QStringList sortedExpected = expected;
        sortedExpected.sort();
        QCOMPARE(practised, sortedExpected);
        QVERIFY(f.runUntil([&] { return f.switcher->currentName() == "endLevel"; }));
        QVERIFY(find(f, "practiceRound")->isVisible());
        QVERIFY(!find(f, "newBest")->isVisible());
        // A perfect practice round covers only the missed states, so it must leave the stored best
        // as it was.
        QCOMPARE(f.global.get_setting("player", "scoreDict").toMap().value("us").toMap().value("stateNameeasy").toDouble(), best);
    }
};

// Supplies main() with the application object. The moc include after it is needed because classes
// with Q_OBJECT are declared in a .cpp and not in a header.
QTEST_MAIN(TstMenus)
#include "tst_menus.moc"
