#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTranslator>

#include "data/CityTable.h"
#include "data/StateTable.h"

namespace {

const char* const kLanguages[] = {"en", "de", "fr", "it", "es", "ko", "pl", "uk", "pt", "zh", "ja",
                                  "tr", "nn", "sv", "hu", "nl", "da", "fi", "ru", "cs", "id"};
// Languages whose place names are written in their own script: an ASCII letter there is an
// English name that slipped through.
const QStringList kOwnScript = {"ko", "uk", "zh", "ja", "ru"};

// Installs one language's place names for the lifetime of the object, as the game does.
struct NamesInstalled
{
    explicit NamesInstalled(const QString& code)
    {
        loaded = translator.load(QStringLiteral(":/i18n/names_%1.qm").arg(code));
        if (loaded)
            QCoreApplication::installTranslator(&translator);
    }
    ~NamesInstalled() { QCoreApplication::removeTranslator(&translator); }
    QTranslator translator;
    bool loaded = false;
};

QString lookup(const char* context, const QString& key)
{
    return QCoreApplication::translate(context, key.toUtf8().constData());
}

} // namespace

class TstNamesI18n : public QObject
{
    Q_OBJECT
private slots:
    void everyTableNameIsTranslated_data()
    {
        QTest::addColumn<QString>("code");
        for (const char* code : kLanguages)
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    // Every key the built-in tables can show (state names, capitals, city names) has a text,
    // and nothing of the translator falls back to the other context.
    void everyTableNameIsTranslated()
    {
        QFETCH(QString, code);
        NamesInstalled names(code);
        QVERIFY2(names.loaded, qPrintable(code));

        const QRegularExpression ascii(QStringLiteral("[A-Za-z]"));
        const bool ownScript = kOwnScript.contains(code);
        auto check = [&](const char* context, const QString& key) {
            const QString text = names.translator.translate(context, key.toUtf8().constData());
            QVERIFY2(!text.isEmpty(), qPrintable(code + " " + context + " " + key));
            QVERIFY2(!text.contains(QChar(0x00b2)), qPrintable(code + " " + text));
            if (ownScript)
                QVERIFY2(!text.contains(ascii), qPrintable(code + " " + key + " -> " + text));
            if (code == QLatin1String("en"))
                QCOMPARE(text, key);
        };

        const fs::UsStateClass states;
        for (const fs::StateRecord& s : states.txtJson()) {
            check("states", s.name);
            check("cities", s.cap);
        }
        const fs::UsCityClass cities;
        for (const fs::CityRecord& c : cities.usCityJson())
            check("cities", c.name);
    }

    void tellingNames_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        auto row = [](const char* code, const char* context, const char* key, const char* text) {
            QTest::addRow("%s %s %s", code, context, key)
                << QString::fromUtf8(code) << QString::fromUtf8(context)
                << QString::fromUtf8(key) << QString::fromUtf8(text);
        };
        row("de", "states", "California", "Kalifornien");
        row("fr", "states", "North Carolina", "Caroline du Nord");
        row("ru", "states", "California", "Калифорния");
        row("ja", "states", "California", "カリフォルニア州");
        // The same key names a state and a city; each context keeps its own text.
        row("es", "cities", "New York", "Nueva York");
        row("ja", "states", "Washington", "ワシントン州");
        row("ja", "cities", "Washington", "ワシントン");
        row("zh", "cities", "Washington", "华盛顿");
        row("fr", "states", "Washington", "État de Washington");
        row("fr", "cities", "Washington", "Washington");
        // CLDR's mark for a second place of the same name is not shown.
        row("pl", "states", "Washington", "Waszyngton");
        row("ru", "states", "Washington", "Вашингтон");
        // Nynorsk takes Norwegian names.
        row("nn", "states", "North Carolina", "Nord-Carolina");
        // Korean joins 주 to the name, as today's spelling does and CLDR does not.
        row("ko", "states", "California", "캘리포니아주");
        row("ko", "states", "North Carolina", "노스캐롤라이나주");
        // The table's corrections of CLDR: one Turkish spelling of Virginia, the state of
        // Washington under its own name, European Portuguese Havai.
        row("tr", "states", "West Virginia", "Batı Virjinya");
        row("tr", "states", "Washington", "Washington");
        row("pt", "states", "Hawaii", "Havai");
        // Simplified Chinese throughout, also where CLDR mixes in traditional forms.
        row("zh", "states", "Georgia", "佐治亚州");
        row("zh", "states", "Massachusetts", "马萨诸塞州");
        // City names: CLDR where it has them, exonyms and transliterations otherwise.
        row("es", "cities", "Los Angeles", "Los Ángeles");
        row("fr", "cities", "New Orleans", "La Nouvelle-Orléans");
        row("es", "cities", "St. Louis", "San Luis");
        row("pl", "cities", "Philadelphia", "Filadelfia");
        row("pt", "cities", "New York", "Nova Iorque");
        row("uk", "cities", "Chicago", "Чикаго");
        row("ru", "cities", "Salt Lake City", "Солт-Лейк-Сити");
        row("ko", "cities", "San Francisco", "샌프란시스코");
        row("zh", "cities", "Philadelphia", "费城");
        // The capital that has no city record still has its name.
        row("ja", "cities", "Springfield", "スプリングフィールド");
        row("en", "cities", "St. Paul", "St. Paul");
        row("de", "cities", "St. Paul", "Saint Paul");
    }

    // Looked up the way the game does it: through the application's installed translators.
    void tellingNames()
    {
        QFETCH(QString, code);
        QFETCH(QString, context);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        NamesInstalled names(code);
        QVERIFY(names.loaded);
        QCOMPARE(lookup(context.toUtf8().constData(), key), expected);
    }

    // The committed translation sources are what the generator makes of its table and CLDR.
    void sourcesMatchTheGenerator()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty() || !QFileInfo::exists(QStringLiteral("/usr/share/unicode/cldr/common")))
            QSKIP("python3 or the CLDR data (unicode-cldr-core) is not installed");
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(python, {QStringLiteral(FS_SOURCE_DIR "/tools/i18n/make_names.py"),
                         QStringLiteral("--check")});
        QVERIFY(p.waitForFinished(60000));
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                 p.readAll().constData());
    }
};

QTEST_GUILESS_MAIN(TstNamesI18n)
#include "tst_names_i18n.moc"
