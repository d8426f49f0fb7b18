#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThreadPool>
#include <memory>

#include "core/ScreenLayout.h"
#include "menus/MenuRules.h"
#include "menus/ModePictures.h"

namespace {

// Draws `source` with Qt Quick's Image at its decoded size (sourceSize `side`) and returns the
// frame: what a card shows of it, before the card's own scaling.
QImage drawn(QQmlEngine& engine, const QString& source, int side)
{
    QQuickWindow window;
    window.setColor(Qt::white);
    window.resize(300, 300);
    window.contentItem()->setSize(QSizeF(300, 300));
    QQmlComponent c(&engine);
    c.setData(QStringLiteral("import QtQuick\nImage { source: '%1'; sourceSize.width: %2; sourceSize.height: %2 }")
                  .arg(source).arg(side).toUtf8(),
              QUrl());
    std::unique_ptr<QObject> obj(c.create());
    auto* image = qobject_cast<QQuickItem*>(obj.get());
    if (!image)
        return {};
    image->setParentItem(window.contentItem());
    window.show();
    return window.grabWindow();
}

QStringList modeKeys()
{
    QStringList keys;
    for (const auto& m : fs::menus::kModes)
        keys << QString::fromLatin1(m.key);
    return keys;
}

}  // namespace

class TstModePictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { fs::menus::installModePictures(&m_engine); }

    // Served ahead or not, a card's picture looks as the picture file does in an Image at the
    // same sourceSize: the PNG reader shrinks rows as it reads them, which a later scaling of
    // the decoded picture does not match pixel for pixel.
    void looksAsTheFileDoes_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("ahead");
        QTest::newRow("a phone's cards") << fs::menus::modePictureSide(1) << false;
        QTest::newRow("a phone's cards, decoded ahead") << fs::menus::modePictureSide(1) << true;
        QTest::newRow("grown cards, decoded ahead") << fs::menus::modePictureSide(1.5) << true;
        QTest::newRow("the largest cards") << fs::menus::modePictureSide(fs::layout::kMaxScale) << false;
        QTest::newRow("beyond the file's own size") << 300 << false;
    }
    void looksAsTheFileDoes()
    {
        QFETCH(int, side);
        QFETCH(bool, ahead);
        if (ahead) {
            const qreal unit = side == fs::menus::modePictureSide(1) ? 1 : 1.5;
            fs::menus::ModePictures::prepare(QSizeF(fs::layout::kPhoneShort, fs::layout::kPhoneLong) * unit);
        }
        for (const QString& key : modeKeys()) {
            const QImage file = drawn(m_engine, QStringLiteral("qrc:/assets/ui/modes/%1.png").arg(key), side);
            QVERIFY(!file.isNull());
            QCOMPARE(drawn(m_engine, QStringLiteral("image://modes/") + key, side), file);
        }
    }

    // The menu may be laid out at another scale than the one the start-up decoded for (a phone's
    // safe area), or ask twice: every take gives the picture at the size asked for, however it
    // meets the workers (queued, decoding, done).
    void everyTakeGetsItsSize()
    {
        using fs::menus::ModePictures;
        const QSize phone(fs::menus::modePictureSide(1), fs::menus::modePictureSide(1));
        const QSize grown(fs::menus::modePictureSide(2), fs::menus::modePictureSide(2));
        const QString key = modeKeys().constFirst();
        const QImage reference = ModePictures::take(key, phone);
        QCOMPARE(reference.size(), phone);
        for (int round = 0; round < 20; ++round) {
            ModePictures::prepare(QSizeF(fs::layout::kPhoneShort, fs::layout::kPhoneLong));
            QCOMPARE(ModePictures::take(key, round % 2 ? grown : phone).size(), round % 2 ? grown : phone);
            QCOMPARE(ModePictures::take(key, phone), reference);
        }
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(ModePictures::take(key, phone), reference);
        QSize original;
        ModePictures::take(key, grown, &original);
        // The file's own size, as an Image reports it for a file.
        QCOMPARE(original, QImageReader(QStringLiteral(":/assets/ui/modes/%1.png").arg(key)).size());
        QVERIFY(ModePictures::take(QStringLiteral("notAMode"), phone).isNull());
        QVERIFY(ModePictures::take(QStringLiteral("../icon"), phone).isNull());
    }

private:
    QQmlEngine m_engine;
};

QTEST_MAIN(TstModePictures)
#include "tst_modepictures.moc"
