/*
 * Checks how a point on the map turns into a state. foldX brings x into one period of 6800,
 * ColorIdImage reads the red value under a map point, ColorIdLookup turns that value into a table
 * index, and MapScreen reports the state's name through statePicked. The stages are tested alone
 * with small made-up pictures and tables, then together by clicking the fixture's window at points
 * found by scanning the built-in picture.
 */
#include <QSignalSpy>

#include "data/MapArt.h"
#include "map/ColorPicking.h"
#include "map/MapTestSupport.h"

using namespace fs;

namespace {

// A map point well inside each state (the middle of the largest square block of its colour-ID
// pixels, up to 9 x 9, found first), by table index.
QList<QPointF> interiorPoints()
{
    QImage raw(QString::fromLatin1(mapart::kColorIdPath));
    raw = raw.convertToFormat(QImage::Format_ARGB32);
    const int n = UsStateClass().size();
    QList<QPointF> out(n);
    QList<bool> found(n, false);
    const double sx = mapart::kColorIdMapW / mapart::kColorIdPixW, sy = mapart::kColorIdMapH / mapart::kColorIdPixH;
    // The radii give blocks of 9 x 9, 5 x 5 and 3 x 3 pixels. Larger blocks are tried over the
    // whole picture first, so a state gets a point with a thin margin only when no wider one was
    // found.
    for (int r : {4, 2, 1}) {
        // Steps of 3 save reads in the pass with large blocks. The smaller blocks are tried at
        // each pixel, since a narrow state could slip between wider steps.
        const int stride = r == 4 ? 3 : 1;
        for (int y = r; y + r < raw.height(); y += stride)
            for (int x = r; x + r < raw.width(); x += stride) {
                const int red = qRed(raw.pixel(x, y));
                // Red serves directly as the index into the result, so the points match the table
                // only while a state's colour ID equals its position there. Values from n up
                // belong to no state.
                if (red >= n || found[red])
                    continue;
                bool same = true;
                for (int dy = -r; dy <= r && same; ++dy)
                    for (int dx = -r; dx <= r && same; ++dx)
                        same = qRed(raw.pixel(x + dx, y + dy)) == red;
                if (!same)
                    continue;
                found[red] = true;
                // Half a pixel is added to aim at the pixel's centre, so a small rounding error
                // cannot move the point into a neighbour.
                out[red] = QPointF((x + 0.5) * sx, (y + 0.5) * sy);
            }
    }
    // A state without a block keeps the default point (0, 0), which lies outside the accepted
    // rectangle. The warning tells why a tap on it then picks nothing.
    for (int i = 0; i < n; ++i)
        if (!found[i])
            qWarning("no interior found for state %d", i);
    return out;
}

void tap(QuickFixture& f, QPointF screen)
{
    // The click goes to a whole window pixel, up to half a pixel from the point asked for on each
    // axis, so the target needs some margin around it.
    QTest::mouseClick(&f.window, Qt::LeftButton, {}, screen.toPoint());
}

}  // namespace

class TstMapPicking : public QObject
{
    Q_OBJECT
private slots:
    void foldIntoOnePeriod_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("folded");
        QTest::newRow("inside") << 2000.0 << 2000.0;
        QTest::newRow("next copy") << 8800.0 << 2000.0;
        QTest::newRow("negative") << -100.0 << 6700.0;
        QTest::newRow("period start") << 6800.0 << 0.0;
        QTest::newRow("negative period") << -6800.0 << 0.0;
        // Doubles just below 6800 are about 9e-13 apart, so -1e-13 + 6800 rounds to exactly 6800,
        // which is outside the half-open period. The answer has to be 0.
        QTest::newRow("tiny negative stays below the period") << -1e-13 << 0.0;
    }
    void foldIntoOnePeriod()
    {
        QFETCH(double, x);
        QFETCH(double, folded);
        const double r = foldX(x);
        // The range needs its own check: an unfolded -1e-13 is within the tolerance of 0 but still
        // below the period.
        QVERIFY(r >= 0 && r < 6800);
        QVERIFY(qAbs(r - folded) < 1e-9);
    }

    // Red encodes the pixel, so the read pixel shows the remap and the accepted rectangle.
    void acceptedRectangleAndRemap_data()
    {
        QTest::addColumn<QPointF>("map");
        QTest::addColumn<QPoint>("pixel");  // (-1, -1): nothing read
        QTest::newRow("x 1 accepted") << QPointF(1, 1) << QPoint(0, 0);
        // By the scale point below, 2867 x 2382 map units match 1912 x 1589 pixels. So x 2880
        // gives 1920.67 and y 2390 gives 1594.34, and the fractions are dropped.
        QTest::newRow("far corner accepted") << QPointF(2880, 2390) << QPoint(1920, 1594);
        QTest::newRow("scale point") << QPointF(2867, 2382) << QPoint(1912, 1589);
        QTest::newRow("x 0.5") << QPointF(0.5, 100) << QPoint(-1, -1);
        QTest::newRow("beyond x 2880") << QPointF(2880.01, 100) << QPoint(-1, -1);
        QTest::newRow("y below 1") << QPointF(100, 0.9) << QPoint(-1, -1);
        QTest::newRow("beyond y 2390") << QPointF(100, 2390.5) << QPoint(-1, -1);
        QTest::newRow("folded -100") << QPointF(foldX(-100), 100) << QPoint(-1, -1);
        // Comparisons with NaN are false, so a check that only asks whether x is too small or too
        // large would let it through.
        QTest::newRow("not a number") << QPointF(qQNaN(), 100) << QPoint(-1, -1);
    }
    void acceptedRectangleAndRemap()
    {
        QFETCH(QPointF, map);
        QFETCH(QPoint, pixel);
        // Just large enough for pixel (1920, 1594), the farthest one a row expects.
        QImage img(1921, 1595, QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, qRgb((x * 7 + y * 13) % 256, 255, 255));
        const ColorIdImage id(img);
        // One column changes red by 7 and one row by 13, so a read that is one pixel off shows up.
        // Pixel (1912, 1589) gives 34041 % 256 = 249.
        const int expected = pixel.x() < 0 ? -1 : (pixel.x() * 7 + pixel.y() * 13) % 256;
        QCOMPARE(id.redAt(map), expected);
    }

    void acceptedPointOutsideASmallImagePicksNothing()
    {
        QImage img(100, 100, QImage::Format_RGB32);
        img.fill(qRgb(0, 0, 0));
        const ColorIdImage id(img);
        // Red 0 is a proper reading and must stay distinct from -1, which means that nothing was
        // read.
        QCOMPARE(id.redAt(QPointF(10, 10)), 0);
        QCOMPARE(id.redAt(QPointF(2000, 2000)), -1);
        QCOMPARE(ColorIdImage().redAt(QPointF(10, 10)), -1);
        // Any picture with pixels is one, however wide (its runs start past 65535).
        QImage wide(70000, 1, QImage::Format_RGB32);
        wide.fill(qRgb(9, 0, 0));
        QVERIFY(!ColorIdImage(wide).isNull());
        // y 1 is the lowest accepted value and falls in row 0, the only row of this picture.
        QCOMPARE(ColorIdImage(wide).redAt(QPointF(10, 1)), 9);
    }

    // The built-in image, kept as runs along its rows, reads as its picture at every pixel
    // inside the accepted rectangle.
    void builtInImageReadsAsItsPicture()
    {
        REQUIRE_REAL_MAP();
        const QImage picture = QImage(QString::fromLatin1(mapart::kColorIdPath)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!picture.isNull());
        const ColorIdImage id = ColorIdImage::builtIn();
        QCOMPARE(id.size(), picture.size());
        const double sx = mapart::kColorIdMapW / mapart::kColorIdPixW, sy = mapart::kColorIdMapH / mapart::kColorIdPixH;
        int differ = 0, read = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QPointF m((x + 0.5) * sx, (y + 0.5) * sy);
                // Pixels whose centre lies outside the rectangle are left out, since redAt gives
                // -1 there whatever the picture holds.
                if (m.x() < ColorIdImage::kMinX || m.x() > ColorIdImage::kMaxX || m.y() < ColorIdImage::kMinY ||
                    m.y() > ColorIdImage::kMaxY)
                    continue;
                ++read;
                differ += id.redAt(m) != qRed(picture.pixel(x, y));
            }
        // Zero differences would prove little if few pixels had been compared, so more than half
        // of the picture must have been read.
        QVERIFY(read > picture.width() * picture.height() / 2);
        QCOMPARE(differ, 0);
    }

    void firstMatchInTableOrder()
    {
        QList<StateRecord> table(3);
        table[0].colID = 3;
        table[1].colID = 5;
        table[2].colID = 3;
        const ColorIdLookup l(table);
        // Rows 0 and 2 share ID 3, and the earlier one wins. The lookup also has to take -1, which
        // redAt returns when it reads nothing, and numbers beyond a colour byte.
        QCOMPARE(l.stateFor(3), 0);
        QCOMPARE(l.stateFor(5), 1);
        QCOMPARE(l.stateFor(50), -1);
        QCOMPARE(l.stateFor(-1), -1);
        QCOMPARE(l.stateFor(300), -1);
    }

    void tapOnEachStatePicksIt_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("copy");
        QTest::newRow("natural size") << 1.0 << 0;
        // A smaller zoom number magnifies. The copy number moves the point by whole periods of
        // 6800, so these taps depend on x being folded.
        QTest::newRow("magnified, next copy") << 0.5 << 1;
        QTest::newRow("zoomed out, copy to the left") << 2.0 << -1;
    }
    void tapOnEachStatePicksIt()
    {
        REQUIRE_REAL_MAP();
        QFETCH(double, zoom);
        QFETCH(int, copy);
        MapFixture f;
        QVERIFY(f.screen);
        MapCamera* cam = f.screen->camera();
        QSignalSpy picked(f.screen, &MapScreen::statePicked);
        const QList<QPointF> pts = interiorPoints();
        const QList<StateRecord>& table = f.screen->states().txtJson();
        cam->setZoom(zoom);
        for (int i = 0; i < table.size(); ++i) {
            const QPointF m = pts[i] + QPointF(copy * 6800.0, 0);
            cam->setPosition(m);  // centre anchor: the point is mid-screen
            // Without clearing, the count would add up over the states. The driver is not advanced
            // between the taps, so a lock like the one in explore picking would swallow all but
            // the first.
            picked.clear();
            tap(f, cam->mapToScreen(m));
            QCOMPARE(picked.count(), 1);
            QCOMPARE(picked.first().first().toString(), table[i].name);
        }
    }

    // Maine is drawn east to x 2890 and Hawaii south to y 2403, beyond the accepted rectangle.
    void coastTipsOutsideTheRectanglePickNothing_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("east");  // Maine's east tip, else Hawaii's south tip
        QTest::newRow("Maine's east tip") << "Maine" << true;
        QTest::newRow("Hawaii's south tip") << "Hawaii" << false;
    }
    void coastTipsOutsideTheRectanglePickNothing()
    {
        REQUIRE_REAL_MAP();
        QFETCH(QString, state);
        QFETCH(bool, east);
        MapFixture f;
        const StateRecord* r = f.screen->record(state);
        QPoint tip = r->vert.first();
        // Finds the outline's extreme vertex. Only its other coordinate is used below, as the
        // extreme one is given outright.
        for (const QPoint& v : r->vert)
            if (east ? v.x() > tip.x() : v.y() > tip.y())
                tip = v;
        const QPointF at = east ? QPointF(2890, tip.y()) : QPointF(tip.x(), 2403);
        QSignalSpy picked(f.screen, &MapScreen::statePicked);
        f.screen->getColorID(at);
        // 2890 - 9.5 = 2880.5 and 2403 - 12.5 = 2390.5, each half a unit beyond its limit.
        f.screen->getColorID(at + QPointF(east ? -9.5 : 0, east ? 0 : -12.5));  // still beyond the edge
        QCOMPARE(picked.count(), 0);
    }

    void exploreTapsLockFor200msAndDoNotFold()
    {
        REQUIRE_REAL_MAP();
        MapFixture f;
        f.screen->setExplorePicking(true);
        MapCamera* cam = f.screen->camera();
        cam->setZoom(1.0);
        const QPointF m = interiorPoints()[34];  // Ohio
        cam->setPosition(m);
        QSignalSpy picked(f.screen, &MapScreen::statePicked);
        tap(f, cam->mapToScreen(m));
        f.driver.advance(100);
        tap(f, cam->mapToScreen(m));
        QCOMPARE(picked.count(), 1);
        // 220 ms after the first tap but only 120 after the ignored one, so this also shows that
        // an ignored tap does not start the lock again.
        f.driver.advance(120);
        tap(f, cam->mapToScreen(m));
        QCOMPARE(picked.count(), 2);
        // Lets the third tap's lock run out, so that the missing pick below can only come from the
        // point lying in the next copy.
        f.driver.advance(300);
        cam->setPosition(m + QPointF(6800, 0));
        tap(f, cam->mapToScreen(m + QPointF(6800, 0)));
        QCOMPARE(picked.count(), 2);
    }
};

QTEST_MAIN(TstMapPicking)
#include "tst_mappicking.moc"
