// The flag atlases, their sheet pictures, the single flags and the data file.
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSet>
#include <QTest>
#include <QThreadPool>

#include "data/FlagAtlas.h"
#include "data/FlagImages.h"
#include "data/FlagSheets.h"
#include "data/StateTable.h"

using fs::AtlasFrame;

namespace {

// Share of a frame's pixels that are drawn (alpha above half).
double opaqueShare(const QImage& img, const QRect& r)
{
    // right() and bottom() of a QRect are the last pixels inside it, hence <= in the loops: a
    // frame at x 1 with width 200 covers columns 1 to 200. The frame must lie inside the picture.
    // An empty one gives 0/0, which is not a number and so fails every "greater than" check.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += qAlpha(img.pixel(x, y)) > 128;
    return double(n) / (r.width() * r.height());
}

// Mean per-channel difference (0..255) of two same-sized pictures, over opaque pixels.
double meanDifference(const QImage& a, const QImage& b)
{
    // Pixels that are mostly clear in either picture are skipped, since smooth scaling blends the
    // edges of a flag differently. Each remaining pixel adds three channels: a difference of 12 in
    // red alone counts as 12 / 3 = 4. Both pictures are read at the same coordinates, so the
    // second must be at least as large as the first.
    double sum = 0;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (qAlpha(p) < 200 || qAlpha(q) < 200)
                continue;
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
            n += 3;
        }
    // With no pixel to compare the result is the worst possible value, so a blank picture can't
    // pass as a match.
    return n ? sum / n : 255;
}

QList<QPair<QString, AtlasFrame>> frames(const fs::UsFlagSheetClass& s)
{
    // Keeps the order of keys(), which is neither sorted by name nor by place; tests that need an
    // order sort for themselves.
    QList<QPair<QString, AtlasFrame>> out;
    for (const QString& k : s.keys())
        out.append({k, s.frame(k)});
    return out;
}

} // namespace

// Tests the flag pictures from the frame tables up to QML. The first tests check the numbers of
// the two atlases, the next ones hold the tables against the data file and the pictures, and the
// last ones go through the image providers and the shared sheet cache. That cache is static and
// outlives a test, so a test about it must first bring it to a known state.
class TstFlags : public QObject
{
    Q_OBJECT
private slots:
    void lookups_data()
    {
        QTest::addColumn<bool>("state");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QRect>("frame");
        QTest::newRow("al") << true << "al" << QRect(405, 161, 200, 133);
        QTest::newRow("ri tallest") << true << "ri" << QRect(1, 1, 200, 184);
        QTest::newRow("hi shortest") << true << "hi" << QRect(1011, 868, 200, 100);
        QTest::newRow("ny shortest") << true << "ny" << QRect(1213, 836, 200, 100);
        QTest::newRow("wv") << true << "wv" << QRect(1213, 729, 200, 105);
        // The atlas itself is strict about case; the providers are the ones that accept "RI" as
        // well as "ri". A key without a frame gives a rectangle of zero size, equal to QRect().
        QTest::newRow("upper case is no key") << true << "AL" << QRect();
        QTest::newRow("China first") << false << "China" << QRect(1, 1, 119, 82);
        QTest::newRow("SouthKorea") << false << "SouthKorea" << QRect(1, 1261, 119, 82);
        QTest::newRow("UnitedKingdom last") << false << "UnitedKingdom" << QRect(1, 1681, 119, 82);
        QTest::newRow("unknown") << false << "Greece" << QRect();
    }
    void lookups()
    {
        QFETCH(bool, state);
        QFETCH(QString, key);
        QFETCH(QRect, frame);
        const AtlasFrame f = state ? fs::UsFlagSheetClass().frame(key) : fs::FlagLangSheetClass().frame(key);
        QCOMPARE(f.rect(), frame);
    }

    // The packing of the state sheet: seven columns 202 apart, frames 2 apart down a column.
    void statePacking()
    {
        const fs::UsFlagSheetClass sheet;
        const auto all = frames(sheet);
        QCOMPARE(all.size(), 50);
        // Groups the frames by their x position, so that each column can be checked from top to
        // bottom on its own.
        QMap<int, QList<AtlasFrame>> columns;
        int right = 0, bottom = 0, tallest = 0, shortest = 1000;
        for (const auto& [key, f] : all) {
            QCOMPARE(f.w, 200);
            // The allowed positions are 1, 203, 405 and so on up to 1213. The last column then
            // ends at 1213 + 200 = 1413, the right edge expected below.
            QVERIFY2((f.x - 1) % 202 == 0 && f.x <= 1 + 202 * 6, qPrintable(key));
            columns[f.x].append(f);
            right = qMax(right, f.x + f.w);
            bottom = qMax(bottom, f.y + f.h);
            tallest = qMax(tallest, f.h);
            shortest = qMin(shortest, f.h);
        }
        QCOMPARE(columns.size(), 7);
        for (auto& col : columns) {
            // Sorting by y puts neighbours next to each other, which the gap check needs.
            std::sort(col.begin(), col.end(), [](auto& a, auto& b) { return a.y < b.y; });
            QCOMPARE(col.first().y, 1);
            // In the last column "wv" starts at 729 and is 105 high, so the next frame must start
            // at 729 + 105 + 2 = 836, which is where "ny" is.
            for (int i = 1; i < col.size(); ++i)
                QCOMPARE(col[i].y, col[i - 1].y + col[i - 1].h + 2);
        }
        QCOMPARE(right, 1413);
        // Edges are position plus size, one past the last pixel: "hi" starts at 868 and is 100
        // high.
        QCOMPARE(bottom, 968);
        QCOMPARE(tallest, 184);
        QCOMPARE(shortest, 100);
        QStringList tallKeys, shortKeys;
        for (const auto& [key, f] : all) {
            if (f.h == 184) tallKeys << key;
            if (f.h == 100) shortKeys << key;
        }
        QCOMPARE(tallKeys, QStringList{"ri"});
        // The keys arrive in atlas order, so they are sorted before the comparison with a fixed
        // list.
        shortKeys.sort();
        QCOMPARE(shortKeys, (QStringList{"hi", "ny"}));
    }

    void framesNeverOverlap()
    {
        QList<QRect> rects;
        for (const auto& [k, f] : frames(fs::UsFlagSheetClass()))
            rects.append(f.rect());
        const fs::FlagLangSheetClass lang;
        QList<QRect> langRects;
        for (const QString& k : lang.keys())
            langRects.append(lang.frame(k).rect());
        // Each sheet is checked by itself, because the frames of different sheets share
        // coordinates: both have one at (1, 1). Starting j behind i compares each pair once and
        // never a frame with itself.
        for (const QList<QRect>& set : {rects, langRects})
            for (int i = 0; i < set.size(); ++i)
                for (int j = i + 1; j < set.size(); ++j)
                    QVERIFY2(!set[i].intersects(set[j]), qPrintable(QString("%1 %2").arg(i).arg(j)));
    }

    // Every state of the state table finds its flag by its lower-case postal code.
    void everyStateHasAFlag()
    {
        const fs::UsStateClass states;
        const fs::UsFlagSheetClass sheet;
        QSet<QString> seen;
        for (const fs::StateRecord& s : states.txtJson()) {
            const QString key = s.postal.toLower();
            // A width above zero means that the key was found.
            QVERIFY2(sheet.frame(key).w > 0, qPrintable(s.name));
            QVERIFY2(QFile::exists(fs::UsFlagSheetClass::singleFlagPath(key)), qPrintable(key));
            seen.insert(key);
        }
        // Equal sizes show that no two states share a postal code, which would give them the same
        // flag.
        QCOMPARE(seen.size(), states.size());
    }

    void langOrderAndPacking()
    {
        const fs::FlagLangSheetClass lang;
        const QStringList expected{"China", "Czech", "Denmark", "Finland", "France", "Germany",
            "Hungary", "Indonesia", "Italy", "Japan", "Netherlands", "Norway", "Poland", "Portugal",
            "Russia", "SouthKorea", "Spain", "Sweden", "Turkey", "Ukraine", "UnitedKingdom"};
        QCOMPARE(lang.keys(), expected);
        // One column, with each frame 82 high and a gap of 2, so the step is 84. Japan has index 9
        // and starts at 1 + 84 * 9 = 757.
        for (int k = 0; k < expected.size(); ++k)
            QCOMPARE(lang.frame(expected[k]), (AtlasFrame{1, 1 + 84 * k, 119, 82}));
    }

    // The data file has the frames -> key -> frame -> x,y,w,h layout and the built-in values.
    void jsonFileEqualsTable()
    {
        QFile file(fs::UsFlagSheetClass::jsonPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        // Text that is not valid JSON gives an empty object, which fails here instead of passing
        // through the loop below with nothing to compare.
        QCOMPARE(root.keys(), QStringList{"frames"});
        const QJsonObject json = root.value("frames").toObject();
        const fs::UsFlagSheetClass sheet;
        QStringList keys = sheet.keys();
        // QJsonObject returns its keys sorted, so the atlas keys must be sorted too before the
        // lists can be equal.
        keys.sort();
        QCOMPARE(json.keys(), keys);
        for (const QString& k : keys) {
            const QJsonObject f = json.value(k).toObject().value("frame").toObject();
            // The default of -1 tells a missing or non-numeric field from a real 0, and no frame
            // has such a value.
            const AtlasFrame got{f.value("x").toInt(-1), f.value("y").toInt(-1), f.value("w").toInt(-1),
                                 f.value("h").toInt(-1)};
            QCOMPARE(got, sheet.frame(k));
        }
    }

    // Each frame of both sheets holds a flag: drawn, not blank, and not bleeding into the gaps.
    void sheetsHoldFlags()
    {
        const QImage us(fs::UsFlagSheetClass::sheetPath());
        // pixel() is only valid inside the picture, so the size is checked before any frame is
        // read. This also fails when the picture could not be loaded.
        QVERIFY(us.width() >= 1413 && us.height() >= 968);
        for (const auto& [k, f] : frames(fs::UsFlagSheetClass())) {
            // Flags fill their frames; Ohio's swallowtail leaves about a quarter clear.
            QVERIFY2(opaqueShare(us, f.rect()) > (k == "oh" ? 0.7 : 0.99), qPrintable(k));
            // The first column starts at x 1, so its left neighbour is column 0 and the sheet
            // needs a clear margin there.
            QCOMPARE(qAlpha(us.pixel(f.x - 1, f.y + f.h / 2)), 0);     // gap column on the left
        }
        const QImage lang(fs::FlagLangSheetClass::sheetPath());
        QVERIFY(lang.width() >= 120 && lang.height() >= 1763);
        const fs::FlagLangSheetClass sheet;
        for (const QString& k : sheet.keys()) {
            const QRect r = sheet.frame(k).rect();
            QVERIFY2(opaqueShare(lang, r) > 0.99, qPrintable(k));
            QCOMPARE(qAlpha(lang.pixel(r.center().x(), r.bottom() + 1)), 0);
        }
    }

    // The single flags keep their frame's proportions and show the same flag as the sheet.
    void singleFlagsMatchSheet()
    {
        const QImage us(fs::UsFlagSheetClass::sheetPath());
        for (const auto& [k, f] : frames(fs::UsFlagSheetClass())) {
            const QImage single(fs::UsFlagSheetClass::singleFlagPath(k));
            QVERIFY2(!single.isNull(), qPrintable(k));
            QVERIFY2(single.width() >= 2 * f.w, qPrintable(k));  // crisp when shown large
            // Compares the two proportions as a quotient, which is 1 when they agree. A single
            // flag of 400 x 266 against a frame of 200 x 133 gives exactly 1. The casts avoid an
            // integer division.
            const double ratio = double(single.width()) / single.height() / (double(f.w) / f.h);
            QVERIFY2(qAbs(ratio - 1) < 0.03, qPrintable(k));
            // The proportions are ignored on purpose: the slack of 3 percent could otherwise give
            // another height than the frame's, and the comparison needs equal sizes.
            const QImage scaled = single.scaled(f.w, f.h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const double diff = meanDifference(scaled.convertToFormat(QImage::Format_ARGB32),
                                               us.copy(f.rect()).convertToFormat(QImage::Format_ARGB32));
            // The limit leaves room for scaling and smoothing, while another state's flag is
            // expected to differ by more.
            QVERIFY2(diff < 8, qPrintable(QString("%1: %2").arg(k).arg(diff)));
        }
    }

    // QML reaches the flags through FlagAtlas; two flags from one sheet keep their own frames.
    void qmlShowsFrames()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        // The providers must be registered before the component is created, because the Image
        // items ask for their pictures during creation.
        fs::installFlagImages(&engine);
        QQmlComponent c(&engine);
        c.setData(R"(import QtQuick
            import FiftyStates
            Item {
                property alias a: a
                property alias b: b
                property alias lang: lang
                property alias big: big
                Image { id: a; source: FlagAtlas.stateFlag("RI") }
                Image { id: b; source: FlagAtlas.stateFlag("hi") }
                Image { id: lang; source: FlagAtlas.langFlag("Japan") }
                Image { id: big; source: FlagAtlas.singleFlag("al") }
            })", QUrl());
        std::unique_ptr<QObject> root(c.create());
        QVERIFY2(root, qPrintable(c.errorString()));
        // Status 1 is Image.Ready. An image that failed or is still loading gives an invalid size,
        // which equals none of the expected ones. The sizes are read straight after creation, so
        // loading must not be asynchronous.
        const auto size = [&](const char* name) {
            auto* i = root->property(name).value<QQuickItem*>();
            return i->property("status").toInt() == 1 ? QSizeF(i->implicitWidth(), i->implicitHeight()) : QSizeF();
        };
        QCOMPARE(size("a"), QSizeF(200, 184));
        QCOMPARE(size("b"), QSizeF(200, 100));
        QCOMPARE(size("lang"), QSizeF(119, 82));
        // Only the proportions are checked, so the single flag may be stored larger without
        // breaking this test.
        QCOMPARE(size("big").width() / size("big").height(), 400.0 / 266.0);
        fs::FlagAtlas atlas;
        // The frame functions work on an atlas made in C++, without an engine, and take state
        // codes in either case.
        QCOMPARE(atlas.stateFrame("RI"), QRect(1, 1, 200, 184));
        QCOMPARE(atlas.stateFrame("hi"), QRect(1011, 868, 200, 100));
        QCOMPARE(atlas.langFrame("Japan"), QRect(1, 757, 119, 82));
    }

    // The providers serve every key its own frame, pixel for pixel as cut from the sheet, and
    // state codes in either case.
    void providersServeEachFrame()
    {
        const QImage us(fs::UsFlagSheetClass::sheetPath());
        const QImage lang(fs::FlagLangSheetClass::sheetPath());
        fs::FlagImageProvider states(fs::FlagSheet::States), langs(fs::FlagSheet::Languages);
        // The expected picture is cut from a sheet loaded here directly, independent of the
        // provider's own copy. The empty requested size asks for the frame unscaled, so the pixels
        // can be compared exactly.
        for (const auto& [k, f] : frames(fs::UsFlagSheetClass()))
            for (const QString& id : {k, k.toUpper()}) {
                QSize size;
                const QImage img = states.requestImage(id, &size, QSize());
                QCOMPARE(size, f.rect().size());
                QVERIFY2(img == us.copy(f.rect()), qPrintable(id));
            }
        const fs::FlagLangSheetClass sheet;
        for (const QString& k : sheet.keys()) {
            QSize size;
            QVERIFY2(langs.requestImage(k, &size, QSize()) == lang.copy(sheet.frame(k).rect()), qPrintable(k));
            QCOMPARE(size, sheet.frame(k).rect().size());
        }
        // A view that sets sourceSize gets the frame scaled into it, in its proportions.
        QCOMPARE(states.requestImage("hi", nullptr, QSize(50, 0)).size(), QSize(50, 25));
        QCOMPARE(states.requestImage("hi", nullptr, QSize(100, 100)).size(), QSize(100, 50));
    }

    // The state sheet is let go and decoded again: a flag asked for after a release is the same
    // frame and keeps the sheet; a decode ahead that ends after a release is not kept.
    void aLetGoSheetServesItsFlagsAgain()
    {
        const QImage us(fs::UsFlagSheetClass::sheetPath());
        const QRect ri = fs::UsFlagSheetClass().frame("ri").rect();
        // Earlier tests may have left the sheet in memory, so it is released first to start from a
        // known state.
        fs::FlagSheetImages::release(fs::FlagSheet::States);
        QVERIFY(!fs::FlagSheetImages::isHeld(fs::FlagSheet::States));
        QVERIFY(fs::FlagSheetImages::frame(fs::FlagSheet::States, "ri") == us.copy(ri));
        QVERIFY(fs::FlagSheetImages::isHeld(fs::FlagSheet::States));

        fs::FlagSheetImages::release(fs::FlagSheet::States);
        fs::FlagSheetImages::prepare(fs::FlagSheet::States);
        // The decode runs on the global thread pool. Once the pool is idle the sheet must be held,
        // without any event loop having run.
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(fs::FlagSheetImages::isHeld(fs::FlagSheet::States));

        fs::FlagSheetImages::release(fs::FlagSheet::States);
        fs::FlagSheetImages::prepare(fs::FlagSheet::States);
        // Both timings must end the same way: a decode that has finished is dropped by this
        // release, and one still running must see that it is out of date and throw its result
        // away.
        fs::FlagSheetImages::release(fs::FlagSheet::States);
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(!fs::FlagSheetImages::isHeld(fs::FlagSheet::States));
        // A discarded decode must not block later use: the next request decodes the sheet again.
        QVERIFY(fs::FlagSheetImages::frame(fs::FlagSheet::States, "ri") == us.copy(ri));
    }

    void unknownIdsGiveNoImage_data()
    {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QString>("id");
        // The enum travels through the int column and is cast back in the test.
        const int st = int(fs::FlagSheet::States), la = int(fs::FlagSheet::Languages);
        QTest::newRow("empty") << st << "";
        QTest::newRow("parent path") << st << "../x";
        QTest::newRow("path through a code") << st << "al/../ak";
        QTest::newRow("resource path") << st << ":/assets/flags/usFlagsSheet.png";
        QTest::newRow("code with a query") << st << "al?x=1";
        QTest::newRow("not a state") << st << "zz";
        QTest::newRow("very long") << st << QString(100000, QLatin1Char('a'));
        QTest::newRow("language on the state sheet") << st << "Japan";
        QTest::newRow("state on the language sheet") << la << "al";
        // Language names are matched exactly, unlike state codes, which the provider takes in
        // either case.
        QTest::newRow("language in another case") << la << "japan";
        QTest::newRow("empty language") << la << "";
    }
    void unknownIdsGiveNoImage()
    {
        QFETCH(int, sheet);
        QFETCH(QString, id);
        fs::FlagImageProvider provider{fs::FlagSheet(sheet)};
        // The size starts out non-empty, so the provider has to overwrite it; leaving it untouched
        // would fail below. A requested size is passed as well, so the scaling path must also cope
        // with a key that has no picture.
        QSize size(7, 7);
        QVERIFY(provider.requestImage(id, &size, QSize(40, 40)).isNull());
        QVERIFY(size.isEmpty());
        QCOMPARE(fs::stateFlagUrl(QString()), QUrl());  // a view with no key asks for nothing
    }
};

// The Image items need a GUI application, so the variant without one is not enough here.
QTEST_MAIN(TstFlags)
#include "tst_flags.moc"
