#include "map/MapTestSupport.h"
#include "map/FlatMap.h"
#include <QThreadPool>

#include "map/MapImages.h"
#include "map/MapPreload.h"
#include "map/MapStyle.h"
#include "map/PictureMask.h"

#include <QQmlComponent>
#include <memory>

using namespace fs;

namespace {

// The views both pixel checks of the software drawing go through: zoom, centre and what changes.
void addViewRows()
{
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QString>("change");
        QTest::newRow("states close up") << 0.4 << QPointF(1300, 1500) << QString();
        QTest::newRow("whole map") << 2.4 << QPointF(1539, 1529) << QString();
        QTest::newRow("copies side by side") << 5.0 << QPointF(4930, 1529) << QString();
        QTest::newRow("translucent state") << 0.8 << QPointF(2350, 1500) << QStringLiteral("translucent");
        QTest::newRow("moved base") << 0.8 << QPointF(2350, 1500) << QStringLiteral("moved");
        QTest::newRow("many colours, no shadow") << 1.3 << QPointF(900, 1200) << QStringLiteral("style");
}

// The changes of the view rows that concern the map itself: a translucent state, a moved base,
// another colour style.
void applyMapChange(MapScreen& screen, const QString& change)
{
    if (change == QLatin1String("translucent"))
        screen.polygon("Ohio")->setTint(QColor(200, 100, 50, 120));
    if (change == QLatin1String("moved"))
        screen.stateBase("Ohio")->setX(150);
    if (change == QLatin1String("style")) {
        StyleSettings s = StyleSettings::defaults();
        s.color256 = true;
        s.shadow = false;
        screen.setStyleSettings(s);
        screen.setColorStyle();
    }
}

// The share of pixels of r where a and b differ by more than 8/255 in some colour, and the
// largest difference.
double shareOff(const QImage& a, const QImage& b, const QRect& r, int* worst = nullptr)
{
    int far = 0, most = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            most = std::max(most, d);
            far += d > 8;
        }
    if (worst)
        *worst = most;
    return double(far) / (r.width() * r.height());
}

// Where a flat frame and the layers' frame of the same view differ: "" when nowhere, else the
// count and the box of the pixels (both frames saved under FS_SAVE_GRAB, to look at).
QString pixelsApart(const QImage& flat, const QImage& layers)
{
    int differ = 0;
    QRect where;
    for (int y = 0; y < layers.height(); ++y)
        for (int x = 0; x < layers.width(); ++x)
            if (flat.pixel(x, y) != layers.pixel(x, y)) {
                ++differ;
                where |= QRect(x, y, 1, 1);
            }
    if (!differ)
        return {};
    if (qEnvironmentVariableIsSet("FS_SAVE_GRAB")) {
        flat.save(qEnvironmentVariable("FS_SAVE_GRAB") + QStringLiteral("flat.png"));
        layers.save(qEnvironmentVariable("FS_SAVE_GRAB") + QStringLiteral("layers.png"));
    }
    return QStringLiteral("%1 pixels in %2,%3 %4x%5").arg(differ).arg(where.x()).arg(where.y()).arg(where.width()).arg(where.height());
}

// Time passes in the game with the view still: once it has been still for the settle time on
// the animation clock, its exact picture is painted between frames and the move ends. False if
// it never ends.
bool settle(MapFixture& f)
{
    StateMapItem* map = f.screen->map();
    for (int t = 0; t < 4 * StateMapItem::kSettleMs && map->isMoving(); t += 16)
        f.driver.advance(16);
    for (int i = 0; i < 1000 && map->isMoving(); ++i)
        QCoreApplication::processEvents();
    return !map->isMoving();
}

// The map alone on its screen, drawn by its layers one by one (what the flat picture must be).
void showOnlyTheMap(MapFixture& f)
{
    for (QQuickItem* c : f.screen->childItems())
        c->setVisible(c == f.screen->map());
}
QImage drawnByLayers(MapFixture& f)
{
    f.screen->map()->setFlattening(false);
    const QImage shot = f.frame();
    f.screen->map()->setFlattening(true);
    return shot;
}

// The map alone, its view set at `rest` (zoom 1.2) and come to rest there: where a move starts.
bool restAt(MapFixture& f, QPointF rest)
{
    showOnlyTheMap(f);
    f.screen->camera()->setZoom(1.2);
    f.screen->camera()->setPosition(rest);
    f.frame();
    if (!settle(f))
        return false;
    f.frame();
    return true;
}

}  // namespace

// The software path (this test runs on the software scene graph): what the player sees of the
// states is texture x tint, in every visible copy of the repeating map.
class TstMapDraw : public QObject
{
    Q_OBJECT
private slots:
    void stateInteriorShowsTextureTimesTint()
    {
        REQUIRE_REAL_MAP();
        MapFixture f({1000, 700});
        QVERIFY(f.screen);
        auto* cam = f.screen->camera();
        cam->setZoom(1.0);
        const StateRecord* ohio = f.screen->record("Ohio");
        QVERIFY(ohio);
        const QPointF centre(ohio->ctrx, std::abs(ohio->ctry));
        cam->setPosition(centre);
        StatePolygon* p = f.screen->polygon("Ohio");
        p->setTint(QColor(200, 100, 50));
        const QImage shot = f.frame();
        if (qEnvironmentVariableIsSet("FS_SAVE_GRAB"))
            shot.save(qEnvironmentVariable("FS_SAVE_GRAB"));

        const QImage tex = MapImages::load(QString::fromLatin1(mapart::kTexturePath));
        const QPoint uvOff = ohio->vertUV[0] - ohio->vert[0];
        int checked = 0;
        for (int dy = -20; dy <= 20; dy += 10)
            for (int dx = -20; dx <= 20; dx += 10) {
                const QPoint m = (centre + QPointF(dx, dy)).toPoint();
                const QRgb t = tex.pixel(m + uvOff);
                if (qAlpha(t) != 255)
                    continue;
                const QPoint s = cam->mapToScreen(QPointF(m) + QPointF(0.5, 0.5)).toPoint();
                const QRgb got = shot.pixel(s);
                QVERIFY2(std::abs(qRed(got) - qRed(t) * 200 / 255) <= 2, qPrintable(QString::number(qRed(got))));
                QVERIFY(std::abs(qGreen(got) - qGreen(t) * 100 / 255) <= 2);
                QVERIFY(std::abs(qBlue(got) - qBlue(t) * 50 / 255) <= 2);
                ++checked;
            }
        QVERIFY(checked > 10);
    }

    // Copies of the map are drawn where they are in view, and only there.
    void repeatsDrawOnlyTheVisibleCopies()
    {
        REQUIRE_REAL_MAP();
        MapFixture f({1000, 700});
        auto* cam = f.screen->camera();
        PolygonLayer* plane = f.screen->map()->mapPlane();
        cam->setZoom(1.0);
        cam->setPosition(QPointF(1539, 1529));
        QCOMPARE(plane->visiblePeriods(), QList<int>{0});

        f.screen->setStyleSettings([] {
            StyleSettings s = StyleSettings::defaults();
            s.color256 = true;
            return s;
        }());
        f.screen->setColorStyle();
        cam->setZoom(6.0);
        cam->setPosition(QPointF(4930, 1529));  // copy 0's east coast and copy 1's west coast
        QCOMPARE(plane->visiblePeriods(), (QList<int>{0, 1}));
        const QImage shot = f.frame();
        const QRgb sea = shot.pixel(500, 350);  // mid-gap between the copies: backdrop
        for (const auto& [state, copy] : {std::pair{"Ohio", 0}, std::pair{"Alaska", 1}}) {
            const StateRecord* r = f.screen->record(state);
            const QPoint s = cam->mapToScreen(QPointF(r->ctrx + copy * 6800.0, std::abs(r->ctry))).toPoint();
            // QImage::pixel reads 0 outside the picture, which would pass for land.
            QVERIFY2(shot.rect().contains(s), state);
            QVERIFY2(shot.pixel(s) != sea, state);
        }
    }

    // The back map and shadows are painted only where they have content and the opaque layers
    // above leave them something to show; what the player sees is exactly the whole pictures
    // drawn under everything, also once a state turns translucent or its base moves away.
    void picturesLeftOutUnderCoverChangeNoPixel_data()
    {
        addViewRows();
    }
    void picturesLeftOutUnderCoverChangeNoPixel()
    {
        REQUIRE_REAL_MAP();
        QFETCH(double, zoom);
        QFETCH(QPointF, at);
        QFETCH(QString, change);
        MapFixture f({1000, 700});
        QVERIFY(f.screen);
        f.frame();  // at rest: the view set next is a jump, not a move
        auto* cam = f.screen->camera();
        cam->setZoom(zoom);
        cam->setPosition(at);
        applyMapChange(*f.screen, change);
        // The layers as they draw themselves where the map is not flat.
        f.screen->map()->setFlattening(false);
        const QImage culled = f.frame();
        for (PolygonLayer* l : f.screen->map()->polygonLayers())
            l->setCulling(false);
        const QImage whole = f.frame();
        QCOMPARE(culled.size(), whole.size());
        int differ = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                differ += culled.pixel(x, y) != whole.pixel(x, y);
        QCOMPARE(differ, 0);
    }

    // Map screens share their pictures: a screen opened after one that re-tinted, moved and
    // faded its states still opens exactly as the first did.
    void laterScreenOpensAsTheFirst()
    {
        REQUIRE_REAL_MAP();
        MapFixture f({1000, 700});
        auto setView = [&] {
            f.screen->camera()->setZoom(1.6);
            f.screen->camera()->setPosition(QPointF(1900, 1500));
        };
        // Each view is looked at once it rests: a view set in the frame after the opening one
        // counts as a move, and a moving frame may still show the picture from before a change.
        auto restingFrame = [&] {
            f.frame();
            return settle(f) ? f.frame() : QImage();
        };
        setView();
        const QImage first = restingFrame();
        QVERIFY(!first.isNull());
        f.screen->polygon("Ohio")->setTint(QColor(200, 100, 50));
        f.screen->polygon("Texas")->setTint(QColor(20, 100, 250, 120));
        f.screen->stateBase("Maine")->setX(80);
        for (PolygonLayer* l : f.screen->map()->polygonLayers())
            for (StateBase* b : l->bases())
                if (l != f.screen->map()->mapPlane())
                    b->polygons().first()->setTint(QColor(120, 30, 30, 200));
        QVERIFY(restingFrame() != first);
        f.screen = qobject_cast<MapScreen*>(f.open(QStringLiteral("mapSandbox")));
        QVERIFY(f.screen);
        setView();
        QVERIFY(restingFrame() == first);
    }

    // At rest the map shows as one flat picture of the screen; it is the layers drawn one by one
    // to the pixel, also after a view change, a tint change, a resize, and with something drawn
    // over part of the map, and it is no stale picture of what was before.
    void flatPictureIsTheLayersToThePixel_data()
    {
        addViewRows();
        QTest::newRow("view set again") << 1.1 << QPointF(1700, 1400) << QStringLiteral("view");
        QTest::newRow("tints after a frame") << 0.9 << QPointF(2300, 1450) << QStringLiteral("tint");
        QTest::newRow("resized") << 1.0 << QPointF(1539, 1529) << QStringLiteral("resize");
        QTest::newRow("item over the map") << 1.0 << QPointF(1539, 1529) << QStringLiteral("cover");
    }
    void flatPictureIsTheLayersToThePixel()
    {
        REQUIRE_REAL_MAP();
        QFETCH(double, zoom);
        QFETCH(QPointF, at);
        QFETCH(QString, change);
        MapFixture f({1000, 700});
        QVERIFY(f.screen);
        StateMapItem* map = f.screen->map();
        // Nothing opaque over the map: the layers' painting of a row then starts where the
        // picture does, as the flat picture's does (an opaque button over it starts it there).
        for (QQuickItem* c : f.screen->childItems())
            c->setVisible(c == map);
        auto* cam = f.screen->camera();
        cam->setZoom(zoom);
        cam->setPosition(at);
        const QImage first = f.frame();
        QVERIFY(settle(f));  // at rest: a change after it is no move
        f.frame();
        QVERIFY(map->isFlat());
        applyMapChange(*f.screen, change);
        if (change == QLatin1String("view")) {
            cam->setZoom(zoom * 1.3);
            cam->setPosition(at + QPointF(-90, 40));
        }
        if (change == QLatin1String("tint")) {
            // Opaque to opaque: only the rows of these states are painted again.
            f.screen->polygon("Ohio")->setTint(QColor(40, 200, 90));
            f.screen->polygon("Florida")->setTint(QColor(250, 250, 20));
        }
        if (change == QLatin1String("resize")) {
            f.window.resize(700, 1000);
            f.window.contentItem()->setSize(QSize(700, 1000));
        }
        std::unique_ptr<QQuickItem> over;
        if (change == QLatin1String("cover")) {
            // A translucent pop-up over part of the map moves, as the quiz's do.
            QQmlComponent c(&f.engine);
            c.setData("import QtQuick\nRectangle { width: 300; height: 200; color: '#80ffffff' }", QUrl());
            over.reset(qobject_cast<QQuickItem*>(c.create()));
            QVERIFY(over);
            over->setParentItem(f.window.contentItem());
            f.frame();
            over->setPosition(QPointF(120, 90));
        }
        const QImage flat = f.frame();
        QVERIFY(map->isFlat());
        if (change == QLatin1String("tint"))
            QVERIFY(flat != first);  // not the picture from before the change
        map->setFlattening(false);
        const QImage layers = f.frame();
        QVERIFY(!map->isFlat());
        QCOMPARE(flat.size(), layers.size());
        const QString differ = pixelsApart(flat, layers);
        QVERIFY2(differ.isEmpty(), qPrintable(differ));
    }

    // The explore map's colourings, with its translucent buttons over the seams of the flat
    // map's bands: each frame as the layers paint it. A band the renderer took to cover the
    // next band's first row left that row to no one, and the buttons over it were blended
    // twice, a light line through them.
    void exploreFramesAreTheLayersToThePixel()
    {
        REQUIRE_REAL_MAP();
        QuickFixture f({1920, 1080});
        auto* screen = qobject_cast<MapScreen*>(f.open(QStringLiteral("us2dMap")));
        QVERIFY(screen);
        f.driver.advance(200);
        if (QObject* menu = screen->findChild<QObject*>(QStringLiteral("dropMenu")))
            QMetaObject::invokeMethod(menu, "close");
        f.driver.advance(200);
        QMetaObject::invokeMethod(screen, "_on_OptionButtListFlag_item_selected", Q_ARG(QString, QStringLiteral("population")));
        f.driver.advance(1500);
        const QImage flat = f.frame();
        QVERIFY(screen->map()->isFlat());
        screen->map()->setFlattening(false);
        const QImage layers = f.frame();
        QCOMPARE(flat.size(), layers.size());
        const QString differ = pixelsApart(flat, layers);
        QVERIFY2(differ.isEmpty(), qPrintable(differ));
    }

    // The start-up preload works out the covers of a map as it opens in the style of the moment:
    // its inputs are those of a map freshly opened and styled so.
    void preloadFindsTheOpeningCovers_data()
    {
        QTest::addColumn<bool>("many");
        QTest::addColumn<bool>("shadow");
        QTest::addColumn<QStringList>("colours");
        const QStringList defaults = StyleSettings::defaultMapStyle();
        QTest::newRow("defaults") << false << true << defaults;
        QTest::newRow("many colours, no shadow") << true << false << defaults;
        const QStringList opaqueShadow{"#ebd497", "#bbcfd7", "#80c2d2", "#185960", "#464646"};
        QTest::newRow("opaque shadow") << false << true << opaqueShadow;
        QTest::newRow("opaque shadow hidden") << false << false << opaqueShadow;
        QTest::newRow("translucent land") << false << true << QStringList{"#80ebd497", "#80bbcfd7", "#80c2d2", "#e718596b", "#464646"};
    }
    void preloadFindsTheOpeningCovers()
    {
        REQUIRE_REAL_MAP();
        QFETCH(bool, many);
        QFETCH(bool, shadow);
        QFETCH(QStringList, colours);
        StyleSettings s;
        s.color256 = many;
        s.shadow = shadow;
        s.mapStyle = colours;
        MapFixture f({1000, 700});
        f.screen->setStyleSettings(s);
        f.screen->setColorStyle();
        const CoverInputs opened = f.screen->map()->coverInputs();
        QCOMPARE(opened.layers.size(), 6);
        QVERIFY(MapPreload::openingCoverInputs(s) == opened);
    }

    // The covers a map opens with are worked out once and shared by every map that opens the
    // same; a map whose layers differ gets its own, and the shared ones stay for the next.
    void mapsOpeningAlikeShareTheirCovers()
    {
        REQUIRE_REAL_MAP();
        MapFixture f({1000, 700});
        f.frame();
        auto coversOf = [&] {
            QList<const CoverGrid*> out;
            for (PolygonLayer* l : f.screen->map()->polygonLayers())
                out << l->cover().get();
            return out;
        };
        const QList<const CoverGrid*> opened = coversOf();
        QVERIFY(opened.count(nullptr) < opened.size());
        f.screen->stateBase("Maine")->setX(80);
        f.frame();
        QVERIFY(coversOf() != opened);
        for (int i = 0; i < 2; ++i) {
            f.screen = qobject_cast<MapScreen*>(f.open(QStringLiteral("mapSandbox")));
            QVERIFY(f.screen);
            f.frame();
            QCOMPARE(coversOf(), opened);
        }
    }

    // The flat picture of a view at rest is painted in slices between frames: slices of rows
    // make the very picture that one go does.
    void slicedFlatPictureIsTheWholeOne()
    {
        REQUIRE_REAL_MAP();
        MapFixture f({1000, 700});
        f.screen->polygon("Ohio")->setTint(QColor(200, 100, 50, 120));
        f.frame();
        QList<FlatLayer> layers;
        for (PolygonLayer* l : f.screen->map()->polygonLayers())
            layers << FlatLayer{l->softwarePictures(), l->cover(), l->opacity()};
        const QTransform t(0.8, 0, 0, 0.8, -1300, -900);
        const QRect area(0, 0, 1000, 700);
        FlatMapImage whole, sliced;
        whole.begin(QColor(0x80, 0xc2, 0xd2), layers, t, area, 0, QImage::Format_RGB32);
        QVERIFY(whole.paintSome(-1));
        sliced.begin(QColor(0x80, 0xc2, 0xd2), layers, t, area, 0, QImage::Format_RGB32);
        int slices = 1;
        while (!sliced.paintSome(0))
            ++slices;
        QVERIFY(slices > 5);
        QVERIFY(sliced.isExact(t, area));
        QVERIFY(sliced.image() == whole.image());
    }

    // While the view moves from frame to frame the map shows its last flat picture moved and
    // scaled, close to the exact one; once the view has been still for a moment it is drawn
    // exactly again, as if it had been set once.
    void movingViewIsDrawnExactlyOnceItRests()
    {
        REQUIRE_REAL_MAP();
        MapFixture f({1000, 700});
        f.frame();
        auto* cam = f.screen->camera();
        PolygonLayer* art = f.screen->map()->backArt();
        const QPointF rest(1700, 1400);
        cam->setZoom(1.1);
        cam->setPosition(rest);
        const QImage still = f.frame();
        QVERIFY(!art->isMoving());
        QImage moving;
        for (int i = 1; i <= 5; ++i) {
            cam->setZoom(1.1 + 0.05 * i);
            cam->setPosition(rest + QPointF(30 * i, -10 * i));
            moving = f.frame();
        }
        QVERIFY(art->isMoving());
        {
            // The same view set once, at rest: exact. The moving frame is off by little.
            MapFixture g({1000, 700});
            g.frame();
            g.screen->camera()->setZoom(1.1 + 0.05 * 5);
            g.screen->camera()->setPosition(rest + QPointF(30 * 5, -10 * 5));
            const QImage exact = g.frame();
            // Until the next picture is painted (on a worker; nothing waits for it here) a strip
            // at the edges may show the backdrop: the share is counted inside them.
            constexpr int kEdge = FlatMapState::kEdge;
            const QRect inner = exact.rect().adjusted(kEdge, kEdge, -kEdge, -kEdge);
            int worst = 0;
            const double share = shareOff(moving, exact, inner, &worst);
            qInfo("moving frame: worst %d/255, %.2f%% of pixels off by more than 8/255", worst, 100 * share);
            QVERIFY(share < 0.02);
        }
        cam->setZoom(1.1);
        cam->setPosition(rest);
        f.frame();  // the last step of the move
        QVERIFY(settle(f));
        const QImage rested = f.frame();
        QVERIFY(!art->isMoving());
        QVERIFY(f.screen->map()->isFlat());
        QVERIFY(rested == still);
    }

    // The first changed frame of a gesture that starts at rest is drawn moved from the picture
    // painted round the view at rest, close to the exact one; a view set once where that picture
    // does not reach, or at a zoom it cannot be scaled to sharply, or a resize, is drawn exactly
    // at once.
    void firstChangedFrameIsMovedUnlessAJump_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPointF>("shift");  // map units
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("moved");
        const QSize size(1000, 700);
        QTest::newRow("pan a little") << 1.2 << QPointF(-36, 24) << size << true;  // whole pixels
        QTest::newRow("zoom in a little") << 1.2 / 1.1 << QPointF(10, 0) << size << true;
        QTest::newRow("zoom out a little") << 1.2 * 1.15 << QPointF() << size << true;
        QTest::newRow("far away") << 1.2 << QPointF(900, 0) << size << false;
        QTest::newRow("zoomed far in") << 0.6 << QPointF() << size << false;
        QTest::newRow("resized") << 1.2 << QPointF(-40, 25) << QSize(700, 1000) << false;
    }
    void firstChangedFrameIsMovedUnlessAJump()
    {
        REQUIRE_REAL_MAP();
        QFETCH(double, zoom);
        QFETCH(QPointF, shift);
        QFETCH(QSize, size);
        QFETCH(bool, moved);
        MapFixture f({1000, 700});
        StateMapItem* map = f.screen->map();
        auto* cam = f.screen->camera();
        const QPointF rest(1700, 1400);
        QVERIFY(restAt(f, rest));
        FlatMapState::workers().waitForDone();  // the picture round the view at rest is there
        QVERIFY(!map->isMoving());
        if (size != f.window.size()) {
            f.window.resize(size);
            f.window.contentItem()->setSize(size);
        }
        cam->setZoom(zoom);
        cam->setPosition(rest + shift);
        const QImage first = f.frame();
        QCOMPARE(map->isMoving(), moved);
        QVERIFY(settle(f));
        const QImage rested = f.frame();
        const QImage exact = drawnByLayers(f);
        QCOMPARE(first.size(), exact.size());
        QVERIFY(rested == exact);
        if (!moved) {
            QVERIFY(first == exact);
            return;
        }
        int worst = 0;
        const double share = shareOff(first, exact, exact.rect(), &worst);
        qInfo("first moving frame: worst %d/255, %.2f%% of pixels off by more than 8/255", worst, 100 * share);
        QVERIFY(share < 0.02);
    }

    // A move ends once the view has been still for the settle time on the animation clock: a
    // frame drawn before then (for something else on the screen) still shows it moved, and a
    // change meanwhile starts the wait again.
    void moveRestsAfterTheViewIsStillForTheSettleTime()
    {
        REQUIRE_REAL_MAP();
        MapFixture f({1000, 700});
        StateMapItem* map = f.screen->map();
        auto* cam = f.screen->camera();
        const QPointF rest(1700, 1400);
        QVERIFY(restAt(f, rest));
        auto step = [&](int i) {
            cam->setPosition(rest + QPointF(12 * i, 5 * i));
            f.frame();
        };
        for (int i = 1; i <= 3; ++i)
            step(i);
        QVERIFY(map->isMoving());
        constexpr int kFrame = 16;
        const int before = StateMapItem::kSettleMs - kFrame;
        f.driver.advance(before, kFrame);
        f.frame();  // a frame with no change
        QVERIFY(map->isMoving());
        step(4);  // moves again just before it would have settled
        f.driver.advance(before, kFrame);
        QCoreApplication::processEvents();
        QVERIFY(map->isMoving());
        QVERIFY(settle(f));
        const QImage rested = f.frame();
        QVERIFY(rested == drawnByLayers(f));
    }

    // A move that starts from a view at rest shows the whole screen from its first moving frame:
    // the picture it moves (this view with a margin) was painted while the view rested, so no
    // strip of backdrop shows at the edge the map slides in from.
    void moveFromRestShowsTheEdges()
    {
        REQUIRE_REAL_MAP();
        MapFixture f({1000, 700});
        f.frame();
        auto* cam = f.screen->camera();
        const QPointF rest(1700, 1400);
        cam->setZoom(1.2);
        cam->setPosition(rest);
        f.frame();
        f.frame();  // at rest
        FlatMapState::workers().waitForDone();
        QImage moving;
        const QPointF step(-20, 12);  // map units; the map slides in from the left and the top
        for (int i = 1; i <= 3; ++i) {
            cam->setPosition(rest + i * step);
            moving = f.frame();
        }
        QVERIFY(f.screen->map()->backArt()->isMoving());
        MapFixture g({1000, 700});
        g.frame();
        g.screen->camera()->setZoom(1.2);
        g.screen->camera()->setPosition(rest + 3 * step);
        const QImage exact = g.frame();
        const double share = shareOff(moving, exact, exact.rect());
        qInfo("moving frame from rest: %.2f%% of pixels off by more than 8/255", 100 * share);
        QVERIFY(share < 0.02);
    }

    // Last: it starts the process's one preload. A map opened before it (everything made on the
    // GUI thread), while its workers make the same pictures, masks and covers, and after it
    // (everything found made) looks the same.
    void mapOpensAlikeBeforeDuringAndAfterThePreload()
    {
        REQUIRE_REAL_MAP();
        QVERIFY(!MapPreload::decodesStarted());
        MapFixture f({1000, 700});
        auto shot = [&] {
            f.screen = qobject_cast<MapScreen*>(f.open(QStringLiteral("mapSandbox")));
            if (!f.screen)
                return QImage();
            f.screen->camera()->setZoom(1.3);
            f.screen->camera()->setPosition(QPointF(1200, 1300));
            return f.frame();
        };
        const QImage before = shot();
        QVERIFY(!before.isNull());
        MapPreload::start();
        QVERIFY(MapPreload::decodesStarted());
        QVERIFY(shot() == before);
        MapPreload::pool()->waitForDone();
        QVERIFY(shot() == before);
    }
};

QTEST_MAIN(TstMapDraw)
#include "tst_mapdraw.moc"
