#include <cmath>

#include <QImage>
#include <QPolygonF>
#include <QTest>

#include "data/CityTable.h"
#include "data/MapArt.h"
#include "data/StateTable.h"

namespace {

QPolygonF polygon(const QList<QPoint>& pts)
{
    QPolygonF p;
    for (const QPoint& q : pts)
        p << QPointF(q);
    return p;
}

// The picking image's pixel for a map point, as the game reads it.
int idAt(const QImage& ids, double x, double y)
{
    const int col = int(x * fs::mapart::kColorIdPixW / fs::mapart::kColorIdMapW);
    const int row = int(y * fs::mapart::kColorIdPixH / fs::mapart::kColorIdMapH);
    if (!ids.valid(col, row))
        return -1;
    return qRed(ids.pixel(col, row));
}

// The map's projection, as the generator uses it.
QPointF project(double lon, double lat)
{
    return {4466.21 + 23.863 * lon, 2865.69 - 1440.28 * 1.25 * std::log(std::tan(M_PI / 4 + 0.4 * lat * M_PI / 180))};
}

// Alpha of the picture stretched over rect at map point m, or -1 outside it.
int alphaAt(const QImage& img, const QRectF& rect, QPointF m)
{
    const int px = int((m.x() - rect.left()) * img.width() / rect.width());
    const int py = int((m.y() - rect.top()) * img.height() / rect.height());
    return img.valid(px, py) ? qAlpha(img.pixel(px, py)) : -1;
}

QPoint offsetOf(const fs::StateRecord& r) { return r.vert.first() - r.vertUV.first(); }

// Opaque in every texture pixel within d of (u, v): the pixel is well inside the true shape.
bool deepInside(const QImage& tex, int u, int v, int d)
{
    for (int dv = -d; dv <= d; ++dv)
        for (int du = -d; du <= d; ++du)
            if (!tex.valid(u + du, v + dv) || qAlpha(tex.pixel(u + du, v + dv)) < 255)
                return false;
    return true;
}

} // namespace

class TstMapPictures : public QObject
{
    Q_OBJECT
    QImage tex, ids;
    fs::UsStateClass states;

private slots:
    void initTestCase()
    {
        tex = QImage(fs::mapart::kTexturePath).convertToFormat(QImage::Format_ARGB32);
        ids = QImage(fs::mapart::kColorIdPath);
        QVERIFY(!tex.isNull() && !ids.isNull());
        QCOMPARE(tex.size(), QSize(fs::mapart::kTextureWidth, fs::mapart::kTextureHeight));
        QVERIFY(ids.width() >= 1921 && ids.height() >= 1595);
    }

    // Each state's texture polygon is its own: no two overlap, and every opaque texture pixel
    // lies in the polygon of exactly one state.
    void picturesAreDisjointAndInsideTheirPolygons()
    {
        QList<QPolygonF> uv;
        for (const auto& r : states.txtJson())
            uv << polygon(r.vertUV);
        for (int i = 0; i < uv.size(); ++i)
            for (int j = i + 1; j < uv.size(); ++j)
                QVERIFY2(!uv[i].intersects(uv[j]), qPrintable(states.txtJson()[i].name + " / "
                                                              + states.txtJson()[j].name));
        QList<QRect> boxes;
        for (const auto& p : uv)
            boxes << p.boundingRect().toAlignedRect();
        int stray = 0;
        for (int v = 0; v < tex.height(); ++v) {
            const QRgb* line = reinterpret_cast<const QRgb*>(tex.constScanLine(v));
            for (int u = 0; u < tex.width(); ++u) {
                if (!qAlpha(line[u]))
                    continue;
                // The pixel square touches the polygon: test its centre and corners.
                bool inside = false;
                for (int i = 0; i < uv.size() && !inside; ++i) {
                    if (!boxes[i].adjusted(-1, -1, 1, 1).contains(u, v))
                        continue;
                    for (QPointF c : {QPointF(u + 0.5, v + 0.5), QPointF(u, v), QPointF(u + 1, v),
                                      QPointF(u, v + 1), QPointF(u + 1, v + 1)})
                        inside = inside || uv[i].containsPoint(c, Qt::OddEvenFill);
                }
                stray += inside ? 0 : 1;
            }
        }
        QCOMPARE(stray, 0);
    }

    // Texture and table agree: the centre is drawn opaque and near-white, so the offset is right.
    void centresAreDrawnInTheirPictures()
    {
        for (const auto& r : states.txtJson()) {
            const QPoint uv = QPoint(qFloor(r.ctrx), qFloor(-r.ctry)) - offsetOf(r);
            const QRgb px = tex.pixel(uv);
            QVERIFY2(qAlpha(px) == 255 && qGray(px) >= 225, qPrintable(r.name));
        }
    }

    // Every pixel well inside a state's drawn shape picks that state; every picked pixel is drawn.
    void colorIdAgreesWithTheDrawnStates()
    {
        for (const auto& r : states.txtJson()) {
            const QPoint off = offsetOf(r);
            const QPolygonF poly = polygon(r.vertUV);
            const QRect box = poly.boundingRect().toAlignedRect();
            int inner = 0, wrong = 0;
            for (int v = box.top(); v <= box.bottom(); v += 2)
                for (int u = box.left(); u <= box.right(); u += 2) {
                    // Other pictures may sit in the corners of this one's bounding box.
                    if (!poly.containsPoint(QPointF(u + 0.5, v + 0.5), Qt::OddEvenFill)
                        || !deepInside(tex, u, v, 2))
                        continue;
                    ++inner;
                    if (idAt(ids, u + off.x() + 0.5, v + off.y() + 0.5) != r.colID)
                        ++wrong;
                }
            QVERIFY2(inner > 0, qPrintable(r.name));
            QVERIFY2(wrong == 0, qPrintable(QString("%1: %2 of %3").arg(r.name).arg(wrong).arg(inner)));
        }
        // The other way round: a pixel naming a state lies within about a pixel of its picture.
        const double sx = fs::mapart::kColorIdMapW / fs::mapart::kColorIdPixW;
        const double sy = fs::mapart::kColorIdMapH / fs::mapart::kColorIdPixH;
        int far = 0;
        for (int row = 0; row < ids.height(); ++row)
            for (int col = 0; col < ids.width(); ++col) {
                const int id = qRed(ids.pixel(col, row));
                if (id >= 50)
                    continue;
                const fs::StateRecord& r = states.txtJson().at(id);
                const QPoint c = QPoint(qFloor((col + 0.5) * sx), qFloor((row + 0.5) * sy)) - offsetOf(r);
                bool drawn = false;
                for (int dv = -3; dv <= 3 && !drawn; ++dv)
                    for (int du = -3; du <= 3 && !drawn; ++du)
                        drawn = tex.valid(c.x() + du, c.y() + dv)
                                && qAlpha(tex.pixel(c.x() + du, c.y() + dv)) > 0
                                && polygon(r.vertUV).containsPoint(QPointF(c.x() + du + 0.5, c.y() + dv + 0.5), Qt::OddEvenFill);
                far += drawn ? 0 : 1;
            }
        QCOMPARE(far, 0);
    }

    void placesOffTheStatesPickNothing_data()
    {
        QTest::addColumn<QPointF>("p");
        QTest::newRow("image corner") << QPointF(1, 1);
        QTest::newRow("far corner") << QPointF(2880, 2390);
        QTest::newRow("Gulf of Mexico") << QPointF(2318, 2197);
        QTest::newRow("Lake Michigan") << QPointF(2385, 1698);
        QTest::newRow("Pacific off California") << QPointF(1459, 1920);
        QTest::newRow("Manitoba") << QPointF(2127, 1425);
        QTest::newRow("Mexico") << QPointF(2008, 2250);
    }
    void placesOffTheStatesPickNothing()
    {
        QFETCH(QPointF, p);
        QVERIFY(idAt(ids, p.x(), p.y()) >= 50);
    }

    // The land around: land where the neighbours are, water on the lakes and the sea.
    void backMapShowsLandAndWater_data()
    {
        QTest::addColumn<double>("lon");
        QTest::addColumn<double>("lat");
        QTest::addColumn<bool>("land");
        QTest::newRow("Ontario") << -84.0 << 50.0 << true;
        QTest::newRow("Manitoba") << -98.0 << 55.0 << true;
        QTest::newRow("Mexico") << -103.0 << 24.0 << true;
        QTest::newRow("Cuba") << -79.0 << 21.8 << true;
        QTest::newRow("Yukon") << -136.0 << 63.0 << true;
        QTest::newRow("Lake Superior, Canadian side") << -87.0 << 48.0 << false;
        QTest::newRow("Lake Huron, Canadian side") << -82.0 << 44.9 << false;
        QTest::newRow("Georgian Bay") << -80.7 << 45.2 << false;
        QTest::newRow("Lake Erie, Canadian side") << -81.0 << 42.4 << false;
        QTest::newRow("Lake Ontario, Canadian side") << -77.5 << 43.7 << false;
        QTest::newRow("Lake Winnipeg") << -97.0 << 52.0 << false;
        QTest::newRow("Hudson Bay") << -85.0 << 59.0 << false;
        QTest::newRow("Gulf of Mexico") << -90.0 << 25.0 << false;
    }
    void backMapShowsLandAndWater()
    {
        QFETCH(double, lon);
        QFETCH(double, lat);
        QFETCH(bool, land);
        const QImage back = QImage(fs::mapart::kBackMapPath).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!back.isNull());
        // The map's projection, as the generator uses it.
        const double x = 4466.21 + 23.863 * lon;
        const double y = 2865.69 - 1440.28 * 1.25 * std::log(std::tan(M_PI / 4 + 0.4 * lat * M_PI / 180));
        const QRectF r = fs::mapart::kBackMapRect;
        const int px = int((x - r.left()) * back.width() / r.width());
        const int py = int((y - r.top()) * back.height() / r.height());
        QVERIFY(back.valid(px, py));
        QCOMPARE(qAlpha(back.pixel(px, py)) > 128, land);
        const QImage shadow(fs::mapart::kShadowPath);
        QVERIFY(!shadow.isNull());
    }

    // Land beyond the detailed picture comes from the outer one, round the world; where the
    // detailed picture covers everything the outer one is left empty.
    void outerPictureShowsTheWorld_data()
    {
        QTest::addColumn<double>("lon");
        QTest::addColumn<double>("lat");
        QTest::addColumn<int>("alpha");  // 255 land, 0 sea or covered by the detailed picture
        QTest::newRow("Greenland") << -40.0 << 72.0 << 255;
        QTest::newRow("Brazil") << -50.0 << -10.0 << 255;
        QTest::newRow("Peru") << -75.0 << -10.0 << 255;
        QTest::newRow("Australia, round the world") << 135.0 - 360 << -25.0 << 255;
        QTest::newRow("Japan, round the world") << 139.0 - 360 << 36.5 << 255;
        QTest::newRow("Kamchatka, round the world") << 160.0 - 360 << 56.0 << 255;
        QTest::newRow("Ellesmere Island, north of the detailed picture") << -80.0 << 80.0 << 255;
        QTest::newRow("Pacific") << -150.0 << -10.0 << 0;
        QTest::newRow("South Atlantic") << -20.0 << -30.0 << 0;
        QTest::newRow("Manitoba, under the detailed picture") << -98.0 << 55.0 << 0;
        QTest::newRow("Antarctica faded out before the data's end") << -100.0 << -83.9 << 0;
    }
    void outerPictureShowsTheWorld()
    {
        QFETCH(double, lon);
        QFETCH(double, lat);
        QFETCH(int, alpha);
        const QImage outer = QImage(fs::mapart::kBackMapOuterPath).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!outer.isNull());
        const int a = alphaAt(outer, fs::mapart::kOuterRect, project(lon, lat));
        if (alpha == 0)
            QCOMPARE(a, 0);
        else
            QVERIFY2(a > 200, qPrintable(QString::number(a)));
    }

    // The outer pictures are one period wide and their copies meet in open sea; the detailed
    // ones fade out to nothing at their edge. Every texture fits a phone's 2048-pixel limit.
    void picturesMeetWithoutEdges_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("outer");
        QTest::newRow("outer back map") << QString::fromLatin1(fs::mapart::kBackMapOuterPath) << true;
        QTest::newRow("outer shadow") << QString::fromLatin1(fs::mapart::kShadowOuterPath) << true;
        QTest::newRow("back map") << QString::fromLatin1(fs::mapart::kBackMapPath) << false;
        QTest::newRow("shadow") << QString::fromLatin1(fs::mapart::kShadowPath) << false;
        QTest::newRow("texture") << QString::fromLatin1(fs::mapart::kTexturePath) << false;
    }
    void picturesMeetWithoutEdges()
    {
        QFETCH(QString, path);
        QFETCH(bool, outer);
        const QImage img = QImage(path).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!img.isNull());
        QVERIFY(img.width() <= 2048 && img.height() <= 2048);
        if (path == QLatin1String(fs::mapart::kTexturePath))
            return;
        QCOMPARE(fs::mapart::kOuterRect.width(), 6800.0);
        // Left and right columns (where copies meet), or the whole border.
        auto edgeAlpha = [&](int x, int y) { return qAlpha(img.pixel(x, y)); };
        int worst = 0;
        for (int y = 0; y < img.height(); ++y)
            worst = qMax(worst, qMax(edgeAlpha(0, y), edgeAlpha(img.width() - 1, y)));
        if (!outer)
            for (int x = 0; x < img.width(); ++x)
                worst = qMax(worst, qMax(edgeAlpha(x, 0), edgeAlpha(x, img.height() - 1)));
        QCOMPARE(worst, 0);
    }

    // Every city but Washington, and every capital point, picks its own state.
    void citiesAndCapitalsPickTheirState()
    {
        const fs::UsCityClass cities;
        for (const auto& c : cities.usCityJson()) {
            const fs::StateRecord* s = states.find(c.st);
            if (!s) {
                QCOMPARE(c.st, QString("D.C."));
                continue;
            }
            QVERIFY2(idAt(ids, c.posx, c.posy) == s->colID, qPrintable(c.name));
        }
        for (const auto& s : states.txtJson())
            QVERIFY2(idAt(ids, s.capPx, -s.capPy) == s.colID, qPrintable(s.name));
    }
};

QTEST_GUILESS_MAIN(TstMapPictures)
#include "tst_mappictures.moc"
