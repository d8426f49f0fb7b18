#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTest>
#include <sys/stat.h>

#include "core/AudioBus.h"
#include "core/BuildConfig.h"
#include "core/Device.h"
#include "core/Global.h"
#include "core/SettingsCrypto.h"
#include "core/SettingsFile.h"

using fs::Global;

namespace {
const QByteArray kPhrase(fs::build::kSettingsPassphrase);

QString path()
{
    return fs::SettingsFile::defaultPath();
}

void writeBytes(const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path()).absolutePath());
    QFile f(path());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

void writePlain(const QByteArray& text, const QByteArray& phrase = kPhrase)
{
    writeBytes(fs::settingscrypto::seal(text, phrase));
}

// The file as the game would read it back.
fs::settingstext::Document readBack()
{
    fs::SettingsFile f(path(), kPhrase);
    if (!f.load())
        qWarning("settings file does not open");
    return f.document();
}

void verifyDefaults(const Global& g)
{
    for (const auto& s : fs::defaultSettings().sections)
        for (const auto& e : s.entries)
            QVERIFY2(g.get_setting(s.name, e.key) == e.value, qPrintable(s.name + "/" + e.key));
}

QVariantMap usScores(const Global& g)
{
    return g.get_setting("player", "scoreDict").toMap().value("us").toMap();
}
}  // namespace

class TstSettings : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QFile::remove(path());
        fs::SettingsFile::setCommitHookForTest({});
        fs::Device::setLocaleForTest({});
    }

    void firstRunPlaysOnDefaults()
    {
        Global g;
        QCOMPARE(g.load_settings(), int(Global::LOAD_ERROR_COULDNT_OPEN));
        verifyDefaults(g);
        g.setAudio();
        QCOMPARE(fs::AudioBus::instance()->masterVolumeDb(), -20.0);
        QCOMPARE(g.ContinentSelect, QString("us"));
        QCOMPARE(g.sceneAdLoad, QString("mainMenu"));
        QVERIFY(usScores(g).isEmpty());

        // The first save writes every section and key, in table order.
        g.save_settings();
        const auto doc = readBack();
        QStringList sections, settingsKeys;
        for (const auto& s : doc.sections())
            sections << s.name;
        for (const auto& e : doc.sections().first().entries)
            settingsKeys << e.key;
        QCOMPARE(sections, (QStringList{"settings", "player", "capitalState", "guessFour", "stateName",
                                        "blastState", "flagState", "sixState"}));
        QCOMPARE(settingsKeys, (QStringList{"orientation", "lang", "sound", "zoomBut", "showHint", "showStName",
                                            "shadow", "color256", "mapStyle", "bannerResize"}));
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
        QCOMPARE(fs::AudioBus::instance()->masterVolumeDb(), -8.0);

        g.save_settings();
        const auto doc = readBack();
        int keys = 0;
        for (const auto& s : doc.sections())
            keys += s.entries.size();
        QCOMPARE(keys, 10 + 2 + 6 * 2);
        QCOMPARE(*doc.raw("settings", "sound"), QByteArray("80"));
    }

    void unknownSectionsAndKeysSurviveASave()
    {
        const QByteArray odd = "{\"z\": [1, 2.50, \"x\"], \"a\": true}";
        writePlain("[settings]\nsound=80\nfutureKey=" + odd + "\n[extra section]\nk = \"v\" \n[player]\nscore=3\n");
        Global g;
        QCOMPARE(g.load_settings(), int(Global::LOAD_SUCCESS));
        QVERIFY(!g.get_setting("settings", "futureKey").isValid());
        g.set_setting("settings", "sound", 30);
        g.save_settings();

        const auto doc = readBack();
        QCOMPARE(*doc.raw("settings", "futureKey"), odd);
        QVERIFY(doc.raw("extra section", "k"));
        QCOMPARE(*doc.raw("extra section", "k"), QByteArray("\"v\""));
        QCOMPARE(*doc.raw("settings", "sound"), QByteArray("30"));
        QCOMPARE(*doc.raw("player", "score"), QByteArray("3"));
    }

    void damagedFilesLoadAsDefaults_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = fs::settingscrypto::seal("[settings]\nsound=80\n[player]\nscore=9\n", kPhrase);
        auto flipped = [&](qsizetype at) {
            QByteArray b = good;
            b[at] = char(b[at] ^ 0x01);
            return b;
        };
        QByteArray random(300, Qt::Uninitialized);
        QRandomGenerator rng(7);
        for (char& c : random)
            c = char(rng.bounded(256));

        QTest::newRow("truncated by one byte") << good.left(good.size() - 1);
        QTest::newRow("truncated to the header") << good.left(fs::settingscrypto::kHeaderBytes);
        QTest::newRow("flipped magic") << flipped(0);
        QTest::newRow("flipped salt") << flipped(fs::settingscrypto::kMagicBytes + 3);
        QTest::newRow("flipped nonce") << flipped(fs::settingscrypto::kMagicBytes + fs::settingscrypto::kSaltBytes);
        QTest::newRow("flipped text") << flipped(fs::settingscrypto::kHeaderBytes + 2);
        QTest::newRow("flipped tag") << flipped(good.size() - 1);
        QTest::newRow("other pass phrase")
            << fs::settingscrypto::seal("[settings]\nsound=80\n", "another pass phrase");
        QTest::newRow("random bytes") << random;
        QTest::newRow("random after the magic") << QByteArray("FSC1") + random;
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("plain text") << QByteArray("[settings]\nsound=80\n");
        QTest::newRow("far too large") << QByteArray("FSC1") + QByteArray(3 << 20, 'x');
    }

    void damagedFilesLoadAsDefaults()
    {
        QFETCH(QByteArray, bytes);
        writeBytes(bytes);
        Global g;
        QCOMPARE(g.load_settings(), int(Global::LOAD_ERROR_COULDNT_OPEN));
        verifyDefaults(g);

        // The next save replaces the damaged file with one that opens.
        g.set_setting("settings", "sound", 20);
        g.save_settings();
        Global again;
        QCOMPARE(again.load_settings(), int(Global::LOAD_SUCCESS));
        QCOMPARE(again.get_setting("settings", "sound").toInt(), 20);
    }

    // Something other than a file where the file belongs: loading neither blocks nor fails
    // loudly, and saving leaves it alone.
    void aNonFileInItsPlaceIsIgnored()
    {
        QDir().mkpath(QFileInfo(path()).absolutePath());
        QVERIFY(::mkfifo(QFile::encodeName(path()).constData(), 0600) == 0);
        {
            Global g;
            QCOMPARE(g.load_settings(), int(Global::LOAD_ERROR_COULDNT_OPEN));
        }
        QFile::remove(path());
        QVERIFY(QDir().mkpath(path()));
        Global g;
        QCOMPARE(g.load_settings(), int(Global::LOAD_ERROR_COULDNT_OPEN));
        g.save_settings();
        QVERIFY(QFileInfo(path()).isDir());
        QDir(path()).removeRecursively();
    }

    void valuesOfTheWrongTypeKeepTheirDefault_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");
        const QVariant style = fs::defaultSettings().entry("settings", "mapStyle")->value;
        const QVariantList ownStyle{"#e718596b", "#000000", "#ABCDEF", "#123456", "#ffffff"};

        QTest::newRow("text for the volume") << QByteArray("sound=\"loud\"") << "settings" << "sound" << QVariant(50);
        QTest::newRow("real volume") << QByteArray("sound=80.5") << "settings" << "sound" << QVariant(80.5);
        QTest::newRow("volume above the slider") << QByteArray("sound=250") << "settings" << "sound" << QVariant(100);
        QTest::newRow("real orientation") << QByteArray("orientation=0.0") << "settings" << "orientation" << QVariant(0);
        QTest::newRow("unknown orientation") << QByteArray("orientation=7") << "settings" << "orientation" << QVariant(1);
        QTest::newRow("text orientation") << QByteArray("orientation=\"0\"") << "settings" << "orientation" << QVariant(1);
        QTest::newRow("number for a switch") << QByteArray("zoomBut=1") << "settings" << "zoomBut" << QVariant(false);
        QTest::newRow("list for the language") << QByteArray("lang=[\"de\"]") << "settings" << "lang" << QVariant(QString());
        QTest::newRow("map for the style") << QByteArray("mapStyle={\"a\": 1}") << "settings" << "mapStyle" << style;
        QTest::newRow("style too short") << QByteArray("mapStyle=[\"#ffffff\"]") << "settings" << "mapStyle" << style;
        QTest::newRow("style with a colour name")
            << QByteArray("mapStyle=[\"red\", \"#000000\", \"#abcdef\", \"#123456\", \"#ffffff\"]") << "settings" << "mapStyle" << style;
        QTest::newRow("style with a letter beyond ASCII")
            << QByteArray("mapStyle=[\"#ebd49\u00e9\", \"#000000\", \"#abcdef\", \"#123456\", \"#ffffff\"]") << "settings"
            << "mapStyle" << style;
        QTest::newRow("own style")
            << QByteArray("mapStyle=[\"#e718596b\", \"#000000\", \"#ABCDEF\", \"#123456\", \"#ffffff\"]") << "settings"
            << "mapStyle" << QVariant(ownStyle);
        QTest::newRow("unparsable value") << QByteArray("sound=[1, 2") << "settings" << "sound" << QVariant(50);
        QTest::newRow("list for the scores") << QByteArray("[player]\nscoreDict=[1, 2]") << "player" << "scoreDict"
                                             << QVariant(QVariantMap());
        QTest::newRow("scores with bad entries")
            << QByteArray("[player]\n"
               "scoreDict={\"us\": {\"stateNameeasy\": 84, \"flagStatehard\": \"x\", \"sixStateeasy\": 101, \"guessFoureasy\": -1, \"blastStatehard\": 72.0}, \"eu\": 5}")
            << "player" << "scoreDict"
            << QVariant(QVariantMap{{"us", QVariantMap{{"stateNameeasy", 84.0}, {"blastStatehard", 72.0}}}});
        QTest::newRow("real counter") << QByteArray("[stateName]\nST_open=1e3") << "stateName" << "ST_open" << QVariant(1000);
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
        Global g;
        QCOMPARE(g.load_settings(), int(Global::LOAD_SUCCESS));
        const QVariant got = g.get_setting(section, key);
        QCOMPARE(got, expected);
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
            QVariantMap m = dict->toMap();
            m["us"] = QVariantMap{{"capitalStatehard", 84}};
            *dict = m;
            QCOMPARE(usScores(g).value("capitalStatehard").toInt(), 84);
            g.set_setting("player", "scoreDict", QVariantMap{{"us", QVariantMap{{"stateNameeasy", 90}}}});
            QCOMPARE(usScores(g).value("stateNameeasy").metaType().id(), QMetaType::Double);
            g.set_setting("player", "scoreDict", QString("not a map"));  // ignored
            g.save_settings();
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
            QCOMPARE(g.load_settings(), int(Global::LOAD_SUCCESS));
            QCOMPARE(g.get_setting("settings", "sound").toInt(), i);
        }
        QCOMPARE(fs::settingscrypto::derivationCount(), before);
    }

    void anInterruptedSaveKeepsThePreviousFile()
    {
        Global g;
        g.set_setting("settings", "lang", QString("fr"));
        g.save_settings();

        bool reached = false;
        fs::SettingsFile::setCommitHookForTest([&](QSaveFile&) {
            reached = true;
            return false;  // the process dies before the new file replaces the old one
        });
        g.set_setting("settings", "lang", QString("de"));
        g.save_settings();
        fs::SettingsFile::setCommitHookForTest({});
        QVERIFY(reached);
        QCOMPARE(g.get_setting("settings", "lang").toString(), QString("de"));  // the run goes on

        Global next;
        QCOMPARE(next.load_settings(), int(Global::LOAD_SUCCESS));
        QCOMPARE(next.get_setting("settings", "lang").toString(), QString("fr"));
        QCOMPARE(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files), QStringList{"config.cfg"});
    }

    void resetKeepsSettingsAndClearsResultsEachTime()
    {
        const QVariantList style{"#000000", "#111111", "#222222", "#333333", "#444444"};
        Global g;
        g.set_setting("settings", "lang", QString("fr"));
        g.set_setting("settings", "sound", 30);
        g.set_setting("settings", "mapStyle", style);
        for (int round = 0; round < 2; ++round) {
            QVariant* dict = g.liveSetting("player", "scoreDict");
            QVariantMap m = dict->toMap();
            m["us"] = QVariantMap{{"stateNameeasy", 84.0 + round}};
            *dict = m;
            g.set_setting("stateName", "ST_open", 5);
            g.save_settings();

            g.reset_settings();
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
        QVERIFY(fs::defaultSettings().entry("player", "scoreDict")->value.toMap().isEmpty());
    }

    // Views reach the one Global that start-up made, with JS values turned into the table's types.
    void viewsShareTheLiveGlobal()
    {
        Global g;
        g.set_setting("settings", "sound", 70);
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
                  "    Global.sceneAdLoad = 'statesByName'\n"
                  "  }\n}",
                  QUrl());
        std::unique_ptr<QObject> o(c.create());
        QVERIFY2(o, qPrintable(c.errorString()));
        QCOMPARE(o->property("sound").toInt(), 70);
        QCOMPARE(o->property("region").toString(), QString("us"));
        QCOMPARE(g.levelDiff, 25);
        QCOMPARE(g.sceneAdLoad, QString("statesByName"));
        const QVariant p = usScores(g).value("stateNameeasy");
        QCOMPARE(p.metaType().id(), QMetaType::Double);
        QCOMPARE(p.toDouble(), 84.0);
        QCOMPARE(g.get_setting("settings", "mapStyle").toList().value(1).toString(), QString("#111111"));
    }

    void localWikiFollowsLangOrTheDevice_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty: device, language and region") << "" << "de_DE" << "de_DE";
        QTest::newRow("chosen language") << "fr" << "de_DE" << "fr";
        QTest::newRow("one character: device") << "x" << "pt_BR" << "pt_BR";
    }

    void localWikiFollowsLangOrTheDevice()
    {
        QFETCH(QString, lang);
        QFETCH(QString, device);
        QFETCH(QString, expected);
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
        QCOMPARE(fs::AudioBus::instance()->masterVolumeDb(), startDb);
        QCOMPARE(fs::AudioBus::sliderToDb(sound), sliderDb);
    }
};

QTEST_GUILESS_MAIN(TstSettings)
#include "tst_settings.moc"
