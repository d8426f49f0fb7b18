#include "map/MapTestSupport.h"
#include "map/MapImages.h"

using namespace fs;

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
};

QTEST_MAIN(TstMapDraw)
#include "tst_mapdraw.moc"
