/*
 * Checks how settings travel between memory and the sealed file on disk: defaults, typed loading,
 * delayed saving on a writer thread, key derivation, damaged or misplaced files, the reset and
 * access from QML. Most tests change a Global, save and flush it, then read the file back through
 * a second SettingsFile or Global, so that a value merely held in memory cannot pass for a saved
 * one. They share one file at the default path, plus hooks for the commit and the system calls,
 * and init() clears these between tests. A flush, or the end of the Global, has to come before a
 * look at the disk, since a save by itself only starts a waiting window.
 */
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QTest>
#include <QThread>
#include <atomic>
#include <mutex>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "core/AudioBus.h"
#include "core/BuildConfig.h"
#include "core/Device.h"
#include "core/Global.h"
#include "core/OwnFile.h"
#include "core/Progress.h"
#include "core/SettingsCrypto.h"
#include "core/SettingsFile.h"
#include "core/SettingsWriter.h"
#include "TestDriver.h"

using fs::Global;

namespace {
const QByteArray kPhrase(fs::build::kSettingsPassphrase);

// Written into files the game reads; must never reach a log line.
constexpr char kSecret[] = "plaintext-sentinel-4417";

// Every log line while it lives, as "category: message".
struct LogCapture
{
    // Qt's message handler is a plain function without user data, so it finds the living capture
    // through static pointers. That allows one capture at a time.
    LogCapture() { s_current = this; s_previous = qInstallMessageHandler(&LogCapture::handle); }
    ~LogCapture() { qInstallMessageHandler(s_previous); s_current = nullptr; }
    bool has(const char* category, const char* part) const
    {
        // The category must match in full, as the ": " after it is part of the prefix:
        // "fs.settings" does not match a line of a longer category that begins the same way.
        for (const QString& l : lines)
            if (l.startsWith(QLatin1String(category) + ": ") && l.contains(QLatin1String(part)))
                return true;
        return false;
    }
    // Stores the line and passes it on to the handler that was there before, so the test's normal
    // output is kept.
    static void handle(QtMsgType t, const QMessageLogContext& c, const QString& m)
    {
        static std::mutex mutex;  // the settings writer logs from its own thread
        std::lock_guard lock(mutex);
        if (s_current)
            s_current->lines.append(QString::fromLatin1(c.category ? c.category : "default") + ": " + m);
        s_previous(t, c, m);
    }
    QStringList lines;
    static inline LogCapture* s_current = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
};

// The same path the game's own Global uses, so what a test writes here is what load_settings()
// finds.
QString path()
{
    return fs::SettingsFile::defaultPath();
}

// A failed QVERIFY here marks the test as failed but returns only from this helper; the caller
// runs on. The file is flushed and closed when f goes out of scope.
void writeBytes(const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path()).absolutePath());
    QFile f(path());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Seals the text as the game would, so the load gets past the decryption and the test reaches the
// parser.
void writePlain(const QByteArray& text, const QByteArray& phrase = kPhrase)
{
    writeBytes(fs::settingscrypto::seal(text, phrase));
}

// A disk with g_diskRoom bytes free: what fits is written, then ENOSPC.
std::atomic<qint64> g_diskRoom = 0;
// Stands in for write(2) and keeps that signature, which is why the room left is a global; it is
// atomic because saves run on the writer's thread. With 16 bytes free, a write of 100 returns 16
// and the next one fails with ENOSPC, so the caller meets a short write before the error.
ssize_t writeToAFullDisk(int fd, const void* data, size_t size)
{
    if (g_diskRoom <= 0) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t n = ::write(fd, data, qMin<size_t>(size, size_t(g_diskRoom.load())));
    if (n > 0)
        g_diskRoom -= n;
    return n;
}

// The file as the game would read it back.
fs::settingstext::Document readBack()
{
    // A new SettingsFile with no memory of the run, so the result comes from the disk alone. If
    // the file does not open, the test gets a warning and still receives a document.
    fs::SettingsFile f(path(), kPhrase);
    if (!f.load())
        qWarning("settings file does not open");
    return f.document();
}

// Walks the table of defaults itself, so a setting added there is covered without a change here.
// The message names the section and key that differ.
void verifyDefaults(const Global& g)
{
    for (const auto& s : fs::defaultSettings().sections)
        for (const auto& e : s.entries)
            QVERIFY2(g.get_setting(s.name, e.key) == e.value, qPrintable(s.name + "/" + e.key));
}

// Returns a copy. A missing "us" entry gives an empty map, so callers can ask isEmpty() without
// looking for the region first.
QVariantMap usScores(const Global& g)
{
    return g.get_setting("player", "scoreDict").toMap().value("us").toMap();
}
}  // namespace

class TstSettings : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and every data row. Clearing the hooks here
    // matters when a test stops early at a failed check: its fault or its hook, which may refer to
    // dead local variables, would otherwise act on the next test. QFile::remove() does not take
    // away a folder, so tests that put one at the path remove it themselves.
    void init()
    {
        QFile::remove(path());
        fs::SettingsFile::setCommitHookForTest({});
        fs::ownfile::setSystemCallsForTest(fs::ownfile::realSystemCalls());
        fs::Device::setLocaleForTest({});
    }

    void firstRunPlaysOnDefaults()
    {
        Global g;
        // A missing file is reported as an error, yet the Global is fully usable with its
        // defaults.
        QCOMPARE(g.load_settings(), int(Global::LOAD_ERROR_COULDNT_OPEN));
        verifyDefaults(g);
        g.setAudio();
        // The default volume of 50 maps to -40 + 0.4 * 50 = -20 dB.
        QCOMPARE(fs::AudioBus::instance()->masterVolumeDb(), -20.0);
        QCOMPARE(g.ContinentSelect, QString("us"));
        QCOMPARE(g.levelName, QString());
        QVERIFY(usScores(g).isEmpty());

        // The first save writes every section and key, in table order.
        g.save_settings();
        g.flush_settings();
        const auto doc = readBack();
        QStringList sections, settingsKeys;
        for (const auto& s : doc.sections())
            sections << s.name;
        for (const auto& e : doc.sections().first().entries)
            settingsKeys << e.key;
        QCOMPARE(sections, (QStringList{"settings", "player", "capitalState", "guessFour", "stateName",
                                        "blastState", "flagState", "sixState", "progress"}));
        QCOMPARE(settingsKeys, (QStringList{"orientation", "lang", "sound", "zoomBut", "showHint", "showStName",
                                            "shadow", "color256", "mapStyle", "bannerResize"}));
        // The exact bytes, so spacing and quoting of a list are part of what is pinned down here.
        QCOMPARE(*doc.raw("settings", "mapStyle"),
                 QByteArray("[\"#ebd497\", \"#bbcfd7\", \"#80c2d2\", \"#ffffff\", \"#464646\"]"));
    }

    void aPartialFileFillsOnlyWhatItHolds()
    {
        writePlain("[settings]\nsound=80\n");
        Global g;
        QCOMPARE(g.load_settings(), int(Global::LOAD_SUCCESS));
        QCOMPARE(g.get_setting("settings", "sound").toInt(), 80);
        QCOMPARE(g.get_setting("settings", "shadow"), QVariant(true));
        g.setAudio();
        // -40 + 0.4 * 80 = -8 dB: the loaded value, not the default, reaches the audio bus.
        QCOMPARE(fs::AudioBus::instance()->masterVolumeDb(), -8.0);

        g.save_settings();
        g.flush_settings();
        const auto doc = readBack();
        int keys = 0;
        for (const auto& s : doc.sections())
            keys += s.entries.size();
        // 30 keys in all: the 10 of the settings section and 20 in the other sections. The one
        // line in the old file must not keep the save from writing the rest.
        QCOMPARE(keys, 10 + 2 + 6 * 2 + 6);
        QCOMPARE(*doc.raw("settings", "sound"), QByteArray("80"));
    }

    void unknownSectionsAndKeysSurviveASave()
    {
        // Number format, spacing and key order would all change if the value were parsed and
        // written anew: 2.50 could become 2.5, and "a" could move before "z". The check below
        // therefore asks for the same bytes.
        const QByteArray odd = "{\"z\": [1, 2.50, \"x\"], \"a\": true}";
        writePlain("[settings]\nsound=80\nfutureKey=" + odd + "\n[extra section]\nk = \"v\" \n[player]\nscore=3\n");
        Global g;
        QCOMPARE(g.load_settings(), int(Global::LOAD_SUCCESS));
        // Unknown keys are carried along in the file but not offered as settings.
        QVERIFY(!g.get_setting("settings", "futureKey").isValid());
        g.set_setting("settings", "sound", 30);
        g.save_settings();
        g.flush_settings();

        const auto doc = readBack();
        QCOMPARE(*doc.raw("settings", "futureKey"), odd);
        QVERIFY(doc.raw("extra section", "k"));
        // The blanks around the equals sign and after the value are not part of it.
        QCOMPARE(*doc.raw("extra section", "k"), QByteArray("\"v\""));
        QCOMPARE(*doc.raw("settings", "sound"), QByteArray("30"));
        QCOMPARE(*doc.raw("player", "score"), QByteArray("3"));
    }

    // Whatever is found where the file belongs, and whatever the disk does to a save: the game
    // loads defaults (or what a readable file holds), says why in one log line that shows
    // neither the pass phrase nor the file's contents, never blocks, never writes through a
    // link or outside the folder, and its next save either replaces the thing with a good file
    // or leaves a non-file alone. A save that fails keeps the old file, says so once however
    // often it fails, and the next change after the fault clears is written.
    void badSettingsFiles_data()
    {
        // "file", "read-only file", "folder", "pipe"; a link ("link out", "dangling link",
        // "hard link out") to a file in another folder that holds the bytes; or a good file and
        // a save that fails ("disk full", "sync fails", "rename fails").
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("loads");
        // The sentinel sits in a key the game does not know, so a log line that quoted the file's
        // contents would show it.
        const QByteArray good = fs::settingscrypto::seal(
            "[settings]\nsound=80\nnote=\"" + QByteArray(kSecret) + "\"\n[player]\nscore=9\n", kPhrase);
        // Changes the lowest bit of one byte and leaves the length alone, so a check of the size
        // cannot be what rejects the file. The offset must lie inside the file.
        auto flipped = [&](qsizetype at) {
            QByteArray b = good;
            b[at] = char(b[at] ^ 0x01);
            return b;
        };
        QByteArray random(300, Qt::Uninitialized);
        // A fixed seed gives the same bytes on every run, so a failure can be repeated.
        QRandomGenerator rng(7);
        for (char& c : random)
            c = char(rng.bounded(256));

        QTest::newRow("truncated by one byte") << "file" << good.left(good.size() - 1) << false;
        QTest::newRow("truncated to the header") << "file" << good.left(fs::settingscrypto::kHeaderBytes) << false;
        QTest::newRow("flipped magic") << "file" << flipped(0) << false;
        // The offsets follow the file's layout: magic, salt, nonce, then the text and the tag at
        // the end. Each of these rows damages a different part; for instance kMagicBytes + 3 is
        // the fourth byte of the salt.
        QTest::newRow("flipped salt") << "file" << flipped(fs::settingscrypto::kMagicBytes + 3) << false;
        QTest::newRow("flipped nonce") << "file" << flipped(fs::settingscrypto::kMagicBytes + fs::settingscrypto::kSaltBytes) << false;
        QTest::newRow("flipped text") << "file" << flipped(fs::settingscrypto::kHeaderBytes + 2) << false;
        QTest::newRow("flipped tag") << "file" << flipped(good.size() - 1) << false;
        QTest::newRow("other pass phrase")
            << "file" << fs::settingscrypto::seal("[settings]\nsound=80\n", "another pass phrase") << false;
        QTest::newRow("random bytes") << "file" << random << false;
        QTest::newRow("random after the magic") << "file" << QByteArray("FSC1") + random << false;
        QTest::newRow("zero length") << "file" << QByteArray() << false;
        QTest::newRow("plain text") << "file" << QByteArray("[settings]\nsound=80\n") << false;
        // The magic is right, so looking at the first bytes does not turn this file away; 10 << 20
        // is 10,485,760 bytes of filler.
        QTest::newRow("10 MB") << "file" << QByteArray("FSC1") + QByteArray(10 << 20, 'x') << false;
        QTest::newRow("read-only, good") << "read-only file" << good << true;
        QTest::newRow("read-only, damaged") << "read-only file" << flipped(40) << false;
        QTest::newRow("folder") << "folder" << QByteArray() << false;
        QTest::newRow("pipe") << "pipe" << QByteArray() << false;
        // Even a good settings file behind a link is not the game's file.
        QTest::newRow("link to a settings file elsewhere") << "link out" << good << false;
        QTest::newRow("link to another file of the user's") << "link out" << QByteArray("my notes\n") << false;
        QTest::newRow("link to nothing yet") << "dangling link" << QByteArray() << false;
        // A hard link cannot be told from an ordinary file by opening it, so this one loads. The
        // save must replace the name in the folder and not write into the shared file, or the
        // other name would change too.
        QTest::newRow("hard link to a file elsewhere") << "hard link out" << good << true;
        QTest::newRow("disk full while writing") << "disk full" << good << true;
        QTest::newRow("sync fails") << "sync fails" << good << true;
        QTest::newRow("rename fails") << "rename fails" << good << true;
    }

    void badSettingsFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, loads);
        // Makes the folder first, as the pipe and the links need a place to be created in.
        QDir().mkpath(QFileInfo(path()).absolutePath());
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("notes");
        const bool link = kind.contains("link");
        const bool faulty = kind == "disk full" || kind == "sync fails" || kind == "rename fails";
        if (kind == "folder") {
            QVERIFY(QDir().mkpath(path()));
        } else if (kind == "pipe") {
            // Opening a pipe for reading normally waits for a writer, and there is none here; a
            // load that opened it that way would hang the test.
            QVERIFY(::mkfifo(QFile::encodeName(path()).constData(), 0600) == 0);
        } else if (link) {
            // For the dangling link the target is left out, so a save that followed the link would
            // create it, which the listing at the end would show.
            if (kind != "dangling link") {
                QFile t(target);
                QVERIFY(t.open(QIODevice::WriteOnly));
                t.write(bytes);
            }
            if (kind == "hard link out")
                QVERIFY(::link(QFile::encodeName(target).constData(), QFile::encodeName(path()).constData()) == 0);
            else
                QVERIFY(QFile::link(target, path()));
        } else {
            writeBytes(bytes);
        }
        if (kind == "read-only file")
            QVERIFY(QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // A read-only file is still replaced when its user may write the folder (root may);
        // a pipe or a link is replaced by a file; a folder stays.
        const bool replaced = kind == "read-only file" ? QFileInfo(path()).isWritable() : kind != "folder";

        // Outlives the Global below, so it also catches what is logged by the last write when the
        // Global goes.
        LogCapture log;
        {
            Global g;
            QCOMPARE(g.load_settings(), int(loads ? Global::LOAD_SUCCESS : Global::LOAD_ERROR_COULDNT_OPEN));
            if (loads)
                QCOMPARE(g.get_setting("settings", "sound").toInt(), 80);
            else
                verifyDefaults(g);
            if (!loads)
                QVERIFY2(log.has("fs.settings", "defaults used"), qPrintable(log.lines.join('\n')));

            if (faulty) {
                // Starts from the real calls and replaces one of them, so the save gets as far as
                // that step and fails there.
                auto sys = fs::ownfile::realSystemCalls();
                // The lambdas set errno and then return -1 through the comma operator, as a
                // failing system call would.
                if (kind == "disk full")
                    sys.write = &writeToAFullDisk;
                else if (kind == "sync fails")
                    sys.fsync = [](int) { return errno = EIO, -1; };
                else
                    sys.rename = [](const char*, const char*) { return errno = ENOSPC, -1; };
                fs::ownfile::setSystemCallsForTest(sys);
                // Two failing saves with different values, so there is something new to write both
                // times. The 16 bytes of room are given anew for each, so both leave a partly
                // written file to clean up.
                for (int sound : {30, 40}) {
                    g_diskRoom = 16;
                    g.set_setting("settings", "sound", sound);
                    g.save_settings();
                    g.flush_settings();
                }
                // The fault has to be gone before the last save of this test, which is expected to
                // succeed.
                fs::ownfile::setSystemCallsForTest(fs::ownfile::realSystemCalls());
                QCOMPARE(log.lines.filter("not written").size(), 1);  // once, not per change
                // Neither 30 nor 40 got through: the old file is still whole, and the listing
                // below shows no half-written file beside it.
                QCOMPARE(*readBack().raw("settings", "sound"), QByteArray("80"));
                QCOMPARE(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files), QStringList{"config.cfg"});
            }
            // Without a flush on purpose: the end of the scope has to bring this value to the
            // disk.
            g.set_setting("settings", "sound", 20);
            g.save_settings();
        }  // written at the latest when Global goes
        for (const QString& line : std::as_const(log.lines)) {
            QVERIFY2(!line.contains(QString::fromLatin1(kPhrase)), qPrintable(line));
            QVERIFY2(!line.contains(QLatin1String(kSecret)), qPrintable(line));
        }

        // Covers the faulty rows as well: after the failures, the value 20 must have been written
        // by the same Global. A fresh one reads it back.
        if (replaced) {
            Global again;
            QCOMPARE(again.load_settings(), int(Global::LOAD_SUCCESS));
            QCOMPARE(again.get_setting("settings", "sound").toInt(), 20);
            QVERIFY(!QFileInfo(path()).isSymLink());
        } else {
            // The thing was left in place, so the log has to say that the save did not happen.
            QVERIFY2(log.has("fs.settings", "not written"), qPrintable(log.lines.join('\n')));
            QCOMPARE(QFileInfo(path()).isDir(), kind == "folder");
        }
        if (link) {
            // The file elsewhere is as it was, and nothing else was put beside it.
            QFile t(target);
            QCOMPARE(t.exists(), kind != "dangling link");
            if (t.exists()) {
                QVERIFY(t.open(QIODevice::ReadOnly));
                // Byte for byte the same, which shows that the save went neither through the link
                // nor into the shared file.
                QCOMPARE(t.readAll(), bytes);
            }
            // QDir::System adds special files to the listing, so a stray one beside the target
            // would show up too.
            QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::System), QStringList(t.exists() ? QStringList{"notes"} : QStringList{}));
        }
        if (kind == "folder")
            QDir(path()).removeRecursively();
        // Clears the path before the listing, so anything still found there is a temporary file
        // that a save left behind.
        QFile::remove(path());
        QCOMPARE(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files), QStringList());  // no temporary left
    }

    void valuesOfTheWrongTypeKeepTheirDefault_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");
        // Taken from the table rather than written out, so the rows keep working when the default
        // colours change.
        const QVariant style = fs::defaultSettings().entry("settings", "mapStyle")->value;
        const QVariantList ownStyle{"#e718596b", "#000000", "#ABCDEF", "#123456", "#ffffff"};

        QTest::newRow("text for the volume") << QByteArray("sound=\"loud\"") << "settings" << "sound" << QVariant(50);
        QTest::newRow("real volume") << QByteArray("sound=80.5") << "settings" << "sound" << QVariant(80.5);
        // A volume out of range is pulled to the nearest end, while an orientation of 7 falls back
        // to its default of 1: for a choice among fixed values a nearest one has no meaning.
        QTest::newRow("volume above the slider") << QByteArray("sound=250") << "settings" << "sound" << QVariant(100);
        // A real without a fraction is accepted for an integer and stored as one; the same digit
        // as text, two rows down, is not.
        QTest::newRow("real orientation") << QByteArray("orientation=0.0") << "settings" << "orientation" << QVariant(0);
        QTest::newRow("unknown orientation") << QByteArray("orientation=7") << "settings" << "orientation" << QVariant(1);
        QTest::newRow("text orientation") << QByteArray("orientation=\"0\"") << "settings" << "orientation" << QVariant(1);
        // Switches take true or false only; a 1 is not read as true, so the default of false
        // stays.
        QTest::newRow("number for a switch") << QByteArray("zoomBut=1") << "settings" << "zoomBut" << QVariant(false);
        QTest::newRow("list for the language") << QByteArray("lang=[\"de\"]") << "settings" << "lang" << QVariant(QString());
        QTest::newRow("map for the style") << QByteArray("mapStyle={\"a\": 1}") << "settings" << "mapStyle" << style;
        QTest::newRow("style too short") << QByteArray("mapStyle=[\"#ffffff\"]") << "settings" << "mapStyle" << style;
        // One bad colour rejects the whole list, so a style is not a mix of the file's colours and
        // the default ones.
        QTest::newRow("style with a colour name")
            << QByteArray("mapStyle=[\"red\", \"#000000\", \"#abcdef\", \"#123456\", \"#ffffff\"]") << "settings" << "mapStyle" << style;
        // This entry has seven characters, just like a valid colour, so counting characters is not
        // enough to catch it.
        QTest::newRow("style with a letter beyond ASCII")
            << QByteArray("mapStyle=[\"#ebd49\u00e9\", \"#000000\", \"#abcdef\", \"#123456\", \"#ffffff\"]") << "settings"
            << "mapStyle" << style;
        // Eight hex digits are allowed beside six, and the letters keep their case.
        QTest::newRow("own style")
            << QByteArray("mapStyle=[\"#e718596b\", \"#000000\", \"#ABCDEF\", \"#123456\", \"#ffffff\"]") << "settings"
            << "mapStyle" << QVariant(ownStyle);
        QTest::newRow("unparsable value") << QByteArray("sound=[1, 2") << "settings" << "sound" << QVariant(50);
        QTest::newRow("list for the scores") << QByteArray("[player]\nscoreDict=[1, 2]") << "player" << "scoreDict"
                                             << QVariant(QVariantMap());
        // Bad entries go one by one: the text, 101 and -1 are dropped, as is "eu", which is not a
        // map. The good ones stay, and the whole number 84 becomes the real 84.0.
        QTest::newRow("scores with bad entries")
            << QByteArray("[player]\n"
               "scoreDict={\"us\": {\"stateNameeasy\": 84, \"flagStatehard\": \"x\", \"sixStateeasy\": 101, \"guessFoureasy\": -1, \"blastStatehard\": 72.0}, \"eu\": 5}")
            << "player" << "scoreDict"
            << QVariant(QVariantMap{{"us", QVariantMap{{"stateNameeasy", 84.0}, {"blastStatehard", 72.0}}}});
        QTest::newRow("list for a progress record") << QByteArray("[progress]\nflagState=[1, 2]") << "progress"
                                                    << "flagState" << QVariant(QVariantMap());
        // A state with one bad count is dropped whole, as Utah and Iowa are, while a missing count
        // is taken as 0, as for Texas. Its 2.0 becomes the integer 2.
        QTest::newRow("progress with bad entries")
            << QByteArray("[progress]\n"
               "flagState={\"Ohio\": {\"right\": 3, \"wrong\": 1}, \"Utah\": {\"right\": -1, \"wrong\": 0}, "
               "\"Iowa\": {\"right\": \"2\", \"wrong\": 0}, \"Maine\": 4, \"Texas\": {\"right\": 2.0}}")
            << "progress" << "flagState"
            << QVariant(QVariantMap{{"Ohio", QVariantMap{{"right", 3}, {"wrong", 1}}},
                                    {"Texas", QVariantMap{{"right", 2}, {"wrong", 0}}}});
        QTest::newRow("real counter") << QByteArray("[stateName]\nST_open=1e3") << "stateName" << "ST_open" << QVariant(1000);
        // Larger than the 2147483647 an int can hold. The default of 0 is used instead of a
        // cut-off or wrapped number.
        QTest::newRow("counter beyond an integer")
            << QByteArray("[stateName]\nST_open=99999999999") << "stateName" << "ST_open" << QVariant(0);
    }

    void valuesOfTheWrongTypeKeepTheirDefault()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        // The neighbours of a bad value still load.
        writePlain("[capitalState]\nST_sc=3\n[settings]\n" + text + "\n");
        // Rows that begin with their own section header simply leave the [settings] section before
        // it empty.
        Global g;
        QCOMPARE(g.load_settings(), int(Global::LOAD_SUCCESS));
        const QVariant got = g.get_setting(section, key);
        QCOMPARE(got, expected);
        // QVariant compares numbers by value, so an integer 0 equals a real 0.0; the type needs a
        // check of its own.
        QCOMPARE(got.metaType(), expected.metaType());
        QCOMPARE(g.get_setting("capitalState", "ST_sc").toInt(), 3);
    }

    void percentagesStayRealsThroughTheFile()
    {
        {
            Global g;
            // The score merge changes the live map in place, here with an integer.
            QVariant* dict = g.liveSetting("player", "scoreDict");
            QVERIFY(dict);
            // toMap() gives a copy, so the changed map has to be assigned back through the
            // pointer.
            QVariantMap m = dict->toMap();
            m["us"] = QVariantMap{{"capitalStatehard", 84}};
            *dict = m;
            QCOMPARE(usScores(g).value("capitalStatehard").toInt(), 84);
            // Replaces the whole map, which is why capitalStatehard is missing from the file
            // below. Unlike the direct write above, set_setting() turns the integer 90 into a
            // real.
            g.set_setting("player", "scoreDict", QVariantMap{{"us", QVariantMap{{"stateNameeasy", 90}}}});
            QCOMPARE(usScores(g).value("stateNameeasy").metaType().id(), QMetaType::Double);
            g.set_setting("player", "scoreDict", QString("not a map"));  // ignored
            g.save_settings();
            g.flush_settings();
            // The ".0" is what makes the number a real again when it is read; a plain 90 would be
            // an integer in the file.
            QCOMPARE(*readBack().raw("player", "scoreDict"), QByteArray("{\"us\": {\"stateNameeasy\": 90.0}}"));
        }
        Global g;
        QCOMPARE(g.load_settings(), int(Global::LOAD_SUCCESS));
        QCOMPARE(usScores(g).value("stateNameeasy").metaType().id(), QMetaType::Double);
        QCOMPARE(usScores(g).value("stateNameeasy").toDouble(), 90.0);
    }

    void theKeyIsDerivedOncePerRun()
    {
        Global g;
        g.save_settings();
        const int before = fs::settingscrypto::derivationCount();
        for (int i = 0; i < 3; ++i) {
            g.set_setting("settings", "sound", i);
            g.save_settings();
            // There is no flush in between, so this load has to see a save that may still be
            // waiting for its window to end.
            QCOMPARE(g.load_settings(), int(Global::LOAD_SUCCESS));
            QCOMPARE(g.get_setting("settings", "sound").toInt(), i);
        }
        // Three rounds of saving and loading must get by with the key already made.
        QCOMPARE(fs::settingscrypto::derivationCount(), before);
    }

    // The start-up makes the file's key on a worker while it builds the engine: the load then
    // finds it made, and a file that is not a sealed settings file costs no derivation.
    void theStartUpMakesTheKeyBeforeTheLoad_data()
    {
        QTest::addColumn<QByteArray>("file");  // empty: no file; "dir": a folder in its place
        QTest::addColumn<int>("prepared");
        QTest::addColumn<int>("loadResult");
        // The number is how many keys may be derived before the load is done, and the last column
        // is what the load returns.
        QTest::newRow("a sealed file") << QByteArray("sealed") << 1 << int(Global::LOAD_SUCCESS);
        QTest::newRow("no file") << QByteArray() << 0 << int(Global::LOAD_ERROR_COULDNT_OPEN);
        QTest::newRow("foreign bytes") << QByteArray(64, 'x') << 0 << int(Global::LOAD_ERROR_COULDNT_OPEN);
        QTest::newRow("a folder in its place") << QByteArray("dir") << 0 << int(Global::LOAD_ERROR_COULDNT_OPEN);
    }
    void theStartUpMakesTheKeyBeforeTheLoad()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, prepared);
        QFETCH(int, loadResult);
        if (file == "sealed") {
            // The file of a run before: a salt this run has no key for.
            const QByteArray phrase("a phrase of its own");
            writeBytes(fs::settingscrypto::seal("[settings]\nsound=7\n", phrase));
            for (int i = 0; i < 4; ++i)  // more pass phrases than the run keeps keys for
                fs::settingscrypto::seal("x", "another phrase " + QByteArray::number(i));
            // SettingsFile is used directly here because it takes a pass phrase; Global would open
            // the file with the game's own.
            fs::SettingsFile f(path(), phrase);
            // Taken after the sealing above, which derives keys too and would spoil the
            // difference.
            const int before = fs::settingscrypto::derivationCount();
            f.prepareKey();
            QCOMPARE(fs::settingscrypto::derivationCount() - before, prepared);
            QVERIFY(f.load());
            // Still the same difference after the load: prepareKey() did the work and load() found
            // the key ready.
            QCOMPARE(fs::settingscrypto::derivationCount() - before, prepared);
            QVERIFY(f.document().raw("settings", "sound"));
            QCOMPARE(*f.document().raw("settings", "sound"), QByteArray("7"));
            return;
        }
        if (file == "dir")
            QVERIFY(QDir().mkpath(path()));
        else if (!file.isEmpty())
            writeBytes(file);
        Global g;
        const int before = fs::settingscrypto::derivationCount();
        g.prepareStartUp();
        g.startUp();
        QCOMPARE(fs::settingscrypto::derivationCount() - before, prepared);
        QCOMPARE(g.load_settings(), loadResult);
        // init() cannot remove a folder, so leaving it here would break the tests that follow.
        if (file == "dir")
            QVERIFY(QDir().rmdir(path()));
    }

    void anInterruptedSaveKeepsThePreviousFile()
    {
        Global g;
        // Puts a complete file on the disk first, so there is a previous state to fall back to.
        g.set_setting("settings", "lang", QString("fr"));
        g.save_settings();
        g.flush_settings();

        bool reached = false;
        fs::SettingsFile::setCommitHookForTest([&]() {
            reached = true;
            return false;  // the process dies before the new file replaces the old one
        });
        g.set_setting("settings", "lang", QString("de"));
        g.save_settings();
        g.flush_settings();
        // The flush has already run the hook by now. It refers to a local variable and must be
        // gone before this function returns.
        fs::SettingsFile::setCommitHookForTest({});
        // Without this, a save that wrote nothing at all would pass the checks below.
        QVERIFY(reached);
        QCOMPARE(g.get_setting("settings", "lang").toString(), QString("de"));  // the run goes on

        Global next;
        QCOMPARE(next.load_settings(), int(Global::LOAD_SUCCESS));
        QCOMPARE(next.get_setting("settings", "lang").toString(), QString("fr"));
        // The abandoned new file has been cleared away, not left beside the old one.
        QCOMPARE(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files), QStringList{"config.cfg"});
    }

    // Changes are written off the interface thread, those close together once, and none is
    // lost however the run ends.
    void writesAreCoalescedAndNeverLost_data()
    {
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("apartMs");
        QTest::addColumn<QString>("end");  // what follows the last change at once
        QTest::addColumn<int>("writes");  // at most; a write still running takes the ones after it
        const int w = fs::SettingsWriter::kWindowMs;
        QTest::newRow("one change, the window ends") << 1 << 0 << "wait" << 1;
        // Six changes have five gaps of an eighth of the window, together five eighths of it, so
        // they all fit into one.
        QTest::newRow("a burst in one window") << 6 << w / 8 << "wait" << 1;
        QTest::newRow("changes further apart than the window") << 3 << w + 20 << "wait" << 3;
        QTest::newRow("a change, then quit") << 1 << 0 << "quit" << 1;
        QTest::newRow("a change, then Global goes") << 1 << 0 << "destroy" << 1;
        QTest::newRow("a change, then suspended") << 1 << 0 << "suspended" << 1;
        QTest::newRow("a change, then hidden") << 1 << 0 << "hidden" << 1;
        QTest::newRow("a change, then inactive") << 1 << 0 << "inactive" << 1;
        // Coming to the foreground is no reason to write at once, so this row waits for the window
        // like "wait" does.
        QTest::newRow("a burst, then back to the foreground") << 4 << 10 << "active" << 1;
        QTest::newRow("nothing changed, quit") << 0 << 0 << "quit" << 0;
    }

    void writesAreCoalescedAndNeverLost()
    {
        QFETCH(int, changes);
        QFETCH(int, apartMs);
        QFETCH(QString, end);
        QFETCH(int, writes);
        TestDriver driver;
        std::atomic<int> written = 0;
        std::atomic<bool> onInterfaceThread = false;
        QThread* const interfaceThread = QThread::currentThread();
        // Called when a save is about to replace the file, so it counts the writes and notes the
        // thread they run on. The counters are atomic because that thread is not the test's.
        fs::SettingsFile::setCommitHookForTest([&]() {
            ++written;
            if (QThread::currentThread() == interfaceThread)
                onInterfaceThread = true;
            return true;
        });
        // -1 stands for a file that does not load, a value that no change in this test writes.
        auto soundOnDisk = [] {
            fs::SettingsFile f(path(), kPhrase);
            return f.load() ? f.document().raw("settings", "sound")->toInt() : -1;
        };

        auto g = std::make_unique<Global>();
        for (int i = 0; i < changes; ++i) {
            // The second argument stays between 1 and 16: a gap of 10 ms is passed with 10, longer
            // ones with 16.
            if (i > 0)
                driver.advance(apartMs, qMax(1, qMin(apartMs, 16)));
            g->set_setting("settings", "sound", 10 + i);
            g->save_settings();
            QVERIFY(g->writer()->isPending());  // gathering, not yet written
        }
        // aboutToQuit is a private signal and cannot be emitted from here, so it is called by
        // name; the direct connection makes its slots finish before the next line.
        if (end == "wait") {
            driver.advance(fs::SettingsWriter::kWindowMs + 20);
            QVERIFY(!g->writer()->isPending());  // handed to the writer when the window ended
        }
        else if (end == "quit")
            QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
        else if (end == "destroy")
            g.reset();
        else {
            const QHash<QString, Qt::ApplicationState> states{{"suspended", Qt::ApplicationSuspended},
                {"hidden", Qt::ApplicationHidden}, {"inactive", Qt::ApplicationInactive}, {"active", Qt::ApplicationActive}};
            // Emitting the signal by hand imitates the change without touching the real state of
            // the application.
            emit qGuiApp->applicationStateChanged(states.value(end));
        }
        // In these cases the process may not run on afterwards, so the value has to be on the disk
        // before the call returns.
        if (end != "wait" && end != "active") {
            // On disk before any more time passes.
            QCOMPARE(written.load(), qMin(changes, 1));
            if (changes)
                QCOMPARE(soundOnDisk(), 10 + changes - 1);
        }
        // Three more windows give a surplus write time to happen and be counted.
        driver.advance(3 * fs::SettingsWriter::kWindowMs);
        // The Global goes before the hook is cleared, so a write made on its way out is counted as
        // well.
        g.reset();
        fs::SettingsFile::setCommitHookForTest({});
        QVERIFY2(written <= writes, qPrintable(QString::number(written)));  // one change, one write at most
        QVERIFY(written >= qMin(changes, 1));
        QVERIFY(!onInterfaceThread);
        // The last change wins: six changes end with 10 + 6 - 1 = 15. With no change there must
        // not even be a file.
        if (changes)
            QCOMPARE(soundOnDisk(), 10 + changes - 1);
        else
            QVERIFY(!QFile::exists(path()));
    }

    void resetKeepsSettingsAndClearsResultsEachTime()
    {
        const QVariantList style{"#000000", "#111111", "#222222", "#333333", "#444444"};
        Global g;
        g.set_setting("settings", "lang", QString("fr"));
        g.set_setting("settings", "sound", 30);
        g.set_setting("settings", "mapStyle", style);
        // The second round finds what the first reset left. If that reset had put the table's own
        // default map in use, the scores of this round would end up in the defaults.
        for (int round = 0; round < 2; ++round) {
            // Fetched anew in each round and not kept across the reset.
            QVariant* dict = g.liveSetting("player", "scoreDict");
            QVariantMap m = dict->toMap();
            m["us"] = QVariantMap{{"stateNameeasy", 84.0 + round}};
            *dict = m;
            g.set_setting("stateName", "ST_open", 5);
            g.save_settings();

            g.reset_settings();
            g.flush_settings();
            QVERIFY(usScores(g).isEmpty());
            QCOMPARE(g.get_setting("stateName", "ST_open").toInt(), 0);
            QCOMPARE(g.get_setting("settings", "lang").toString(), QString("fr"));
            QCOMPARE(g.get_setting("settings", "sound").toInt(), 30);
            QCOMPARE(g.get_setting("settings", "mapStyle").toList(), style);

            Global reloaded;  // reset saved
            QCOMPARE(reloaded.load_settings(), int(Global::LOAD_SUCCESS));
            QVERIFY(usScores(reloaded).isEmpty());
            QCOMPARE(reloaded.get_setting("settings", "lang").toString(), QString("fr"));
        }
        // The defaults themselves are still empty after two rounds of writing to the live map.
        QVERIFY(fs::defaultSettings().entry("player", "scoreDict")->value.toMap().isEmpty());
    }

    // The per-state record: kept through the file, absent from an older file (which keeps its
    // scores and gains the section on the next save), and cleared by the reset with the scores.
    void progressRecordRoundTripsAndResetClearsIt()
    {
        // A file as it was before the record existed: scores, but no [progress] section.
        writePlain("[player]\nscoreDict={\"us\": {\"flagStateeasy\": 60.0}}\n");
        {
            Global g;
            QCOMPARE(g.load_settings(), int(Global::LOAD_SUCCESS));
            QVERIFY(g.get_setting("progress", "flagState").toMap().isEmpty());
            fs::progress::record(g, "flagState", "Ohio", false);
            fs::progress::record(g, "flagState", "Ohio", true);
            fs::progress::record(g, "sixState", "Ohio", true);
            fs::progress::record(g, "sixState", "Utah", true);
            fs::progress::record(g, "noSuchMode", "Utah", true);  // no key of its own: dropped
            // Nothing here calls save_settings(), so the recording and this flush have to get the
            // tallies onto the disk by themselves.
            g.flush_settings();
        }
        Global g;
        QCOMPARE(g.load_settings(), int(Global::LOAD_SUCCESS));
        QCOMPARE(usScores(g).value("flagStateeasy").toDouble(), 60.0);
        const QVariantMap flags = g.get_setting("progress", "flagState").toMap();
        QCOMPARE(flags, (QVariantMap{{"Ohio", QVariantMap{{"right", 1}, {"wrong", 1}}}}));
        // Sums over the modes: Ohio has one right and one wrong in flagState and one right in
        // sixState, which makes {2, 1}.
        QCOMPARE(fs::progress::total(g, "Ohio"), (fs::progress::Tally{2, 1}));
        QCOMPARE(fs::progress::total(g, "Utah"), (fs::progress::Tally{1, 0}));
        QVERIFY(!g.get_setting("progress", "noSuchMode").isValid());

        g.reset_settings();
        // Before the flush, so the reset is seen to clear the values in memory; the reloaded
        // Global then shows the same for the file.
        QCOMPARE(fs::progress::total(g, "Ohio"), (fs::progress::Tally{}));
        g.flush_settings();
        Global reloaded;
        QCOMPARE(reloaded.load_settings(), int(Global::LOAD_SUCCESS));
        QCOMPARE(fs::progress::total(reloaded, "Ohio"), (fs::progress::Tally{}));
        QVERIFY(usScores(reloaded).isEmpty());
    }

    // Views reach the one Global that start-up made, with JS values turned into the table's types.
    void viewsShareTheLiveGlobal()
    {
        Global g;
        // Set before the component is created, because its binding reads the value at that moment.
        g.set_setting("settings", "sound", 70);
        // Declared after the Global and so destroyed before it; the QML objects do not outlive the
        // object they use.
        QQmlEngine engine;
        engine.addImportPath("qrc:/");
        QQmlComponent c(&engine);
        c.setData("import QtQml\nimport FiftyStates\nQtObject {\n"
                  "  property int sound: Global.get_setting('settings', 'sound')\n"
                  "  property string region: Global.ContinentSelect\n"
                  "  property var style: Global.get_setting('settings', 'mapStyle')\n"
                  "  Component.onCompleted: {\n"
                  "    style[0] = '#000000'\n"  // a copy: the live table stays as it is
                  "    Global.set_setting('player', 'scoreDict', {us: {stateNameeasy: 84}})\n"
                  "    Global.set_setting('settings', 'mapStyle', ['#000000', '#111111', '#222222', '#333333', '#444444'])\n"
                  "    Global.levelDiff = 25\n"
                  "    Global.levelName = 'stateNameeasy'\n"
                  "  }\n}",
                  QUrl());
        std::unique_ptr<QObject> o(c.create());
        QVERIFY2(o, qPrintable(c.errorString()));
        QCOMPARE(o->property("sound").toInt(), 70);
        QCOMPARE(o->property("region").toString(), QString("us"));
        QCOMPARE(g.levelDiff, 25);
        QCOMPARE(g.levelName, QString("stateNameeasy"));
        const QVariant p = usScores(g).value("stateNameeasy");
        // The script passes a whole number, yet the score is stored as a real, as it is when it
        // comes from the file.
        QCOMPARE(p.metaType().id(), QMetaType::Double);
        QCOMPARE(p.toDouble(), 84.0);
        QCOMPARE(g.get_setting("settings", "mapStyle").toList().value(1).toString(), QString("#111111"));
    }

    void localWikiFollowsLangOrTheDevice_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("expected");
        // Three cases: an empty setting takes the device's full locale, a chosen language is used
        // as it is without a region, and a single character does not count as a choice.
        QTest::newRow("empty: device, language and region") << "" << "de_DE" << "de_DE";
        QTest::newRow("chosen language") << "fr" << "de_DE" << "fr";
        QTest::newRow("one character: device") << "x" << "pt_BR" << "pt_BR";
    }

    void localWikiFollowsLangOrTheDevice()
    {
        QFETCH(QString, lang);
        QFETCH(QString, device);
        QFETCH(QString, expected);
        // Set before applyLanguage(), which picks the result; init() takes the made-up locale away
        // again.
        fs::Device::setLocaleForTest(device);
        Global g;
        g.set_setting("settings", "lang", lang);
        g.applyLanguage();
        QCOMPARE(g.localWiki, expected);
    }

    void volumeRemap_data()
    {
        QTest::addColumn<int>("sound");
        QTest::addColumn<double>("startDb");
        QTest::addColumn<double>("sliderDb");
        // The two mappings differ only at 0. At start-up a sound of 0 gives -40 + 0.4 * 0 = -40
        // dB, while the slider at 0 goes to -80 dB. The other rows follow the same line in both:
        // 40 gives -40 + 16 = -24.
        QTest::newRow("0") << 0 << -40.0 << -80.0;
        QTest::newRow("40") << 40 << -24.0 << -24.0;
        QTest::newRow("50") << 50 << -20.0 << -20.0;
        QTest::newRow("100") << 100 << 0.0 << 0.0;
    }

    void volumeRemap()
    {
        QFETCH(int, sound);
        QFETCH(double, startDb);
        QFETCH(double, sliderDb);
        Global g;
        g.set_setting("settings", "sound", sound);
        g.setAudio();
        // The bus is one shared object that keeps its volume between rows, so setAudio() has to
        // run before this check.
        QCOMPARE(fs::AudioBus::instance()->masterVolumeDb(), startDb);
        QCOMPARE(fs::AudioBus::sliderToDb(sound), sliderDb);
    }
};

QTEST_MAIN(TstSettings)
#include "tst_settings.moc"
