#include <QQuickItem>
#include <QThreadPool>
#include <QTest>

#include "QuickFixture.h"
#include "menus/MenuCircles.h"

namespace {

// The menu's circle pictures in creation order.
QList<QQuickItem*> circles(QQuickItem* root)
{
    QList<QQuickItem*> out;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->objectName() == QLatin1String("circl"))
            out.append(item);
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(root);
    return out;
}

bool sameImage(const QImage& a, const QImage& b)
{
    return a.convertToFormat(QImage::Format_ARGB32_Premultiplied) == b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

class TstMenuCircles : public QObject
{
    Q_OBJECT
private slots:
    // The start-up paints the circles at the sides the menu then asks for: when the two
    // disagree, every circle is painted again on the GUI thread and the work ahead is lost.
    void menuAsksForTheSidesPaintedAhead_data()
    {
        QTest::addColumn<QSize>("size");
        for (const QSize s : {QSize(450, 800), QSize(1920, 1080), QSize(1080, 1920), QSize(1280, 800), QSize(801, 451)})
            QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(s.width()).arg(s.height()))) << s;
    }
    void menuAsksForTheSidesPaintedAhead()
    {
        QFETCH(QSize, size);
        QuickFixture f(size);
        f.open(QStringLiteral("mainMenu"));
        const QList<QQuickItem*> shown = circles(f.window.contentItem());
        QCOMPARE(shown.size(), fs::menus::kDecorCircleCount);
        for (int i = 0; i < shown.size(); ++i) {
            const int side = fs::menus::decorCircleSide(i, size);
            QCOMPARE(shown[i]->property("sourceSize").toSize(), QSize(side, side));
            QCOMPARE(shown[i]->property("status").toInt(), 1);  // Image.Ready
        }
    }

    // A picture painted ahead is the one painted on demand; one made for another side (a
    // layout that did not last) is not handed over.
    void paintedAheadOrOnDemandAlike()
    {
        const QSizeF screen(450, 800);
        fs::menus::MenuCircles::prepare(screen);
        const int side = fs::menus::decorCircleSide(0, screen);
        const QImage ahead = fs::menus::MenuCircles::take(0, side);
        QCOMPARE(ahead.size(), QSize(side, side));
        QVERIFY(sameImage(ahead, fs::menus::MenuCircles::take(0, side)));  // none left ahead: painted now

        fs::menus::MenuCircles::prepare(screen);
        QCOMPARE(fs::menus::MenuCircles::take(1, side + 2).size(), QSize(side + 2, side + 2));
        QVERIFY(fs::menus::MenuCircles::take(fs::menus::kDecorCircleCount, side).isNull());
        QVERIFY(fs::menus::MenuCircles::take(0, 0).isNull());
        QThreadPool::globalInstance()->waitForDone();
    }
};

QTEST_MAIN(TstMenuCircles)
#include "tst_menucircles.moc"
