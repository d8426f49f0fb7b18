#include <QImage>
#include <QProcess>
#include <QRegion>
#include <QTest>
#include <QThreadPool>
#include <cmath>
#include <thread>
#include <vector>

#include "data/MapArt.h"
#include "data/StateTable.h"
#include "map/CompactPicture.h"
#include "map/MapImages.h"
#include "map/MapPreload.h"
#include "map/PictureCut.h"

using namespace fs;

namespace {

QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Every pixel with alpha lies in a run, at least kRunPad inside it unless at the picture's edge,
// and no two runs overlap (overlaps would blend the same pixels twice).
void checkRuns(const QImage& img, const QList<QRect>& runs)
{
    QRegion covered;
    qint64 area = 0;
    for (const QRect& r : runs) {
        QVERIFY(img.rect().contains(r));
        area += qint64(r.width()) * r.height();
        covered += r;
    }
    qint64 unionArea = 0;
    for (const QRect& r : covered)
        unionArea += qint64(r.width()) * r.height();
    QCOMPARE(unionArea, area);
    const QImage a = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < a.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (qAlpha(row[x])) {
                const QRect around = QRect(x - MapImages::kRunPad, y - MapImages::kRunPad, 2 * MapImages::kRunPad + 1,
                                           2 * MapImages::kRunPad + 1)
                                         .intersected(a.rect());
                if (!covered.contains(around))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 not padded by a run").arg(x).arg(y)));
            }
    }
}

QPolygonF outlineOf(const QString& state)
{
    QPolygonF uv;
    for (const StateRecord& r : UsStateClass().txtJson())
        if (r.name == state)
            for (const QPoint& q : r.vertUV)
                uv << QPointF(q);
    return uv;
}

QPolygonF wholeOf(const QString& path)
{
    const QSizeF s = QImage(path).size();
    return {QPointF(0, 0), QPointF(s.width(), 0), QPointF(s.width(), s.height()), QPointF(0, s.height())};
}

QImage decodedAfresh(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

class TstMapImages : public QObject
{
    Q_OBJECT
private slots:
    void runsHoldAllContent_data()
    {
        QTest::addColumn<QImage>("img");
        QTest::addColumn<int>("maxRuns");
        QTest::newRow("empty") << blank(100, 70) << 0;
        QImage dot = blank(100, 70);
        dot.setPixel(50, 40, qRgba(0, 0, 0, 1));  // faintest alpha still counts
        QTest::newRow("one faint pixel") << dot << 3;
        QImage edge = blank(100, 70);
        edge.setPixel(15, 47, qRgba(255, 255, 255, 255));  // at a block corner, next to the last row
        edge.setPixel(99, 0, qRgba(255, 255, 255, 255));
        QTest::newRow("block corner and picture corner") << edge << 6;
        QImage opaque(40, 40, QImage::Format_RGB32);
        opaque.fill(Qt::red);
        QTest::newRow("no alpha channel") << opaque << 1;
    }
    void runsHoldAllContent()
    {
        QFETCH(QImage, img);
        QFETCH(int, maxRuns);
        const QList<QRect> runs = MapImages::findContentRuns(img);
        QVERIFY(runs.size() <= maxRuns);
        checkRuns(img, runs);
    }

    // The real land pictures: all content kept, and most of the open sea skipped.
    void mapPicturesSkipTheSea_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<double>("maxShare");
        QTest::newRow("back map") << QString::fromLatin1(mapart::kBackMapPath) << 0.8;
        QTest::newRow("outer back map") << QString::fromLatin1(mapart::kBackMapOuterPath) << 0.5;
        QTest::newRow("outer shadow") << QString::fromLatin1(mapart::kShadowOuterPath) << 0.6;
    }
    void mapPicturesSkipTheSea()
    {
        QFETCH(QString, path);
        QFETCH(double, maxShare);
        const QImage img = MapImages::load(path);
        QVERIFY(!img.isNull());
        const QList<QRect> runs = MapImages::contentRuns(path);
        checkRuns(img, runs);
        QVERIFY(runs.size() < 2000);  // quads per copy
        qint64 area = 0;
        for (const QRect& r : runs)
            area += qint64(r.width()) * r.height();
        qInfo("%lld runs cover %.1f%%", qlonglong(runs.size()), 100.0 * area / (img.width() * img.height()));
        QVERIFY(area < maxShare * img.width() * img.height());
    }

    // Every channel of every premultiplied pixel times the tint's, rounded to nearest, over
    // every byte value, at widths that leave the vector loop a remainder.
    void tintRoundsEveryChannel_data()
    {
        QTest::addColumn<QColor>("tint");
        QTest::addColumn<qreal>("opacity");
        QTest::addColumn<int>("width");
        QTest::newRow("colour") << QColor(200, 100, 50) << 1.0 << 256;
        QTest::newRow("translucent") << QColor(10, 250, 128, 200) << 1.0 << 259;
        QTest::newRow("white at an opacity") << QColor(Qt::white) << 0.33 << 263;
        QTest::newRow("black") << QColor(Qt::black) << 1.0 << 7;
    }
    void tintRoundsEveryChannel()
    {
        QFETCH(QColor, tint);
        QFETCH(qreal, opacity);
        QFETCH(int, width);
        QImage pic(width, 256, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < pic.height(); ++y)
            for (int x = 0; x < width; ++x) {
                const int v = x % 256;  // alpha y, colours up to it
                pic.setPixel(x, y, qRgba(std::min(v, y), std::min(255 - v, y), std::min(v / 2, y), y));
            }
        const QImage got = PictureCut::tinted(pic, tint, opacity);
        const int a = int(std::lround(tint.alphaF() * opacity * 255));
        auto times = [](int x, int f) { return (x * f + 127) / 255; };
        const int r = times(tint.red(), a), g = times(tint.green(), a), b = times(tint.blue(), a);
        QCOMPARE(got.size(), pic.size());
        for (int y = 0; y < pic.height(); ++y)
            for (int x = 0; x < width; ++x) {
                const QRgb p = pic.pixel(x, y);
                const QRgb want = qRgba(times(qRed(p), r), times(qGreen(p), g), times(qBlue(p), b), times(qAlpha(p), a));
                if (got.pixel(x, y) != want)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3 for %4").arg(x).arg(y).arg(got.pixel(x, y), 8, 16).arg(want, 8, 16)));
            }
        QCOMPARE(pic.pixel(3, 3), qRgba(3, 3, 1, 3));  // the picture itself is left as it was
    }

    // Pixels whose centres lie outside the outline are cleared, the rest kept; a whole outline
    // is the picture itself.
    void cutOutKeepsWhatTheOutlineHolds_data()
    {
        QTest::addColumn<QPolygonF>("uv");
        QTest::addColumn<QList<QPoint>>("kept");
        QTest::addColumn<QList<QPoint>>("cleared");
        QTest::addColumn<bool>("shared");
        QTest::newRow("whole") << QPolygonF{{0, 0}, {8, 0}, {8, 6}, {0, 6}} << QList<QPoint>{{0, 0}, {7, 5}}
                               << QList<QPoint>{} << true;
        QTest::newRow("inner box") << QPolygonF{{2, 1}, {6, 1}, {6, 5}, {2, 5}} << QList<QPoint>{{0, 0}, {3, 3}}
                                   << QList<QPoint>{} << false;
        // Relative to the box (2,0)-(8,6): the triangle's slanted edge passes through (3,3).
        QTest::newRow("triangle") << QPolygonF{{2, 0}, {8, 6}, {2, 6}} << QList<QPoint>{{0, 5}, {0, 1}, {2, 4}}
                                  << QList<QPoint>{{5, 0}, {3, 2}, {5, 4}} << false;
    }
    void cutOutKeepsWhatTheOutlineHolds()
    {
        QFETCH(QPolygonF, uv);
        QFETCH(QList<QPoint>, kept);
        QFETCH(QList<QPoint>, cleared);
        QFETCH(bool, shared);
        QImage tex(8, 6, QImage::Format_ARGB32_Premultiplied);
        tex.fill(qRgba(40, 80, 120, 255));
        const QImage cut = PictureCut::cutOut(tex, uv);
        QCOMPARE(cut.size(), uv.boundingRect().toAlignedRect().size());
        QCOMPARE(cut.cacheKey() == tex.cacheKey(), shared);
        for (const QPoint& p : kept)
            QCOMPARE(cut.pixel(p), tex.pixel(0, 0));
        for (const QPoint& p : cleared)
            QCOMPARE(cut.pixel(p), 0u);
    }

    // What the cache hands out is what a fresh decode cut gives. Held, a picture stays the one
    // shared; let go, it goes and is made again from its compact form the same to the bit, with
    // the same mask (the covers know masks by identity).
    void cachedPicturesMatchFreshOnes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("state");
        const QString tex = QString::fromLatin1(mapart::kTexturePath);
        QTest::newRow("a state") << tex << QStringLiteral("Ohio");
        QTest::newRow("a state with islands") << tex << QStringLiteral("Alaska");
        QTest::newRow("back map") << QString::fromLatin1(mapart::kBackMapPath) << QString();
        QTest::newRow("outer shadow") << QString::fromLatin1(mapart::kShadowOuterPath) << QString();
    }
    void cachedPicturesMatchFreshOnes()
    {
        QFETCH(QString, path);
        QFETCH(QString, state);
        const QPolygonF uv = state.isEmpty() ? wholeOf(path) : outlineOf(state);
        QVERIFY(uv.size() >= 3);
        const QImage fresh = decodedAfresh(path);
        const QImage freshCut = PictureCut::cutOut(fresh, uv);
        MapImages::Cut cut = MapImages::cutOut(path, uv);
        QCOMPARE(cut.image, freshCut);
        QVERIFY(cut.mask && *cut.mask == PictureMask(freshCut));
        const std::shared_ptr<const PictureMask> mask = cut.mask;
        const qint64 held = cut.image.cacheKey();
        MapImages::releaseUnused();
        QCOMPARE(MapImages::cutOut(path, uv).image.cacheKey(), held);
        cut = {};
        MapImages::releaseUnused();
        const MapImages::Cut again = MapImages::cutOut(path, uv);
        QVERIFY(again.image.cacheKey() != held);
        QCOMPARE(again.image, freshCut);
        QCOMPARE(again.mask, mask);
        QCOMPARE(MapImages::load(path), fresh);
    }

    // A compact picture gives back every pixel, whatever its blocks hold: one colour, grey with
    // alpha, colours, blocks cut short at the right and bottom edges.
    void compactPicturesKeepEveryPixel_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<bool>("smaller");  // about half its size at most
        auto make = [](int w, int h, auto pixel) {
            QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    img.setPixel(x, y, pixel(x, y));
            return img;
        };
        auto grey = [](int v, int a) { return qPremultiply(qRgba(v, v, v, a)); };
        QTest::newRow("empty and white") << make(64, 48, [](int x, int) { return x < 32 ? 0u : 0xffffffffu; }) << true;
        QTest::newRow("grey shading") << make(40, 37, [&](int x, int y) { return grey(100 + x, (x * 7 + y * 3) % 256); })
                                      << true;
        QTest::newRow("colours") << make(33, 17, [](int x, int y) { return qPremultiply(qRgba(x * 7, y * 13, 90, 200)); })
                                 << false;
        QTest::newRow("one pixel") << make(1, 1, [](int, int) { return qRgba(1, 2, 3, 4); }) << false;
        QTest::newRow("a land picture") << decodedAfresh(QString::fromLatin1(mapart::kBackMapPath)) << true;
    }
    void compactPicturesKeepEveryPixel()
    {
        QFETCH(QImage, image);
        QFETCH(bool, smaller);
        const CompactPicture compact(image);
        const QImage back = compact.image();
        QCOMPARE(back.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(back, image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        if (smaller)
            QVERIFY(compact.byteCount() <= image.sizeInBytes() * 11 / 20);
        QVERIFY(CompactPicture(QImage()).image().isNull());
    }

    // A cover hides just the cells whose every sample reads opaque pixels, in every period
    // copy; a rectangle reaching one cell past them (or anywhere outside the land it keeps sums
    // for) is not hidden. An opaque 64-unit square at (100, 50) hides cells 13..19 x 7..13.
    void coverHidesWhatItsOpaquePartsHide_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("all it hides") << QRectF(104, 56, 55.9, 55.9) << true;
        QTest::newRow("top left cell") << QRectF(104, 56, 7.9, 7.9) << true;
        QTest::newRow("bottom right cell") << QRectF(152, 104, 7.9, 7.9) << true;
        QTest::newRow("next copy") << QRectF(504, 56, 55.9, 55.9) << true;
        QTest::newRow("copy before") << QRectF(-296, 60, 20, 20) << true;
        QTest::newRow("a cell left") << QRectF(103, 56, 8, 8) << false;
        QTest::newRow("a cell up") << QRectF(104, 55, 8, 8) << false;
        QTest::newRow("a cell right") << QRectF(152, 104, 8.5, 7.9) << false;
        QTest::newRow("a cell down") << QRectF(152, 104, 7.9, 8.5) << false;
        QTest::newRow("open sea") << QRectF(300, 120, 8, 8) << false;
        QTest::newRow("past the area") << QRectF(120, 190, 8, 20) << false;
    }
    void coverHidesWhatItsOpaquePartsHide()
    {
        QFETCH(QRectF, rect);
        QFETCH(bool, hidden);
        QImage square(64, 64, QImage::Format_ARGB32_Premultiplied);
        square.fill(Qt::white);
        CoverGrid grid(QRectF(0, 0, 400, 200), 400);
        grid.addOpaque(PictureMask(square), QRectF(100, 50, 64, 64));
        grid.finish();
        QCOMPARE(grid.covers(rect), hidden);
        CoverGrid none(QRectF(0, 0, 400, 200), 400);
        none.finish();
        QVERIFY(!none.covers(rect));
    }

    // A mask answers for rectangles of any size: a white picture of exactly 2^16 blocks has
    // content and is opaque over its whole; one clear pixel makes it not opaque there, and a
    // single pixel with alpha in a clear one is found from the whole.
    void maskAnswersForLargeRectangles()
    {
        const int side = 256 * PictureMask::kBlock;
        QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QVERIFY(PictureMask(img).anyContent(img.rect()));
        QVERIFY(PictureMask(img).allOpaque(img.rect()));
        img.setPixel(side - 1, side / 2, 0);
        QVERIFY(!PictureMask(img).allOpaque(img.rect()));
        QVERIFY(PictureMask(img).allOpaque(QRect(0, 0, side - PictureMask::kBlock, side)));
        img.fill(Qt::transparent);
        img.setPixel(side / 3, side - 1, qRgba(0, 0, 0, 1));
        QVERIFY(PictureMask(img).anyContent(img.rect()));
        QVERIFY(!PictureMask(img).anyContent(QRect(0, 0, side, side - 4)));
    }

    // Loads racing a preload decode each picture once: everyone gets the same shared image.
    // Both pools cut to one thread, as on a one-core phone: QImage conversions hand Qt's global
    // pool their slices, and a preload task may wait for another thread's decode, so a decode
    // must never wait for either pool's threads while they wait for it.
    void concurrentLoadsShareOneDecode()
    {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        MapPreload::pool()->setMaxThreadCount(1);
        MapPreload::start();
        QList<QString> paths;
        for (int i = 0; i < 4; ++i)
            for (const char* p : mapart::kAllPictures)
                paths << QString::fromLatin1(p);
        QList<qint64> keys(paths.size()), cutKeys(paths.size());
        const QPolygonF ohio = outlineOf(QStringLiteral("Ohio"));
        const QString tex = QString::fromLatin1(mapart::kTexturePath);
        std::vector<std::thread> threads;
        for (int i = 0; i < paths.size(); ++i)
            threads.emplace_back([&, i] {
                keys[i] = MapImages::load(paths[i]).cacheKey();
                cutKeys[i] = MapImages::cutOut(tex, ohio).image.cacheKey();
            });
        for (std::thread& t : threads)
            t.join();
        for (int i = 0; i < paths.size(); ++i) {
            QVERIFY(!MapImages::load(paths[i]).isNull());
            QCOMPARE(keys[i], MapImages::load(paths[i]).cacheKey());
            QCOMPARE(cutKeys[i], MapImages::cutOut(tex, ohio).image.cacheKey());
        }
        QVERIFY(MapImages::load(QStringLiteral(":/assets/map/noSuchPicture.png")).isNull());
        QVERIFY(MapImages::contentRuns(QStringLiteral(":/assets/map/noSuchPicture.png")).isEmpty());
        QVERIFY(MapImages::cutOut(QStringLiteral(":/assets/map/noSuchPicture.png"), ohio).image.isNull());
    }

    // A game quit while the pictures still decode ends: the decodes are done before Qt stops its
    // global pool, which their conversions use. In a process of its own, as it ends its
    // application object.
    void quitWhileDecodingEnds()
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QStringLiteral(FS_HELPER_DIR "/helper_preloadexit"));
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TstMapImages)
#include "tst_mapimages.moc"
