#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QTest>

#include "QuickFixture.h"
#include "menus/MenuIcons.h"
#include "menus/MenuPictures.h"

namespace {

// Largest difference of any channel between two pictures of one size.
int difference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    int worst = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

}  // namespace

class TstMenuIcons : public QObject
{
    Q_OBJECT
private slots:
    // Each symbol in its colour where it has ink (the star's middle, the gear's hub), clear at
    // the corners and in the gear's ring; nothing for a name or colour it does not know.
    void paintedInItsColour()
    {
        QQmlEngine engine;
        fs::menus::installMenuPictures(&engine);
        auto& provider = *static_cast<QQuickImageProvider*>(engine.imageProvider(QStringLiteral("icons")));
        QSize size;
        const QImage star = provider.requestImage("star/f2c14e", &size, QSize(90, 90));
        QCOMPARE(size, QSize(90, 90));
        QCOMPARE(star.pixelColor(40, 45), QColor(0xf2, 0xc1, 0x4e));
        QCOMPARE(star.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(star.pixelColor(89, 89).alpha(), 0);

        const QImage gear = provider.requestImage("gear/2f4f5f", &size, QSize(60, 60));
        QCOMPARE(gear.pixelColor(30, 30), QColor(0x2f, 0x4f, 0x5f));
        QCOMPARE(gear.pixelColor(30, 30 - 9).alpha(), 0);  // between the hub and the ring
        QCOMPARE(gear.pixelColor(30, 30 - 15).alpha(), 255);  // the ring
        QCOMPARE(gear.pixelColor(0, 0).alpha(), 0);

        QVERIFY(provider.requestImage("moon/2f4f5f", &size, QSize(60, 60)).isNull());
        QVERIFY(provider.requestImage("gear/notacolour", &size, QSize(60, 60)).isNull());
        QVERIFY(provider.requestImage("gear/2f4f5f", &size, QSize()).isNull());
    }

    // On the menu each symbol is its picture drawn as painted, on whole pixels and at the size
    // shown: a picture scaled or set between pixels draws blurred.
    void menuDrawsThemUnscaled_data()
    {
        QTest::addColumn<QSize>("size");
        for (const QSize s : {QSize(450, 800), QSize(1920, 1080), QSize(1280, 800), QSize(801, 451)})
            QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(s.width()).arg(s.height()))) << s;
    }
    void menuDrawsThemUnscaled()
    {
        QFETCH(QSize, size);
        QuickFixture f(size);
        f.open(QStringLiteral("mainMenu"));
        f.driver.advance(800);
        const std::pair<const char*, QColor> symbols[] = {{"exploreStar", QColor(0xf2, 0xc1, 0x4e)},
                                                          {"settingsGear", QColor(0x2f, 0x4f, 0x5f)}};
        for (const auto& [name, colour] : symbols) {
            QQuickItem* icon = findIn(f.window.contentItem(), QString::fromLatin1(name));
            QVERIFY(icon);
            QCOMPARE(icon->property("status").toInt(), 1);  // Image.Ready
            const QRectF at = icon->mapRectToScene(QRectF(0, 0, icon->width(), icon->height()));
            QCOMPARE(at, QRectF(at.toRect()));
            const QImage shown = f.frame().copy(at.toRect());
            icon->setVisible(false);
            QImage expected = f.frame().copy(at.toRect());
            icon->setVisible(true);
            QPainter(&expected).drawImage(0, 0, fs::menus::paintMenuIcon(QString::fromLatin1(name).contains("Star") ? "star" : "gear",
                                                                         colour, at.size().toSize()));
            QVERIFY2(difference(shown, expected) <= 2, name);
        }
    }
};

QTEST_MAIN(TstMenuIcons)
#include "tst_menuicons.moc"
