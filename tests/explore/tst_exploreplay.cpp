// The explore map played from the main menu and back: every option with what it shows, a tap on
// the map, on its rows and markers, the banners, the big flag, the search, the tabs, the names
// toggle, the zoom buttons and the drop menu. Every control is reached through its accessible
// press action, as a screen reader player reaches it; only the map itself is tapped.
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>

#include "A11y.h"
#include "QuickFixture.h"
#include "camera/MapCamera.h"
#include "core/UrlOpener.h"
#include "explore/ArticleLookup.h"
#include "explore/DetailBanner.h"
#include "explore/ExploreMarkers.h"
#include "explore/ExploreScreen.h"
#include "explore/ListPanel.h"
#include "map/StateMapItem.h"

using namespace fs;

namespace {

// Answers every article lookup with the address of the article on the entity asked for.
class LocalWiki : public QObject
{
public:
    QStringList ids;
    LocalWiki()
    {
        QVERIFY(server.listen(QHostAddress::LocalHost));
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, this, [this, s] {
                    const QByteArray head = s->readAll();
                    const QUrl target(QString::fromLatin1(head.left(head.indexOf("\r\n")).split(' ').value(1)));
                    const QUrlQuery q(target);
                    const QString id = q.queryItemValue("ids"), site = q.queryItemValue("sitefilter");
                    ids << id;
                    const QByteArray body = QStringLiteral(R"({"entities":{"%1":{"sitelinks":{"%2":{"url":"https://en.example.org/wiki/%1"}}}}})")
                                                .arg(id, site)
                                                .toUtf8();
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size())
                             + "\r\nConnection: close\r\n\r\n" + body);
                    s->disconnectFromHost();
                });
        });
        ArticleLookup::setBaseForTest(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort())));
    }
    ~LocalWiki() override { ArticleLookup::setBaseForTest({}); }

private:
    QTcpServer server;
};

struct Player : QuickFixture
{
    Player() : QuickFixture(QSize(1280, 800)) {}

    ExploreScreen* screen() const { return qobject_cast<ExploreScreen*>(switcher->current()); }
    QQuickItem* named(const char* name) const { return itemNamed(window.contentItem(), QString::fromLatin1(name)); }
    // A press on the named control anywhere, or among the controls an item holds.
    bool press(const QString& name, QAccessible::Role role = QAccessible::Button)
    {
        const bool ok = a11y::press(window, name, role);
        driver.advance(50);
        return ok;
    }
    bool pressIn(QQuickItem* within, const QString& name, QAccessible::Role role = QAccessible::Button)
    {
        const bool ok = within && a11y::press(window, within, name, role);
        driver.advance(50);
        return ok;
    }
    QString shown(QQuickItem* within) const { return a11y::names(const_cast<QQuickWindow&>(window), within).join(" | "); }
    // Through the advert hand-over: an interstitial that shows is closed by its own button.
    bool arriveAt(const QString& target)
    {
        return runUntil([&] {
            if (auto* ad = itemNamed(window.contentItem(), "houseInterstitial"))
                a11y::press(window, ad, "Close");
            return switcher->currentName() == target;
        });
    }
    DetailBanner* banner() const
    {
        for (QObject* o : screen()->tagged("flagPop"))
            if (auto* b = qobject_cast<DetailBanner*>(o))
                return b;
        return nullptr;
    }
    // A tap on the west of a state, clear of its flag marker and of its cities.
    void tapMap(const char* state)
    {
        ExploreScreen* s = screen();
        const StateRecord* r = s->record(QString::fromLatin1(state));
        const QPointF west(r->ctrx - 55, std::abs(r->ctry) - 15);
        QCOMPARE(s->stateAt(west), QString::fromLatin1(state));
        // The player pans it clear of the open list first: into the middle of the map beside it.
        s->clearTween();
        const double listX = named("listFlagControl")->x();
        const double perUnit = s->map()->mapToScreen(west + QPointF(1, 0)).x() - s->map()->mapToScreen(west).x();
        const double off = s->map()->mapToScene(s->map()->mapToScreen(west)).x() - listX / 2;
        s->camera()->setPosition(s->camera()->position() + QPointF(off / perUnit, 0));
        QCoreApplication::processEvents();
        const QPoint at = s->map()->mapToScene(s->map()->mapToScreen(west)).toPoint();
        QVERIFY2(at.x() < listX, state);  // clear of the open list
        QTest::mouseClick(&window, Qt::LeftButton, {}, at);
        driver.advance(50);
    }
};

}  // namespace

// One stop of the walk: an option and what it shows.
struct Stop
{
    QString option, title;
    QString rows;              // the list shown
    QString layer;             // the one marker or name layer shown, if any
    QString firstRow, lastRow;
    QString row;               // the row pressed
    QString banner;            // what its banner says ("" for none)
    bool mapTaps;
};

class TstExplorePlay : public QObject
{
    Q_OBJECT
    QList<QUrl> opened;

    // In one option, chosen through the list's title button and chooser.
    void visit(Player& p, const Stop& stop, const QString& titleBefore, LocalWiki& wiki)
    {
        const auto& [option, title, rows, layer, firstRow, lastRow, row, banner, mapTaps] = stop;
        ExploreScreen* s = p.screen();
        QQuickItem* panel = p.named("listFlagControl");
        QVERIFY2(p.pressIn(panel, "Choose list: " + titleBefore), qPrintable(p.shown(panel)));
        QQuickItem* chooser = p.named("buttonsOptions");
        QVERIFY(chooser->isVisible());
        QVERIFY2(p.pressIn(chooser, title), qPrintable(p.shown(chooser)));
        QCOMPARE(s->optionState(), option);
        p.driver.advance(50);
        QVERIFY(!chooser->isVisible());
        QCOMPARE(s->optionTitle(), title);

        // What the option shows: its rows in their order, its one layer, its colouring.
        QQuickItem* list = p.named(qPrintable(rows));
        QVERIFY(list->isVisible());
        const QStringList names = a11y::names(p.window, list);
        QCOMPARE(names.size(), rows == "cityRows" ? s->lists()->cityRows()->size() : 50);
        QCOMPARE(names.first(), firstRow);
        QCOMPARE(names.last(), lastRow);
        for (const char* l : {"capital", "city", "flagState"})
            QCOMPARE(s->map()->mapLayer(l)->isVisible(), layer == l);
        QCOMPARE(s->canNotClick(), !mapTaps);
        const auto gradientEnd = [&](bool last) {
            const QVariantList stops = option == "population" ? s->colourings()->populationStops() : s->colourings()->territoryStops();
            return (last ? stops.last() : stops.first()).toMap().value("color").value<QColor>();
        };
        if (option == "population") {
            QCOMPARE(s->polygon("Wyoming")->tint(), gradientEnd(false));
            QCOMPARE(s->polygon("California")->tint(), gradientEnd(true));
        } else if (option == "territory") {
            QCOMPARE(s->polygon("Rhode Island")->tint(), gradientEnd(false));
            QCOMPARE(s->polygon("Alaska")->tint(), gradientEnd(true));
        } else {
            QCOMPARE(s->polygon("Alaska")->tint(), QColor("#fed98e"));
        }

        // A tap on the map's Kansas: a banner where map taps are on, nothing where they are off.
        p.tapMap("Kansas");
        QCOMPARE(bool(p.banner()), mapTaps);
        if (mapTaps)
            QCOMPARE(p.banner()->countryName(), "Kansas");
        p.driver.advance(450);

        // A row: its banner (or, for flags, the state in red and no banner), the mark on it.
        QVERIFY2(p.pressIn(list, row), qPrintable(p.shown(list)));
        QCOMPARE(s->pickedRow().section('/', 0, 0), rows == "stateRows" ? "states" : rows == "cityRows" ? "cities" : option);
        if (banner.isEmpty()) {
            QVERIFY(!p.banner());
            QCOMPARE(s->placeFocus()->highlighted(), row);
        } else {
            QVERIFY(p.banner());
            QCOMPARE(p.banner()->property("secondText").toString(), banner);
        }
        p.driver.advance(1100);

        if (option == "states") {
            DetailBanner* b = p.banner();
            // The article of the state in the player's language opens in the browser.
            QVERIFY(p.pressIn(b, "Open article"));
            QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 10000);
            QCOMPARE(wiki.ids, QStringList{s->record("Ohio")->w});
            QCOMPARE(opened.first().toString(), "https://en.example.org/wiki/" + s->record("Ohio")->w);
            // The big flag over everything, and its close button.
            QVERIFY(p.pressIn(b, "Big flag"));
            p.driver.advance(700);
            QPointer<QQuickItem> big = p.named("flagStateBigSize");
            QVERIFY(big && big->isVisible());
            QCOMPARE(big->property("name").toString(), "Ohio");
            QVERIFY(p.pressIn(big, "Close"));
            QVERIFY(!big || !big->isVisible());
            // The banner's close button: no banner, the state back in its colour.
            QVERIFY(p.pressIn(b, "Close"));
            QVERIFY(!p.banner());
            QCOMPARE(s->polygon("Ohio")->tint(), s->polygon("Ohio")->modColor());

            // The search: the field filters the rows by the start of their names.
            QVERIFY(p.pressIn(panel, "Search"));
            p.driver.advance(300);
            QVERIFY(p.named("searchBar")->isVisible());
            for (char c : QByteArray("new"))
                QTest::keyClick(&p.window, c);
            QCOMPARE(a11y::names(p.window, list), (QStringList{"New Hampshire", "New Jersey", "New Mexico", "New York"}));
            // A shorter text brings rows back, in their places.
            QTest::keyClick(&p.window, Qt::Key_Backspace);
            QCOMPARE(a11y::names(p.window, list),
                     (QStringList{"Nebraska", "Nevada", "New Hampshire", "New Jersey", "New Mexico", "New York"}));
            // The tabs: the guide, then the list again.
            QVERIFY(p.pressIn(panel, "Guide", QAccessible::PageTab));
            QVERIFY(p.named("sideBox")->isVisible());
            QVERIFY(!list->isVisible());
            QVERIFY(p.pressIn(panel, "List", QAccessible::PageTab));
            QVERIFY(list->isVisible());

            // The names toggle hides the names and shows them again.
            QVERIFY(p.press("Names", QAccessible::CheckBox));
            QVERIFY(!s->map()->mapLayer("capital")->isVisible());
            QVERIFY(p.press("Names", QAccessible::CheckBox));
            QVERIFY(s->map()->mapLayer("capital")->isVisible());

            // The drop menu again from its button, and a preset back to the first colours.
            QVERIFY(p.press("Map colours"));
            p.driver.advance(200);
            QQuickItem* again = nullptr;
            for (QQuickItem* m : s->findChildren<QQuickItem*>("dropMenu"))
                if (m->isVisible() && m->property("enableClose").toBool())
                    again = m;
            QVERIFY(again);
            QVERIFY(p.pressIn(again, "Colour preset 1: sand and sky blue"));
            QCOMPARE(s->polygon("Ohio")->tint(), QColor("#ebd497"));
        } else if (option == "cities") {
            // A city icon on the map: its value banner names its state.
            QVERIFY(p.press("Chicago"));
            QCOMPARE(p.banner()->countryName(), "Chicago");
            QCOMPARE(p.banner()->property("secondText").toString(), "Illinois");
        } else if (option == "flags") {
            // A flag marker opens the big flag growing from the marker.
            QVERIFY(p.press("Kansas, Flag"));
            QPointer<QQuickItem> big = p.named("flagStateBigSize");
            QVERIFY(big);
            QCOMPARE(big->property("name").toString(), "Kansas");
            p.driver.advance(700);
            QVERIFY(p.pressIn(big, "Close"));
            QVERIFY(!big || !big->isVisible());
        }
        if (DetailBanner* b = p.banner()) {
            QVERIFY(p.pressIn(b, "Close"));
            QVERIFY(!p.banner());
        }

    }

private slots:
    void menuThroughEveryOptionAndBack()
    {
        LocalWiki wiki;
        UrlOpener::setSinkForTest([&](const QUrl& u) { opened << u; });
        auto restore = qScopeGuard([] { UrlOpener::setSinkForTest({}); });

        Player p;
        p.global.set_setting("settings", "zoomBut", true);
        p.open("mainMenu");
        p.driver.advance(800);
        QVERIFY2(p.press("UNITED STATES. EXPLORE MAP"), qPrintable(a11y::names(p.window).join(" | ")));
        QVERIFY(p.arriveAt("us2dMap"));
        p.driver.advance(600);
        ExploreScreen* s = p.screen();
        QQuickItem* panel = p.named("listFlagControl");
        QVERIFY(s && panel);

        // The screen's own drop menu is open: a preset recolours the map, its close button hides it.
        QQuickItem* menu = p.named("dropMenu");
        QVERIFY(menu && menu->isVisible());
        QVERIFY(p.pressIn(menu, "Colour preset 3: yellow and blue"));
        QCOMPARE(s->polygon("Ohio")->tint(), QColor("#fed98e"));
        QVERIFY(p.pressIn(menu, "Close"));
        p.driver.advance(200);
        QVERIFY(!menu->isVisible());

        QVERIFY(p.press("Open list"));
        p.driver.advance(400);
        QVERIFY(panel->isVisible());
        QVERIFY(p.press("Map colours"));
        p.driver.advance(200);
        // Every control a reader meets has a name.
        for (QAccessible::Role role : {QAccessible::Button, QAccessible::CheckBox, QAccessible::PageTab})
            QVERIFY2(!a11y::names(p.window, role).contains(QString()), qPrintable(a11y::names(p.window, role).join(" | ")));
        for (QQuickItem* m : s->findChildren<QQuickItem*>("dropMenu"))
            if (m->isVisible())
                QVERIFY(p.pressIn(m, "Close"));
        p.driver.advance(200);

        const QList<Stop> walk{
            {"cities", "Cities", "cityRows", "city", "Albany, NY", "Worcester, MA", "Washington, D.C.", "D.C.", false},
            {"flags", "Flags", "stateRows", "flagState", "Alabama", "Wyoming", "Utah", "", false},
            {"population", "Population", "populationRows", "", "California, 39,237,836", "Wyoming, 578,803",
             "Texas, 29,527,941", "29,527,941", true},
            {"territory", "Area", "areaRows", "", "Alaska, 1,723,337 km²", "Rhode Island, 4,001 km²",
             "Texas, 695,662 km²", "695,662", true},
            {"states", "States", "stateRows", "capital", "Alabama", "Wyoming", "Ohio", "Columbus", true},
        };
        QString title = "States";
        for (const Stop& stop : walk) {
            visit(p, stop, title, wiki);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable("in the option " + stop.option));
            title = stop.title;
        }

        // The list's close button, for players who cannot swipe; then the open button again.
        QVERIFY(p.pressIn(panel, "Close list"));
        p.driver.advance(400);
        QVERIFY(!panel->isVisible());
        QVERIFY(p.press("Open list"));
        p.driver.advance(400);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->x() + panel->width() * panel->scale(), panel->parentItem()->width());

        // The zoom buttons, one pinch of 40 over a spread of 200 each.
        const double zoom = s->camera()->zoom();
        QVERIFY(p.press("Zoom in"));
        QCOMPARE(s->camera()->zoom(), zoom * 200 / 240);
        QVERIFY(p.press("Zoom out"));
        QCOMPARE(s->camera()->zoom(), zoom * 200 / 240 * 200 / 160);

        // Back to the main menu.
        QVERIFY(p.press("Back"));
        QVERIFY(p.arriveAt("mainMenu"));
    }
};

QTEST_MAIN(TstExplorePlay)
#include "tst_exploreplay.moc"
