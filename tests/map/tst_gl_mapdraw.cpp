#include <QGuiApplication>
#include <QProcess>
#include <QSGRendererInterface>

#include "map/MapTestSupport.h"

using namespace fs;

// The GPU path (custom material, real OpenGL under Xvfb) and the software path (per-state
// pictures tinted on the CPU) must draw the same map. The software picture comes from this
// program run again on the software scene graph.

namespace {

const QSize kSize(1200, 900);

// Drawn the same way by both runs: many colours, a half-transparent state, a red pointer.
// Pictures drawn at their own resolution must agree within 2/255; pictures stretched over the
// map (the back map, the markers) are resampled differently by the two paths, so the whole
// scene is also compared, with a small share of edge pixels allowed to differ.
QImage drawScene(bool whole)
{
    MapFixture f(kSize);
    if (!f.screen)
        return {};
    StyleSettings s = StyleSettings::defaults();
    s.color256 = true;
    f.screen->setStyleSettings(s);
    f.screen->setColorStyle();
    MapCamera* cam = f.screen->camera();
    cam->setZoom(1.0);
    cam->setPosition(QPointF(2350, 1500));
    if (StateBase* ohio = f.screen->stateBase("Ohio"))
        ohio->setOpacity(0.5);
    f.screen->circlePointer("Rhode Island", fs::Answer::Wrong);
    f.driver.advance(400);
    f.screen->map()->backArt()->setVisible(whole);
    f.screen->map()->backArtOuter()->setVisible(whole);
    f.screen->map()->imageBackOuter()->setVisible(whole);
    f.screen->map()->mapLayer("flag")->setVisible(whole);
    if (auto* back = f.screen->findChild<QQuickItem*>("backButton"))
        back->setVisible(false);  // interface text, not the map
    else
        qWarning("no back button");
    return f.frame();
}

}  // namespace

class TstGlMapDraw : public QObject
{
    Q_OBJECT
private slots:
    void gpuAndSoftwareDrawTheSameMap_data()
    {
        QTest::addColumn<bool>("whole");
        QTest::addColumn<double>("allowedShare");  // of pixels more than 2/255 apart
        QTest::newRow("states, backdrop and shadow") << false << 0.0;
        QTest::newRow("with back map and pointer") << true << 0.005;
    }
    void gpuAndSoftwareDrawTheSameMap()
    {
        REQUIRE_REAL_MAP();
        QFETCH(bool, whole);
        QFETCH(double, allowedShare);
        QVERIFY(QQuickWindow::graphicsApi() != QSGRendererInterface::Software);
        const QImage gpu = drawScene(whole).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(gpu.size(), kSize);

        const QString file = QDir::temp().filePath(
            QStringLiteral("fs_software_map_%1.png").arg(QCoreApplication::applicationPid()));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_QUICK_BACKEND", "software");
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), {"--software-grab", file, whole ? "whole" : "own"});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 0);
        QImage soft(file);
        QFile::remove(file);
        soft = soft.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(soft.size(), kSize);

        int worst = 0, off = 0, coloured = 0;
        for (int y = 0; y < kSize.height(); ++y)
            for (int x = 0; x < kSize.width(); ++x) {
                const QRgb a = gpu.pixel(x, y), b = soft.pixel(x, y);
                const int d =
                    qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
                worst = qMax(worst, d);
                off += d > 2;
                coloured += a != gpu.pixel(kSize.width() - 1, 0);
            }
        const double share = double(off) / (kSize.width() * kSize.height());
        qInfo("%d pixels (%.4f%%) differ by more than 2/255, worst %d", off, share * 100, worst);
        if (share > allowedShare) {
            gpu.save(QDir::temp().filePath("fs_gpu_map.png"));
            soft.save(QDir::temp().filePath("fs_soft_map.png"));
        }
        QVERIFY(share <= allowedShare);
        QVERIFY(coloured > kSize.width() * kSize.height() / 3);  // the map is really there
    }
};

int main(int argc, char** argv)
{
    const QStringList args = [&] {
        QStringList a;
        for (int i = 0; i < argc; ++i)
            a << QString::fromLocal8Bit(argv[i]);
        return a;
    }();
    const int grab = int(args.indexOf("--software-grab"));
    if (grab > 0 && grab + 1 < args.size()) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QGuiApplication app(argc, argv);
        const QImage img = drawScene(args.value(grab + 2) == QLatin1String("whole"));
        return !img.isNull() && img.save(args[grab + 1]) ? 0 : 1;
    }
    QGuiApplication app(argc, argv);
    TstGlMapDraw t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_gl_mapdraw.moc"
