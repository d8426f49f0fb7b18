// What real devices do to the game: killed in the middle of saving, started in odd locales
// and in windows far from any phone's shape.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QScopeGuard>
#include <csignal>
#include <dirent.h>
#include <filesystem>
#include <sys/stat.h>

#include "TestDriver.h"
#include "app/RunGame.h"
#include "app/ScreenSwitcher.h"
#include "core/Device.h"
#include "core/Global.h"
#include "core/SettingsFile.h"
#include "core/Translation.h"

using namespace fs;

namespace {

// The state a save of the stream numbered n wrote, or -1 when the file does not hold one whole.
int streamState(const Global& g)
{
    const int n = g.get_setting("stateName", "ST_open").toInt();
    const QStringList langs{"de", "fr", "ja", "ar", "tr"};
    const bool whole = g.get_setting("settings", "sound").toInt() == n % 101
                       && g.get_setting("settings", "lang").toString() == langs[n % langs.size()]
                       && g.get_setting("player", "scoreDict").toMap().value("us").toMap().value("stateNameeasy").toInt()
                              == n % 101;
    return whole ? n : -1;
}

// A frame drawn the way the window system would ask for it.
QImage drawnFrame(QQuickWindow* w, TestDriver& driver, int ms)
{
    for (int t = 0; t < ms; t += 16) {
        driver.advance(16, 16);
        w->update();
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(w, &request);
    }
    return w->grabWindow();
}

// The names in a folder, byte for byte (QDir would decode them).
QList<QByteArray> namesIn(const QByteArray& folder)
{
    QList<QByteArray> names;
    if (DIR* d = ::opendir(folder.constData())) {
        while (const dirent* e = ::readdir(d))
            if (qstrcmp(e->d_name, ".") && qstrcmp(e->d_name, ".."))
                names << QByteArray(e->d_name);
        ::closedir(d);
    }
    return names;
}

// Any warning is a fault, except that the test machine has no sound card.
const QRegularExpression kAnyWarningButNoAudio(QStringLiteral("^(?!No audio device detected|PulseAudioService)"));

}  // namespace

class TstTorture : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
        QCoreApplication::setApplicationName(QStringLiteral("Fifty States"));
        QCoreApplication::setOrganizationName(QStringLiteral("FiftyStates"));
    }

    // SIGKILL at random moments of a stream of saves, on either side of the new file's rename:
    // afterwards the file is whole, it holds the last state the stream finished or the one it
    // was writing, and the game starts on it. Rows run in order on the same file.
    void killedWhileSaving_data()
    {
        QTest::addColumn<QString>("side");  // the line the kill follows: "w" written, not renamed
        QTest::addColumn<int>("lines");     // how many such lines to let pass first
        QRandomGenerator rng(QRandomGenerator::global()->generate());
        for (int row = 0; row < 8; ++row) {
            const QString side = row % 2 ? "s" : "w";
            const int lines = 1 + int(rng.bounded(25u));
            QTest::addRow("%d: after %d %s", row, lines, qPrintable(side)) << side << lines;
        }
    }

    void killedWhileSaving()
    {
        QFETCH(QString, side);
        QFETCH(int, lines);
        if (!QFile::exists(SettingsFile::defaultPath())) {
            // The stream's state 0 in place first: a kill before the very first file lands
            // leaves no file at all, which is a first start, not what this checks.
            Global g;
            g.set_setting("settings", "sound", 0);
            g.set_setting("settings", "lang", "de");
            g.set_setting("stateName", "ST_open", 0);
            g.set_setting("player", "scoreDict", QVariantMap{{"us", QVariantMap{{"stateNameeasy", 0.0}}}});
            g.save_settings();
            g.flush_settings();
            QCOMPARE(streamState(g), 0);
        }
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral(FS_HELPER_DIR "/helper_savestream"));
        QVERIFY(p.waitForStarted());
        // The stream runs on while this reads: what it printed before it died is all read after
        // the kill. The file holds the last state put in place ("s") or the one after it, whose
        // new file was complete ("w") when the kill came.
        int first = -1, lastPut = -1, lastWritten = -1;
        auto take = [&](const QByteArray& line) {
            const QList<QByteArray> w = line.trimmed().split(' ');
            const int i = w.value(1).toInt();
            if (first < 0)
                first = i;
            (w.value(0) == "s" ? lastPut : lastWritten) = i;
            return w.value(0);
        };
        for (int seen = 0; seen < lines;) {
            if (!p.canReadLine())
                QVERIFY2(p.waitForReadyRead(10000), "the save stream stopped");
            while (p.canReadLine() && seen < lines)
                if (take(p.readLine()) == side.toLatin1())
                    ++seen;
        }
        ::kill(pid_t(p.processId()), SIGKILL);
        QVERIFY(p.waitForFinished());
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);
        while (p.canReadLine())
            take(p.readLine());
        if (lastPut < 0)
            lastPut = first - 1;  // nothing put in place yet: the state the stream started from

        Global g;
        QCOMPARE(g.load_settings(), int(Global::LOAD_SUCCESS));
        const int n = streamState(g);
        QVERIFY2(n == lastPut || n == lastWritten,
                 qPrintable(QString("file %1, stream put %2 in place, wrote %3").arg(n).arg(lastPut).arg(lastWritten)));

        // The game starts on it.
        TestDriver driver;
        GameSession game;
        QVERIFY(game.isRunning());
        QCOMPARE(game.switcher()->currentName(), QString("mainMenu"));
        QCOMPARE(streamState(*game.global()), n);
    }

    // The game starts and draws its menu and a quiz map in every odd place: a Turkish dotted i,
    // right-to-left Arabic, Japanese, a language nobody speaks and none at all, in windows from
    // a stamp to an 8K screen, and under a home whose name is not UTF-8 (its settings stay in
    // that very folder, not in a look-alike with U+FFFD in its name).
    void oddLocalesAndWindows_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("home");  // the variable that names a Latin-1 folder, or none
        QTest::newRow("tr_TR, phone") << "tr_TR" << QSize(450, 800) << "";
        QTest::newRow("ar, landscape") << "ar" << QSize(1920, 1080) << "";
        QTest::newRow("ja, tall") << "ja_JP" << QSize(1080, 1920) << "";
        QTest::newRow("missing locale, tablet") << "xx_YY" << QSize(1280, 800) << "";
        QTest::newRow("C locale, 200x200") << "C" << QSize(200, 200) << "";
        QTest::newRow("tr_TR, 8K") << "tr_TR" << QSize(7680, 4320) << "";
        QTest::newRow("ar, 200x4320") << "ar_EG" << QSize(200, 4320) << "";
        QTest::newRow("fr_FR, data home not UTF-8") << "fr_FR" << QSize(450, 800) << "XDG_DATA_HOME";
        QTest::newRow("fr_FR, home not UTF-8") << "fr_FR" << QSize(450, 800) << "HOME";
    }

    void oddLocalesAndWindows()
    {
        QFETCH(QString, locale);
        QFETCH(QSize, size);
        QFETCH(QString, home);
        QTemporaryDir oddHome;
        const QByteArray latin1 = QFile::encodeName(oddHome.path()) + "/caf\xe9";  // "café" in Latin-1
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME"), userHome = qgetenv("HOME");
        if (!home.isEmpty()) {
            QVERIFY(::mkdir(latin1.constData(), 0700) == 0);
            if (home == "HOME")
                qunsetenv("XDG_DATA_HOME");
            qputenv(qPrintable(home), latin1);
        }
        auto restoreHome = qScopeGuard([&] {
            qputenv("XDG_DATA_HOME", dataHome);
            qputenv("HOME", userHome);
            std::filesystem::remove_all(latin1.toStdString());  // QTemporaryDir could not name it
        });
        QFile::remove(SettingsFile::defaultPath());
        QTest::failOnWarning(kAnyWarningButNoAudio);
        Device::setLocaleForTest(locale);
        if (!home.isEmpty()) {
            {
                GameSession game;
                QVERIFY(game.isRunning());
                game.global()->set_setting("settings", "sound", 37);
                game.global()->save_settings();
                game.global()->flush_settings();
            }
            const QByteArray file = latin1 + (home == "HOME" ? "/.local/share" : "") + "/FiftyStates/Fifty States/config.cfg";
            struct stat st;
            QVERIFY2(::lstat(file.constData(), &st) == 0 && S_ISREG(st.st_mode), file.constData());
            // Nothing beside it, such as a "caf\uFFFD" spelled in UTF-8.
            QCOMPARE(namesIn(QFile::encodeName(oddHome.path())), QList<QByteArray>{"caf\xe9"});
            GameSession again;
            QCOMPARE(again.global()->get_setting("settings", "sound").toInt(), 37);
        }
        {
            TestDriver driver;
            GameSession game;
            QVERIFY(game.isRunning());
            QQuickWindow* w = game.window();
            w->resize(size);
            for (const QString screen : {"mainMenu", "statesByName"}) {
                game.switcher()->openNow(screen);
                const QImage frame = drawnFrame(w, driver, 600);
                QCOMPARE(frame.size(), size * w->effectiveDevicePixelRatio());
                // Drawn: more than one colour on the screen.
                const QRgb first = frame.pixel(0, 0);
                bool varied = false;
                for (int y = 0; y < frame.height() && !varied; y += 7)
                    for (int x = 0; x < frame.width() && !varied; x += 7)
                        varied = frame.pixel(x, y) != first;
                QVERIFY2(varied, qPrintable(screen));
            }
            QCOMPARE(Translation::instance()->locale(), locale);
        }
        Device::setLocaleForTest({});
    }

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(TstTorture)
#include "tst_torture.moc"
