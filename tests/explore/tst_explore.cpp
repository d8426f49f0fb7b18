// The explore map in a real window: options, colourings, taps and their focus, the side list,
// banners, markers and the big flag, as the player sees them.
#include <QScopeGuard>
#include <QTest>

#include "QuickFixture.h"
#include "camera/MapCamera.h"
#include "core/Translation.h"
#include "data/Fonts.h"
#include "core/UrlOpener.h"
#include "explore/DetailBanner.h"
#include "explore/ExploreMarkers.h"
#include "explore/ExploreRules.h"
#include "explore/ExploreScreen.h"
#include "explore/ListPanel.h"
#include "map/MapStyle.h"
#include "map/StateMapItem.h"

using namespace fs;

namespace {
const QColor kRed = QColor::fromRgbF(1, 0, 0);

}  // namespace

class TstExplore : public QObject
{
    Q_OBJECT
    std::unique_ptr<QuickFixture> f;
    ExploreScreen* s = nullptr;

    QQuickItem* item(const char* name) const { return findIn(f->window.contentItem(), QString::fromLatin1(name)); }
    QQuickItem* layer(const char* name) const { return s->map()->mapLayer(QString::fromLatin1(name)); }
    QColor tint(const char* state) const { return s->polygon(QString::fromLatin1(state))->tint(); }
    QColor mod(const char* state) const { return s->polygon(QString::fromLatin1(state))->modColor(); }
    QPoint windowPoint(QPointF mapPt) const { return s->map()->mapToScene(s->map()->mapToScreen(mapPt)).toPoint(); }
    QPoint centreOf(const char* state) const
    {
        const StateRecord* r = s->record(QString::fromLatin1(state));
        return windowPoint(QPointF(r->ctrx, std::abs(r->ctry)));
    }
    void tap(QPoint at)
    {
        QTest::mouseClick(&f->window, Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
    DetailBanner* banner() const
    {
        for (QObject* o : s->tagged("flagPop"))
            if (auto* b = qobject_cast<DetailBanner*>(o))
                return b;
        return nullptr;
    }
    int capitalIcons() const { return int(s->tagged("capitalIcon").size()); }
    QColor stop(bool population, bool last) const
    {
        const QVariantList stops = population ? s->colourings()->populationStops() : s->colourings()->territoryStops();
        return (last ? stops.last() : stops.first()).toMap().value("color").value<QColor>();
    }

    // The screen as it opened; every case starts from there.
    QPointF m_position;
    double m_zoom = 0;
    bool m_fresh = true;  // the first case sees the screen just opened

private slots:
    // One screen for all cases (building one takes far longer than any case): each case starts
    // from the screen's opening state, restored by init().
    void initTestCase()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^qrc:")));  // the marks' bindings too
        QVERIFY(loadGameFonts().ok);  // text fits are measured in the game's own fonts
        f = std::make_unique<QuickFixture>(QSize(1280, 800));
        s = qobject_cast<ExploreScreen*>(f->open("us2dMap"));
        QVERIFY(s);
        f->driver.advance(100);
        // The screen opens with its own drop menu over the map's west; the cases tap the map.
        item("dropMenu")->setVisible(false);
        m_position = s->camera()->position();
        m_zoom = s->camera()->zoom();
    }
    void cleanupTestCase()
    {
        f.reset();
        s = nullptr;
    }
    void init()
    {
        // A banner's views warned of a binding loop on every opening without failing a case.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^qrc:")));
        if (std::exchange(m_fresh, false))
            return;
        s->clearTween();
        s->clearFlagDetail();
        for (BigFlag* big : s->findChildren<BigFlag*>())
            big->close();
        auto* panel = s->listPanel();
        panel->hideSearch();
        panel->setVisible(false);
        panel->relayout(panel->parentItem()->width());
        s->_on_OptionButtListFlag_item_selected("states");
        s->camera()->setZoom(m_zoom);
        s->camera()->setPosition(m_position);
        // Whatever still runs from the case before (pop-ins, bars, the search's slide) ends,
        // in a few long frames.
        f->driver.advance(1500, 500);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!s->canNotClick());
        QVERIFY(!s->placeFocus()->flightRunning());
    }

    // First: the screen as it opens, before any reset.
    void opensOnStates()
    {
        QCOMPARE(s->optionState(), "states");
        QVERIFY(layer("capital")->isVisible());
        QVERIFY(!item("listFlagControl")->isVisible());
        QVERIFY(s->namesOn());
        QVERIFY(!banner());
        QCOMPARE(s->tagged("capitalPlaneName2D").size(), 50);
        // Each name at its state's scale, where its width puts it (a small state's from its centre).
        for (QObject* o : s->tagged("capitalPlaneName2D")) {
            auto* label = qobject_cast<QQuickItem*>(o);
            const StateRecord* r = s->record(label->objectName());
            QVERIFY(label->width() > 0);
            QCOMPARE(label->scale(), explore::nameLabelScale(r->per));
            QCOMPARE(label->position(), explore::nameLabelPosition(QPointF(r->ctrx, std::abs(r->ctry)), label->width(), r->per));
        }
        QCOMPARE(s->optionTitle(), "States");
    }

    void optionSwitch_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<bool>("names");
        QTest::addColumn<bool>("cities");
        QTest::addColumn<bool>("flags");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<bool>("toggleShown");
        QTest::newRow("states") << "states" << "states" << true << false << false << false << true;
        QTest::newRow("cities") << "cities" << "cities" << false << true << false << true << false;
        QTest::newRow("flags") << "flags" << "states" << false << false << true << true << false;
        QTest::newRow("population") << "population" << "population" << false << false << false << false << true;
        QTest::newRow("territory") << "territory" << "territory" << false << false << false << false << true;
        QTest::newRow("your progress") << "your progress" << "states" << true << false << false << false << true;
    }
    void optionSwitch()
    {
        QFETCH(QString, option);
        QFETCH(QString, rows);
        QFETCH(bool, names);
        QFETCH(bool, cities);
        QFETCH(bool, flags);
        QFETCH(bool, blocked);
        QFETCH(bool, toggleShown);
        s->placeFocus()->flagDetail("Ohio", "map");
        s->lists()->setSearchText("o");
        s->_on_OptionButtListFlag_item_selected(option);
        QCoreApplication::processEvents();
        QCOMPARE(s->shownList(), rows);
        QCOMPARE(layer("capital")->isVisible(), names);
        QCOMPARE(layer("city")->isVisible(), cities);
        QCOMPARE(layer("flagState")->isVisible(), flags);
        QCOMPARE(s->canNotClick(), blocked);
        QCOMPARE(s->namesToggleShown(), toggleShown);
        QCOMPARE(s->namesOn(), names);
        QVERIFY(!banner());                  // banners and anchors go
        QVERIFY(s->lists()->searchText().isEmpty());  // every row again
        QVERIFY(s->lists()->hiddenRows().isEmpty());
        // A map tap on a state does nothing where taps are off.
        tap(centreOf("Kansas"));
        QCOMPARE(bool(banner()), !blocked && option != "flags");
    }

    // Ohio's record per mode -> its colour on the progress map, and the legend's counts.
    void progressColouring_data()
    {
        using L = fs::progress::Level;
        auto tally = [](int right, int wrong) { return QVariantMap{{"Ohio", QVariantMap{{"right", right}, {"wrong", wrong}}}}; };
        QTest::addColumn<QVariantMap>("records");  // mode key -> that mode's record
        QTest::addColumn<L>("level");
        QTest::newRow("no record") << QVariantMap{} << L::NeverAsked;
        QTest::newRow("missed as often as asked") << QVariantMap{{"stateName", tally(2, 2)}} << L::OftenMissed;
        QTest::newRow("right once") << QVariantMap{{"capitalState", tally(1, 0)}} << L::MostlyRight;
        QTest::newRow("right three times over two modes")
            << QVariantMap{{"stateName", tally(1, 0)}, {"flagState", tally(2, 0)}} << L::Mastered;
    }
    void progressColouring()
    {
        QFETCH(QVariantMap, records);
        QFETCH(fs::progress::Level, level);
        f->global.reset_settings();
        for (auto r = records.begin(); r != records.end(); ++r)
            f->global.set_setting("progress", r.key(), r.value());
        s->_on_OptionButtListFlag_item_selected("your progress");
        QCOMPARE(tint("Ohio"), fs::explore::progressColor(level));
        QCOMPARE(mod("Ohio"), fs::explore::progressColor(level));
        QCOMPARE(tint("Utah"), fs::explore::progressColor(fs::progress::Level::NeverAsked));
        QCOMPARE(s->optionTitle(), "Your Progress");
        const QVariantList legend = s->colourings()->progressLegend();
        QCOMPARE(legend.size(), 4);
        for (const QVariant& e : legend) {
            const QVariantMap m = e.toMap();
            const bool ohios = m.value("key") == fs::explore::progressKey(level);
            const bool never = m.value("key") == "never asked";
            QCOMPARE(m.value("count").toInt(), (never ? 49 : 0) + (ohios ? 1 : 0));
        }
        QCOMPARE(s->colourings()->progressKeyOf("Ohio"), QString::fromLatin1(fs::explore::progressKey(level)));
        f->global.reset_settings();
    }

    void gradientColourings()
    {
        s->_on_OptionButtListFlag_item_selected("population");
        QCOMPARE(tint("Wyoming"), stop(true, false));
        QCOMPARE(tint("California"), stop(true, true));
        QCOMPARE(mod("California"), stop(true, true));
        s->_on_OptionButtListFlag_item_selected("territory");
        QCOMPARE(tint("Rhode Island"), stop(false, false));
        QCOMPARE(tint("Delaware"), stop(false, false));
        QCOMPARE(tint("Alaska"), stop(false, true));
        // A palette from the drop menu recolours every state flat; the option stays.
        s->customColorMap();
        const QColor flat = StyleSettings::defaults().colors()[0];
        QCOMPARE(tint("Alaska"), flat);
        QCOMPARE(tint("Ohio"), flat);
        QCOMPARE(s->optionState(), "territory");
        // Population bars grow together from 0.
        s->_on_OptionButtListFlag_item_selected("population");
        QCOMPARE(s->barGrowth(), 0.0);
        f->driver.advance(200);
        QVERIFY(s->barGrowth() < 0.05);
        f->driver.advance(520);
        QCOMPARE(s->barGrowth(), 1.0);
    }

    void tapBlockAndPicking()
    {
        tap(centreOf("Kansas"));
        QCOMPARE(banner()->countryName(), "Kansas");
        f->driver.advance(100);
        tap(centreOf("Nebraska"));  // within 0.2 s: ignored
        QCOMPARE(s->placeFocus()->highlighted(), "Kansas");
        f->driver.advance(150);
        tap(centreOf("Nebraska"));
        QCOMPARE(s->placeFocus()->highlighted(), "Nebraska");
        // Past x 2880, also on a repeated copy, nothing is picked.
        const StateRecord* ks = s->record("Kansas");
        QVERIFY(s->stateAt(QPointF(ks->ctrx, std::abs(ks->ctry))) == "Kansas");
        QVERIFY(s->stateAt(QPointF(ks->ctrx + 6800, std::abs(ks->ctry))).isEmpty());
        QVERIFY(s->stateAt(QPointF(2885, 1500)).isEmpty());
    }

    void highlightAndRetap()
    {
        s->colorClickedCountry("Ohio");
        f->driver.advance(1200);
        QCOMPARE(tint("Ohio"), kRed);
        const QColor ohio = mod("Ohio");
        QVERIFY(ohio != kRed);
        QCOMPARE(capitalIcons(), 1);
        QPointer<DetailBanner> first = banner();
        // The same state again: still red, a fresh banner, the icon pops in again, a new flight.
        s->colorClickedCountry("Ohio");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QVERIFY(banner());
        QCOMPARE(tint("Ohio"), kRed);
        QVERIFY(s->placeFocus()->flightRunning());
        // Then Kentucky: Ohio back to its colour, Kentucky red.
        f->driver.advance(1200);
        s->colorClickedCountry("Kentucky");
        f->driver.advance(1200);
        QCOMPARE(tint("Ohio"), ohio);
        QCOMPARE(tint("Kentucky"), kRed);
        // Closing restores the colour and removes the icon; the camera stays.
        const QPointF cam = s->camera()->position();
        banner()->close();
        QCoreApplication::processEvents();
        QCOMPARE(tint("Kentucky"), mod("Kentucky"));
        QCOMPARE(capitalIcons(), 0);
        QVERIFY(!banner());
        QCOMPARE(s->camera()->position(), cam);
    }

    // A tap on the map flashes the state green before it settles red (the state already
    // highlighted stays red); the banner's flag swings in leaning and rests upright.
    void tapFlashesGreenThenRedAndTheFlagRestsUpright()
    {
        tap(centreOf("Kansas"));
        QCOMPARE(s->property("lastPicked").toString(), QString("Kansas"));
        f->driver.advance(16);
        const QColor flash = tint("Kansas");
        QVERIFY2(flash.greenF() > flash.redF() + 0.1, qPrintable(flash.name()));
        f->driver.advance(1500, 16);
        QCOMPARE(tint("Kansas"), kRed);
        tap(centreOf("Kansas"));
        f->driver.advance(16);
        QCOMPARE(tint("Kansas"), kRed);
        f->driver.advance(1500, 16);
        DetailBanner* b = banner();
        QVERIFY(b);
        QCOMPARE(b->shear(), 0.0);
        QQuickItem* pic = findIn(b, "flagPicture");
        const QPointF tl = pic->mapToScene(QPointF(0, 0)), bl = pic->mapToScene(QPointF(0, pic->height()));
        QVERIFY2(std::abs(tl.x() - bl.x()) < 0.5, qPrintable(QDebug::toString(tl) + QDebug::toString(bl)));
        // It leaned while it opened.
        s->placeFocus()->flagDetail("Kansas", "but");
        f->driver.advance(100);
        QVERIFY(banner()->shear() < -0.3);
    }

    void flightAndTouch()
    {
        s->camera()->setZoom(1);
        const QPointF start = s->camera()->position();
        s->placeFocus()->flagDetail("Texas", "map");
        const StateRecord* tx = s->record("Texas");
        f->driver.advance(400);
        QVERIFY(s->placeFocus()->flightRunning());
        // A touch mid-flight stops the camera at once; the banner stays and follows its anchor.
        const QPoint away(640, 700);
        QTest::mousePress(&f->window, Qt::LeftButton, {}, away);
        const QPointF stopped = s->camera()->position();
        f->driver.advance(600);
        QTest::mouseRelease(&f->window, Qt::LeftButton, {}, away);
        QCOMPARE(s->camera()->position(), stopped);
        QVERIFY(stopped != start);
        QVERIFY(banner());
        // Unhindered, the flight ends right of the capital by the zoom's offset.
        s->placeFocus()->flagDetail("Texas", "but");
        f->driver.advance(1100);
        QCOMPARE(s->camera()->position(), QPointF(tx->capPx + explore::focusOffset(1) * 1.6, std::abs(tx->capPy)));
        const QPointF before = banner()->position();
        s->camera()->setPosition(s->camera()->position() + QPointF(100, 0));
        QCoreApplication::processEvents();
        QCOMPARE(banner()->position().x(), before.x() - 100);
    }

    void focusKinds()
    {
        // Population, on the map: the value, the capital icon, red after "green".
        s->_on_OptionButtListFlag_item_selected("population");
        f->driver.advance(300);
        tap(centreOf("California"));
        QCOMPARE(banner()->property("secondText").toString(), "39,237,836");
        QCOMPARE(capitalIcons(), 1);
        QCOMPARE(s->tagged("capitalIcon").first()->parent(), layer("capital"));
        f->driver.advance(1200);
        QCOMPARE(tint("California"), kRed);
        // The same from the list: red at once, no capital icon.
        s->clearFlagDetail();
        QCoreApplication::processEvents();
        s->pressRow("population", "California");
        QCOMPARE(tint("California"), kRed);
        QCOMPARE(capitalIcons(), 0);
        QCOMPARE(banner()->property("secondText").toString(), "39,237,836");
        // Area: the unit shows.
        s->_on_OptionButtListFlag_item_selected("territory");
        s->pressRow("territory", "Rhode Island");
        QCOMPARE(banner()->property("secondText").toString(), "4,001");
        QVERIFY(banner()->property("unitShown").toBool());
        // Cities: the state (or "D.C."), the camera moves, no state turns red.
        s->_on_OptionButtListFlag_item_selected("cities");
        const QString before = s->placeFocus()->highlighted();
        s->pressRow("cities", "Washington");
        QCOMPARE(banner()->property("secondText").toString(), "D.C.");
        QVERIFY(s->placeFocus()->flightRunning());
        QCOMPARE(s->placeFocus()->highlighted(), before);
        // The selection mark moved from the state row to the city row.
        QCOMPARE(s->pickedRow(), "cities/Washington");
        // Flags: a row flies to the state and highlights it, with no banner.
        s->_on_OptionButtListFlag_item_selected("flags");
        s->pressRow("states", "Utah");
        QCOMPARE(s->placeFocus()->highlighted(), "Utah");
        QVERIFY(!banner());
    }

    void stateBanner()
    {
        QList<QUrl> opened;
        UrlOpener::setSinkForTest([&](const QUrl& u) { opened << u; });
        s->placeFocus()->flagDetail("Alabama", "map");
        DetailBanner* b = banner();
        QCOMPARE(b->property("secondText").toString(), "Montgomery");
        QCOMPARE(b->property("entityId").toString(), "Q173");
        QCOMPARE(b->property("flagTexture").toUrl(), QUrl("qrc:/assets/flags/usFlag/al.png"));
        // Grown with the screen's layout scale like its controls (1.6 at 1280 x 800).
        QCOMPARE(s->unit(), 1.6);
        QCOMPARE(b->scale(), 0.6 * 1.6);
        // Closing during the opening stops it and removes the banner at once.
        f->driver.advance(100);
        QVERIFY(b->opening()->state() == QAbstractAnimation::Running);
        QPointer<DetailBanner> gone = b;
        b->close();
        QVERIFY(!b->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);
        UrlOpener::setSinkForTest({});
    }

    // A banner's name stays on its plate and clear of the close button in every language: one
    // long word shrinks, two lines make the plate taller. A name breaks only between its words:
    // a Japanese or Chinese name, one word, stays on one line instead of losing its last letters
    // to a second.
    void bannerTitleFits_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("state");
        QTest::newRow("one long word") << "ru" << "Pennsylvania";  // Пенсильвания
        QTest::newRow("two lines") << "ja" << "California";        // カリフォルニア州
        QTest::newRow("two words") << "en" << "North Carolina";
        QTest::newRow("a long Japanese name") << "ja" << "North Carolina";  // ノースカロライナ州
        QTest::newRow("a long Korean name") << "ko" << "Massachusetts";
        QTest::newRow("a Chinese name") << "zh" << "South Carolina";
    }
    void bannerTitleFits()
    {
        QFETCH(QString, lang);
        QFETCH(QString, state);
        Translation::instance()->setLocale(lang);
        auto restore = qScopeGuard([] { Translation::instance()->setLocale("en"); });
        s->placeFocus()->flagDetailPopulation(state, "but");
        f->driver.advance(800);
        QQuickItem* title = findIn(banner(), "titleLabel");
        QQuickItem* close = findIn(banner(), "closeButton");
        QQuickItem* plate = title->parentItem();
        const double right = title->mapToItem(plate, QPointF(title->property("contentWidth").toReal(), 0)).x();
        QVERIFY2(right <= close->x(), qPrintable(QString("%1 > %2").arg(right).arg(close->x())));
        QVERIFY(title->y() >= 0);
        QVERIFY(title->y() + title->property("contentHeight").toReal() <= plate->height());
        const QString name = QCoreApplication::translate("states", state.toUtf8().constData());
        if (!name.contains(' '))
            QVERIFY2(title->property("lineCount").toInt() == 1, qPrintable(name + " broken inside the word"));
    }

    void searchAndPanel()
    {
        auto* panel = qobject_cast<ListPanel*>(item("listFlagControl"));
        QQuickItem* bar = findIn(panel, "searchBar");
        tap(item("openListButton")->mapToScene(QPointF(20, 20)).toPoint());
        f->driver.advance(400);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->x(), panel->listPos());
        QCOMPARE(panel->x() + panel->seenWidth(), panel->parentItem()->width());
        // Pressed again while open (a screen reader reaches the button under the panel): it stays.
        panel->open();
        f->driver.advance(400);
        QCOMPARE(panel->x() + panel->seenWidth(), panel->parentItem()->width());
        panel->showSearch();
        f->driver.advance(400);
        QVERIFY(bar->isVisible());
        s->lists()->setSearchText("new");
        QCOMPARE(s->lists()->hiddenRows().size(), 46);
        // Reopening after a search: all rows, an empty hidden bar.
        panel->setVisible(false);
        panel->relayout(panel->parentItem()->width());
        panel->open();
        QVERIFY(s->lists()->searchText().isEmpty());
        QVERIFY(s->lists()->hiddenRows().isEmpty());
        QVERIFY(!bar->isVisible());
    }

    void swipe_data()
    {
        QTest::addColumn<double>("part");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("a quarter snaps back") << 0.25 << true;
        QTest::newRow("half throws out") << 0.5 << false;
    }
    void swipe()
    {
        QFETCH(double, part);
        QFETCH(bool, staysOpen);
        auto* panel = qobject_cast<ListPanel*>(item("listFlagControl"));
        panel->open();
        f->driver.advance(400);
        const double open = panel->listPos();
        const QString picked = s->pickedRow();
        const QPoint start = panel->mapToScene(QPointF(40, panel->height() / 2)).toPoint();
        const QPoint end = start + QPoint(int(panel->seenWidth() * part), 0);
        QTest::mousePress(&f->window, Qt::LeftButton, {}, start);
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(&f->window, start + (end - start) * i / 8);
        QCOMPARE(panel->x(), open + (end - start).x());
        QCOMPARE(panel->backMark(), staysOpen);
        QTest::mouseRelease(&f->window, Qt::LeftButton, {}, end);
        f->driver.advance(staysOpen ? 310 : 140);
        QCOMPARE(panel->isVisible(), staysOpen);
        if (staysOpen)
            QCOMPARE(panel->x(), open);
        QVERIFY(!item("openListButton")->isEnabled());
        f->driver.advance(250);
        QVERIFY(item("openListButton")->isEnabled());
        QCOMPARE(s->pickedRow(), picked);  // the swipe pressed no row
    }

    // A row tap blocks map taps and rows for 0.4 s, except in "cities" and "flags", where map
    // taps are off for good and rows must keep working.
    void rowTapBlock_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("blocks");
        QTest::newRow("states") << "states" << "states" << "Ohio" << "Utah" << true;
        QTest::newRow("population") << "population" << "population" << "Texas" << "Iowa" << true;
        QTest::newRow("territory") << "territory" << "territory" << "Texas" << "Iowa" << true;
        QTest::newRow("cities") << "cities" << "cities" << "Albany" << "Boston" << false;
        QTest::newRow("flags") << "flags" << "states" << "Ohio" << "Utah" << false;
    }
    void rowTapBlock()
    {
        QFETCH(QString, option);
        QFETCH(QString, list);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, blocks);
        s->_on_OptionButtListFlag_item_selected(option);
        f->driver.advance(50);
        s->pressRow(list, first);
        f->driver.advance(100);
        s->pressRow(list, second);
        QCOMPARE(s->pickedRow(), list + '/' + (blocks ? first : second));
        QVERIFY(s->canNotClick());
        f->driver.advance(250);  // 0.35 s after the first row
        QVERIFY(s->canNotClick());
        f->driver.advance(70);
        QCOMPARE(s->canNotClick(), !blocks);
        s->pressRow(list, second);
        QCOMPARE(s->pickedRow(), list + '/' + second);
    }

    // The zoom buttons: one pinch at the view's centre per press, within the camera's limits.
    void zoomButtonStep_data()
    {
        QTest::addColumn<bool>("in");
        QTest::addColumn<double>("from");  // 0: MIN_ZOOM, -1: MAX_ZOOM
        QTest::addColumn<double>("to");
        QTest::newRow("in") << true << 2.4 << 2.0;    // x 200 / 240
        QTest::newRow("out") << false << 2.0 << 2.5;  // x 200 / 160
        QTest::newRow("in at the closest") << true << 0.0 << 0.0;
        QTest::newRow("out at the widest") << false << -1.0 << -1.0;
    }
    void zoomButtonStep()
    {
        QFETCH(bool, in);
        QFETCH(double, from);
        QFETCH(double, to);
        MapCamera* cam = s->camera();
        const auto zoomOf = [&](double z) { return z == 0 ? cam->minZoom() : z < 0 ? cam->maxZoom() : z; };
        cam->setZoom(zoomOf(from));
        cam->setPosition(QPointF(1539, 1529));
        const QPointF centre = cam->position();
        in ? s->_on_ButtonZoomIn_pressed() : s->_on_ButtonZoomOut_pressed();
        QCOMPARE(cam->zoom(), zoomOf(to));
        QCOMPARE(cam->position(), centre);
        f->driver.advance(400);  // a single step, no series behind it
        QCOMPARE(cam->zoom(), zoomOf(to));
    }

    void markersAndBigFlag()
    {
        s->_on_OptionButtListFlag_item_selected("flags");
        auto marker = [&](const char* n) { return findIn(layer("flagState"), QString::fromLatin1(n)); };
        f->driver.advance(48);
        QVERIFY(marker("Hawaii")->scale() > 0);
        QVERIFY(marker("Alaska")->scale() > 0);
        QCOMPARE(marker("Maine")->scale(), 0.0);
        f->driver.advance(300);
        QVERIFY(marker("Maine")->scale() > 0);
        f->driver.advance(600);
        QCOMPARE(marker("Maine")->scale(), 1.0);
        // Cities: capitals stay dark grey, the others take the style's fifth colour.
        s->_on_OptionButtListFlag_item_selected("cities");
        f->driver.advance(900);
        auto dot = [&](const char* n) { return findIn(findIn(layer("city"), QString::fromLatin1(n)), "dot"); };
        QCOMPARE(dot("Montpelier")->property("color").value<QColor>(), QColor(explore::kCapitalDot));
        QCOMPARE(dot("Tucson")->property("color").value<QColor>(), StyleSettings::defaults().colors()[4]);
        s->colorMap256();
        QCOMPARE(dot("Tucson")->property("color").value<QColor>(), ColorStyle::kManyCityCircle);
        QCOMPARE(dot("Montpelier")->property("color").value<QColor>(), QColor(explore::kCapitalDot));
        QCOMPARE(findIn(layer("city"), "New York")->scale(), 0.8);

        // A flag marker's tap opens the big flag from the tapped point; the map does not react.
        s->_on_OptionButtListFlag_item_selected("flags");
        f->driver.advance(900);
        s->camera()->setZoom(0.5);
        s->camera()->setPosition(QPointF(2000, 1800));
        QCoreApplication::processEvents();
        const QPoint at = windowPoint(QPointF(s->record("Colorado")->ctrx, std::abs(s->record("Colorado")->ctry)));
        const QPointF cam = s->camera()->position();
        tap(at);
        auto* big = qobject_cast<BigFlag*>(item("flagStateBigSize"));
        QVERIFY(big);
        QCOMPARE(big->property("name").toString(), "Colorado");
        QCOMPARE(big->mapToScene(big->startPos()).toPoint(), at);
        QCOMPARE(s->camera()->position(), cam);
        f->driver.advance(1100);
        QCOMPARE(findIn(big, "bigFlagName")->property("font").value<QFont>().pixelSize(), 25);
        tap(findIn(big, "bigFlagClose")->mapToScene(QPointF(28, 28)).toPoint());
        QCoreApplication::processEvents();
        QVERIFY(!item("flagStateBigSize"));
    }
};

QTEST_MAIN(TstExplore)
#include "tst_explore.moc"
