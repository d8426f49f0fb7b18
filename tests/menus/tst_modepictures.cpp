#include <QFile>
#include <QImageReader>
#include <QStandardPaths>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThreadPool>
#include <memory>

#include "core/ScreenLayout.h"
#include "menus/MenuRules.h"
#include "menus/ModePictureCache.h"
#include "menus/MenuPictures.h"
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

// Every mode's key with the fingerprint of its picture file, as the cache is asked for them.
QList<fs::menus::CachedPicture> modeSources()
{
    QList<fs::menus::CachedPicture> out;
    for (const QString& key : modeKeys()) {
        QFile f(QStringLiteral(":/assets/ui/modes/%1.png").arg(key));
        f.open(QIODevice::ReadOnly);
        out.append({key, fs::menus::ModePictureCache::sourceHash(f.readAll())});
    }
    return out;
}

QImage filled(QSize size, QRgb colour)
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(colour);
    return img;
}

}  // namespace

class TstModePictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        fs::menus::installMenuPictures(&m_engine);
    }
    // Each test starts as a first start does, with no pictures stored.
    void init() { QFile::remove(fs::menus::ModePictureCache::path()); }
    void cleanup()
    {
        QThreadPool::globalInstance()->waitForDone();
        QFile::remove(fs::menus::ModePictureCache::path());
    }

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

    // A start takes the pictures the last one stored, and only those made for it: by this Qt, at
    // this side, from these very picture files. A file that is damaged anywhere is not used.
    void cacheHoldsOnlyWhatItWasMadeFrom()
    {
        using fs::menus::CachedPicture;
        using fs::menus::ModePictureCache;
        const QList<CachedPicture> stored{{"stateName", 11, {256, 256}, filled({3, 3}, 0x80ff0000)},
                                          {"flagState", 12, {256, 256}, filled({2, 5}, 0xff00ff00)}};
        QVERIFY(ModePictureCache::write(120, stored));
        const std::optional<QList<CachedPicture>> back = ModePictureCache::read(120, stored);
        QVERIFY(back);
        QCOMPARE(back->size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE((*back)[i].image, stored[i].image);
            QCOMPARE((*back)[i].original, stored[i].original);
        }
        QList<CachedPicture> changed = stored;
        changed[1].sourceHash = 13;
        const struct
        {
            const char* what;
            int side;
            QList<CachedPicture> wanted;
        } refused[] = {
            {"another side", 121, stored},
            {"a picture file changed", 120, changed},
            {"fewer pictures", 120, stored.mid(0, 1)},
            {"another order", 120, {stored[1], stored[0]}},
        };
        for (const auto& r : refused)
            QVERIFY2(!ModePictureCache::read(r.side, r.wanted), r.what);

        QFile file(ModePictureCache::path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray whole = file.readAll();
        file.close();
        auto readWith = [&stored](const QByteArray& bytes) {
            QFile f(ModePictureCache::path());
            f.open(QIODevice::WriteOnly | QIODevice::Truncate);
            f.write(bytes);
            f.close();
            return ModePictureCache::read(120, stored).has_value();
        };
        for (qsizetype n = 0; n < whole.size(); ++n)
            QVERIFY2(!readWith(whole.left(n)), qPrintable(QStringLiteral("cut at %1").arg(n)));
        QVERIFY(!readWith(whole + '\0'));
        QByteArray otherQt = whole;
        QCOMPARE(otherQt[13], qVersion()[0]);  // after the magic, the version and the name's length
        otherQt[13] = '9';
        QVERIFY2(!readWith(otherQt), "another Qt");
        QVERIFY(readWith(whole));
    }

    // The first start decodes the pictures and stores them once shown; the next takes them from
    // the file. One that is damaged or missing is decoded again, and still looks the same.
    void nextStartTakesThePicturesStored()
    {
        using fs::menus::CachedPicture;
        using fs::menus::ModePictureCache;
        using fs::menus::ModePictures;
        const QSizeF phoneArea(fs::layout::kPhoneShort, fs::layout::kPhoneLong);
        const int side = fs::menus::modePictureSide(1);
        const QSize asked(side, side);
        QList<QImage> decoded;
        for (const QString& key : modeKeys())
            decoded << ModePictures::take(key, asked);

        ModePictures::prepare(phoneArea);
        for (qsizetype i = 0; i < decoded.size(); ++i)
            QCOMPARE(ModePictures::take(modeKeys()[i], asked), decoded[i]);
        ModePictures::storeDecoded();
        QThreadPool::globalInstance()->waitForDone();
        const std::optional<QList<CachedPicture>> stored = ModePictureCache::read(side, modeSources());
        QVERIFY(stored);
        for (qsizetype i = 0; i < decoded.size(); ++i)
            QCOMPARE((*stored)[i].image, decoded[i]);

        // Marked, so a picture read back is told from one decoded.
        QList<CachedPicture> marked = *stored;
        for (CachedPicture& p : marked)
            p.image.invertPixels();
        QVERIFY(ModePictureCache::write(side, marked));
        ModePictures::prepare(phoneArea);
        for (qsizetype i = 0; i < decoded.size(); ++i)
            QCOMPARE(ModePictures::take(modeKeys()[i], asked), marked[i].image);

        QFile damaged(ModePictureCache::path());
        QVERIFY(damaged.open(QIODevice::ReadWrite));
        damaged.resize(damaged.size() / 2);
        damaged.close();
        ModePictures::prepare(phoneArea);
        for (qsizetype i = 0; i < decoded.size(); ++i)
            QCOMPARE(ModePictures::take(modeKeys()[i], asked), decoded[i]);
    }

private:
    QQmlEngine m_engine;
};

QTEST_MAIN(TstModePictures)
#include "tst_modepictures.moc"
