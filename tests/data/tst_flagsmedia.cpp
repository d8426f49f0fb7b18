// The shipped fonts, sounds and marker and button pictures.
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <QtEndian>

#include "data/Fonts.h"

// Each test method with a partner named *_data runs once per row of that partner, with the row's
// columns read back by QFETCH, so a new asset needs just a new row. QVERIFY and QCOMPARE return
// from the method on failure, so later lines can rely on the earlier checks.
class TstFlagsMedia : public QObject
{
    Q_OBJECT
private slots:
    void fontsRegister()
    {
        const fs::GameFontFamilies& f = fs::loadGameFonts();
        QVERIFY(f.ok);
        QVERIFY(f.registered.contains("Comfortaa"));
        // Compares addresses, not contents: both calls have to hand out the same object.
        QCOMPARE(&fs::loadGameFonts(), &f);  // registered once
        for (const QString& family : {f.question, f.resize1, f.resize2, f.resize3, f.resizeFit, f.text})
            QCOMPARE(family, QString("Comfortaa"));
        QCOMPARE(fs::gameFont("resize1", 25).pixelSize(), 25);
        QCOMPARE(fs::gameFont("question", 40).weight(), QFont::Bold);
        QCOMPARE(fs::gameFont("text", 20).weight(), QFont::Normal);
        QCOMPARE(fs::gameFont("resizeFit", 0).pixelSize(), 1);  // never an invalid size
    }

    // Every glyph of these texts must come out of a real font: European letters from the game
    // font itself, Chinese, Japanese and Korean from the system's fallback. No missing glyphs.
    void textRenders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ownFont");
        QTest::newRow("french") << QString::fromUtf8("Nouveau record\u00a0! l’État") << true;
        QTest::newRow("czech") << QString("Jižní Karolína, Řeka Čáp ůě") << true;
        QTest::newRow("polish") << QString("Kalifornia Łódź żółć ąęńś") << true;
        QTest::newRow("hungarian") << QString("Dél-Karolina őrült űr") << true;
        QTest::newRow("turkish") << QString("Güney Karolina İĞŞığş") << true;
        QTest::newRow("russian") << QString("Северная Каролина Ёё") << true;
        QTest::newRow("ukrainian") << QString("Південна Каліфорнія ЇїЄєҐґ") << true;
        QTest::newRow("chinese") << QString("加利福尼亚州") << false;
        QTest::newRow("japanese") << QString("カリフォルニア州") << false;
        QTest::newRow("korean") << QString("캘리포니아주") << false;
    }
    void textRenders()
    {
        QFETCH(QString, text);
        QFETCH(bool, ownFont);
        QTextLayout layout(text, fs::gameFont("question", 40));
        // Glyph runs exist only after a line was created between beginLayout() and endLayout().
        // One line is enough, as these texts are short and have no line breaks.
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QVERIFY(!runs.isEmpty());
        // One run from another family turns this false. So a European row needs all its runs from
        // Comfortaa, while a Chinese, Japanese or Korean row needs at least one run from
        // elsewhere.
        bool fromOwn = true;
        for (const QGlyphRun& run : runs) {
            // Index 0 is the font's "missing glyph" box, so a character that no font covers shows
            // up here. The message names the font that was tried last.
            for (quint32 g : run.glyphIndexes())
                QVERIFY2(g != 0, qPrintable(run.rawFont().familyName()));
            if (run.rawFont().familyName() != QLatin1String("Comfortaa"))
                fromOwn = false;
        }
        QCOMPARE(fromOwn, ownFont);
    }

    void sounds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("yes") << ":/assets/sounds/yes.wav";
        QTest::newRow("no") << ":/assets/sounds/no.wav";
        QTest::newRow("sample") << ":/assets/sounds/sample.wav";
    }
    // Plain PCM that QSoundEffect plays everywhere: 44.1 kHz, 16 bit, short, audible, unclipped.
    void sounds()
    {
        QFETCH(QString, file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray d = f.readAll();
        QVERIFY(d.size() < 48 * 1024);
        QCOMPARE(d.mid(0, 4), QByteArray("RIFF"));
        // Bytes 4 to 7, the RIFF size, are left unchecked. Matching eight bytes here also requires
        // the format chunk to come first, which the fixed offsets below depend on.
        QCOMPARE(d.mid(8, 8), QByteArray("WAVEfmt "));
        auto u16 = [&](int at) { return qFromLittleEndian<quint16>(d.constData() + at); };
        auto u32 = [&](int at) { return qFromLittleEndian<quint32>(d.constData() + at); };
        QCOMPARE(u16(20), quint16(1));  // PCM
        const int channels = u16(22);
        QCOMPARE(u32(24), quint32(44100));
        QCOMPARE(u16(34), quint16(16));
        // The format fields start at byte 20, so "data" at 36 means a 16-byte format chunk with no
        // other chunk between the two.
        QCOMPARE(d.mid(36, 4), QByteArray("data"));
        const int bytes = int(u32(40));
        // Nothing may follow the samples, so the loop below can read from byte 44 to the end of
        // the file as sound.
        QCOMPARE(44 + bytes, int(d.size()));
        // Two bytes per sample and one sample per channel: 26460 bytes of mono are 13230 samples,
        // or 0.3 seconds. The 2.0 keeps the division from truncating.
        const double seconds = bytes / 2.0 / channels / 44100;
        QVERIFY(seconds > 0.1 && seconds < 0.6);
        int peak = 0;
        // Channels are interleaved, so this covers all of them. Widening to int before qAbs
        // matters: -32768 has no positive counterpart in 16 bits.
        for (int i = 44; i + 1 < d.size(); i += 2)
            peak = qMax(peak, qAbs(int(qFromLittleEndian<qint16>(d.constData() + i))));
        QVERIFY(peak > 8000 && peak < 32000);
        // Ends in silence: no click when it stops.
        QVERIFY(qAbs(int(qFromLittleEndian<qint16>(d.constData() + d.size() - 2))) < 200);
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("minSide");
        QTest::addColumn<bool>("tinted");  // drawn tinted: must be white or grey only
        QTest::newRow("pointer outer") << ":/assets/markers/circlePointerOuter.png" << 256 << true;
        QTest::newRow("pointer inner") << ":/assets/markers/circlePointerInner.png" << 256 << true;
        QTest::newRow("capital") << ":/assets/markers/capitalIcon.png" << 128 << false;
        QTest::newRow("city dot") << ":/assets/markers/cityDot.png" << 64 << true;
        QTest::newRow("flag shadow") << ":/assets/markers/flagShadow.png" << 256 << false;
        QTest::newRow("marker shadow") << ":/assets/markers/flagMarkerShadow.png" << 256 << false;
        QTest::newRow("wrong overlay") << ":/assets/markers/wrongOverlay.png" << 240 << false;
        QTest::newRow("sound on") << ":/assets/ui/soundOn.png" << 128 << false;
        QTest::newRow("sound off") << ":/assets/ui/soundOff.png" << 128 << false;
        QTest::newRow("zoom in") << ":/assets/ui/zoomIn.png" << 128 << false;
        QTest::newRow("zoom out") << ":/assets/ui/zoomOut.png" << 128 << false;
    }
    void pictures()
    {
        QFETCH(QString, file);
        QFETCH(int, minSide);
        QFETCH(bool, tinted);
        // A picture that fails to load stays null through the conversion, so the check after it
        // still catches a wrong path.
        const QImage img = QImage(file).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!img.isNull());
        QVERIFY(qMin(img.width(), img.height()) >= minSide);
        QVERIFY(img.hasAlphaChannel());
        // Everything but the overlay (which covers a flag edge to edge) has a clear corner.
        if (!file.contains("wrongOverlay"))
            QCOMPARE(qAlpha(img.pixel(0, img.height() - 1)), 0);
        int drawn = 0, coloured = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = img.pixel(x, y);
                // Pixels less than half opaque, such as soft edges, count neither as drawn nor as
                // coloured.
                if (qAlpha(p) < 128)
                    continue;
                ++drawn;
                // Adds 1 when neighbouring channels differ by more than 2: (200, 202, 201) still
                // passes as grey, (200, 203, 203) does not.
                coloured += qMax(qAbs(qRed(p) - qGreen(p)), qAbs(qGreen(p) - qBlue(p))) > 2;
            }
        if (tinted)
            QCOMPARE(coloured, 0);
        // More than a twentieth must be drawn, at least 820 pixels of a 128 by 128 picture, so an
        // almost empty file fails. Shadows are exempt because a faint one may have no pixel that
        // reaches half opacity.
        if (!file.contains("Shadow"))
            QVERIFY(drawn > img.width() * img.height() / 20);
    }
};

QTEST_MAIN(TstFlagsMedia)
#include "tst_flagsmedia.moc"
