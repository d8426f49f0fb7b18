/*
 * Tests how .qm files are chosen for a locale code, how a locale switch reaches texts already
 * bound in QML, and how damaged files are kept out. The tests share the one object behind
 * Translation::instance(), so those with their own files set the directory before they call
 * setLocale, and cleanup() clears the overrides between rows. The damage rows are made from a
 * sound file: qmBlocks() finds the places, put32() overwrites them, and the result is loaded from
 * a temporary directory. The typography test works on the .ts sources in the source tree instead.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <QDirIterator>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtEndian>

#include "core/Device.h"
#include "core/QmCheck.h"
#include "core/Global.h"
#include "core/Translation.h"

using fs::Translation;

namespace {
QByteArray readAll(const QString& path)
{
    // A file that can't be opened gives an empty array, the same as an empty file. Callers notice
    // it through their own checks on the contents.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Where each outer block of a .qm file starts (its contents) and how long it is.
QHash<quint8, QPair<qsizetype, quint32>> qmBlocks(const QByteArray& qm)
{
    QHash<quint8, QPair<qsizetype, quint32>> out;
    // Blocks follow a 16-byte header, each as one tag byte, a big-endian 32-bit length and the
    // contents. The condition only makes sure that tag and length can be read; the length is taken
    // as given, so pass a sound file. A block at 16 with length 32 has its contents at 21, and the
    // next block starts at 53.
    for (qsizetype p = 16; p + 5 <= qm.size();) {
        const quint8 tag = quint8(qm[p]);
        const quint32 len = qFromBigEndian<quint32>(qm.constData() + p + 1);
        if (!tag || !len)
            break;
        // A tag that occurs twice keeps its last block.
        out.insert(tag, {p + 5, len});
        p += 5 + len;
    }
    return out;
}

void put32(QByteArray& b, qsizetype at, quint32 v)
{
    // data() detaches the array first, so writing into a copy leaves the array it was copied from
    // unchanged. The four bytes from at must already exist, because nothing is grown here.
    qToBigEndian(v, b.data() + at);
}

// The translated texts of a translation source file.
QStringList translationsIn(const QString& path)
{
    // Text inside child elements is joined into the text of its translation element. A parse error
    // drops what was collected so far, so a broken file gives an empty list and fails the caller's
    // check for texts.
    QStringList out;
    QXmlStreamReader xml(readAll(path));
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("translation"))
            out << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    return xml.hasError() ? QStringList() : out;
}
}  // namespace

class TstTranslation : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after every data row, also after a failed one, so a directory or device
    // locale set in one row can't leak into the next.
    void cleanup()
    {
        Translation::setDirectoryForTest({});
        fs::Device::setLocaleForTest({});
    }

    void filesForALocale_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("language") << "de" << QStringList{"names_de.qm", "ui_menu_de.qm"};
        QTest::newRow("language and region without own files") << "de_DE" << QStringList{"names_de.qm", "ui_menu_de.qm"};
        // The choice is made for each set of files by itself: names has a pt_BR file and uses it,
        // while ui_menu has only pt and falls back to that.
        QTest::newRow("region files first") << "pt_BR" << QStringList{"names_pt_BR.qm", "ui_menu_pt.qm"};
        QTest::newRow("none for the language: English") << "el" << QStringList{"names_en.qm", "ui_menu_en.qm"};
        QTest::newRow("no code: English") << "" << QStringList{"names_en.qm", "ui_menu_en.qm"};
        QTest::newRow("one letter is not a suffix of another code") << "e" << QStringList{"names_en.qm", "ui_menu_en.qm"};
        QTest::newRow("a set the language lacks: English") << "fr" << QStringList{"ui_menu_fr.qm", "names_en.qm"};
    }

    void filesForALocale()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, expected);
        // The last two entries are traps for "de": ui_menu_ude.qm ends in the same letters without
        // an underscore before them, and _de.qm has no set name in front of the code.
        const QStringList available{"names_de.qm", "names_en.qm", "names_pt.qm", "names_pt_BR.qm",
                                    "ui_menu_de.qm", "ui_menu_en.qm", "ui_menu_fr.qm", "ui_menu_pt.qm",
                                    "ui_menu_ude.qm", "_de.qm"};
        QCOMPARE(Translation::filesFor(code, available), expected);
    }

    // Every shown text changes at once, from every file of the language, and back again.
    void switchingRetranslatesShownTexts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("mode");
        // The two columns come from different files: state is looked up in the context "states",
        // mode in the context "ui". A row passes only if both files were loaded.
        QTest::newRow("de_DE") << "de_DE" << "Georgien" << "Ausschluss";
        QTest::newRow("pt_BR") << "pt_BR" << "Geórgia (Brasil)" << "exclusão";
        QTest::newRow("pt") << "pt" << "Geórgia" << "exclusão";
        QTest::newRow("no translation: the key") << "el" << "Georgia" << "exclusion";
    }

    void switchingRetranslatesShownTexts()
    {
        QFETCH(QString, code);
        QFETCH(QString, state);
        QFETCH(QString, mode);
        Translation::setDirectoryForTest(QStringLiteral(FS_SOURCE_DIR "/tests/core/i18n"));
        QQmlEngine engine;
        // The engine is registered and the object created before the first setLocale, so the new
        // texts can only appear if the switch makes existing bindings evaluate again.
        Translation::instance()->addEngine(&engine);
        QQmlComponent c(&engine);
        c.setData("import QtQml\nQtObject { property string state: qsTranslate('states', 'Georgia');"
                  " property string mode: qsTranslate('ui', 'exclusion') }",
                  QUrl());
        std::unique_ptr<QObject> o(c.create());
        QVERIFY2(o, qPrintable(c.errorString()));

        Translation::instance()->setLocale(code);
        QCOMPARE(o->property("state").toString(), state);
        QCOMPARE(o->property("mode").toString(), mode);

        // A second and third switch on the same object show that the bindings stay live and that
        // the texts of the earlier language are gone. With "el" the source text itself comes back.
        Translation::instance()->setLocale("de");
        QCOMPARE(o->property("mode").toString(), QString("Ausschluss"));
        Translation::instance()->setLocale("el");
        QCOMPARE(o->property("state").toString(), QString("Georgia"));
    }

    // Every translation file the game ships, and Qt's own it loads beside them, passes the
    // check that keeps damaged files away from Qt's translator.
    void shippedFilesAreSound()
    {
        int checked = 0;
        for (const QString& dir : {QStringLiteral(":/i18n"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
            for (QDirIterator it(dir, {"*.qm"}, QDir::Files); it.hasNext();) {
                const QString path = it.next();
                // Qt's directory also holds files of other Qt modules, so only the qtbase_ ones
                // count there. In the resource directory each .qm file is checked.
                if (dir.startsWith(':') || QFileInfo(path).fileName().startsWith("qtbase_")) {
                    QVERIFY2(fs::isSoundQm(readAll(path)), qPrintable(path));
                    ++checked;
                }
            }
        }
        // A missing or empty directory would run no check at all and still pass; the count
        // prevents that.
        QVERIFY(checked > 21);
    }

    // French sets a no-break space before ! ? : ; (after an ordinary one the sign may start a
    // line of its own); French and Italian write one apostrophe, the typographic one.
    void frenchAndItalianTypography_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("fr") << "fr";
        QTest::newRow("it") << "it";
    }
    void frenchAndItalianTypography()
    {
        QFETCH(QString, lang);
        // The sign after an ordinary space, or glued to the word it ends ("record!"); a colon
        // inside "12:30" is no sign.
        const QRegularExpression unspaced(QStringLiteral("( [!?:;])|(\\w[!?:;](\\s|$))"),
                                          QRegularExpression::UseUnicodePropertiesOption);
        // In "record!" the second alternative matches, as a letter, the sign and the end follow
        // each other. In "12:30" a digit follows the colon, so nothing matches. A no-break space
        // is neither the plain space of the first alternative nor a word character, so correct
        // text passes. The Unicode option makes \w cover accented letters too, as in "é!".
        const QDir dir(QStringLiteral(FS_SOURCE_DIR "/assets/i18n"));
        const QStringList files = dir.entryList({"*_" + lang + ".ts"}, QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QString& file : files) {
            const QStringList texts = translationsIn(dir.filePath(file));
            QVERIFY2(!texts.isEmpty(), qPrintable(file));
            for (const QString& text : texts) {
                QVERIFY2(!text.contains(QLatin1Char('\'')), qPrintable(file + ": " + text));
                if (lang == QLatin1String("fr"))
                    QVERIFY2(!unspaced.match(text).hasMatch(), qPrintable(file + ": " + text));
            }
        }
    }

    // Damage that made Qt's translator read outside the file on a lookup: the file is left
    // out with a log line, the other files of the language still load.
    void damagedFilesAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("names");
        const QByteArray good = readAll(FS_SOURCE_DIR "/tests/core/i18n/names_de.qm");
        const auto blocks = qmBlocks(good);
        // A tag that is not in the file gives a start and length of zero. Hashes and messages are
        // required by the next line; contexts may be absent, and its row is then skipped.
        const auto hashes = blocks.value(0x42), messages = blocks.value(0x69), contexts = blocks.value(0x2f);
        QVERIFY(hashes.second && messages.second);

        QByteArray b = good;
        // An entry of the hash block keeps the offset of its message in its second four bytes,
        // counted from the start of the message block. Any offset beyond the block length points
        // outside.
        put32(b, hashes.first + 4, messages.second + 1000);  // first entry's message far away
        QTest::newRow("message offset outside") << b;
        b = good;
        // The first message's first field claims more bytes than the block holds.
        put32(b, messages.first + qFromBigEndian<quint32>(good.constData() + hashes.first + 4) + 1, 0x7ffffff0);
        QTest::newRow("field longer than the block") << b;
        b = good;
        // The position is block start plus message offset plus one, which steps over the field's
        // tag byte to its length. The value reads as -2147483648 when signed, so a bare "too
        // large" test on an int would let it through.
        put32(b, messages.first + qFromBigEndian<quint32>(good.constData() + hashes.first + 4) + 1, 0x80000000);
        QTest::newRow("translation length negative as an int") << b;
        if (contexts.second) {
            b = good;
            b[contexts.first] = 0;
            b[contexts.first + 1] = 0;
            QTest::newRow("no context buckets") << b;
        }
        b = good;
        // The explicit size of 9 is needed because the literal contains zero bytes, and without it
        // the array would end at the first. The block is one tag byte, the length 4 and four
        // content bytes, put directly behind the header.
        b.insert(16, QByteArray("\x96\x00\x00\x00\x04\x00\x00\x00\x00", 9));
        QTest::newRow("names another file to load") << b;
        QTest::newRow("cut in the middle") << good.left(good.size() / 2);
    }

    void damagedFilesAreLeftOut()
    {
        QFETCH(QByteArray, names);
        // The check is tried directly first, so a failure here is told apart from one in the
        // loading below.
        QVERIFY(!fs::isSoundQm(names));
        QTemporaryDir dir;
        for (const char* f : {"ui_menu_de.qm"})
            QVERIFY(QFile::copy(QStringLiteral(FS_SOURCE_DIR "/tests/core/i18n/") + f, dir.filePath(f)));
        QFile out(dir.filePath("names_de.qm"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(names);
        // Closing flushes the bytes to disk before the translation code opens the same file.
        out.close();
        Translation::setDirectoryForTest(dir.path());
        // This must stand before setLocale, which causes the warning. The test also fails if the
        // expected message never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("translation file damaged, not used: .*names_de.qm"));
        Translation::instance()->setLocale("de");
        QCOMPARE(Translation::instance()->loadedFiles(), QStringList{"ui_menu_de.qm"});
        // The state name falls back to its key because its file was refused, while the text from
        // the intact file is still translated.
        QCOMPARE(QCoreApplication::translate("states", "Georgia"), QString("Georgia"));
        QCOMPARE(QCoreApplication::translate("ui", "exclusion"), QString("Ausschluss"));
        // Leaves German while the temporary directory still exists, and lets the next row start
        // from another locale.
        Translation::instance()->setLocale("el");
    }

    // The game's own place names follow the device language through Global.
    void gameFilesLoadForTheDeviceLocale()
    {
        // The device locale is set before Global is created and applies as long as no language is
        // chosen. The stored "lang" setting then wins over it at the next applyLanguage().
        fs::Device::setLocaleForTest("de_DE");
        fs::Global g;
        g.applyLanguage();
        QCOMPARE(Translation::instance()->locale(), QString("de_DE"));
        QVERIFY2(Translation::instance()->loadedFiles().contains("names_de.qm"),
                 qPrintable(Translation::instance()->loadedFiles().join(',')));
        g.set_setting("settings", "lang", QString("fr"));
        g.applyLanguage();
        QVERIFY(Translation::instance()->loadedFiles().contains("names_fr.qm"));
        QVERIFY(!Translation::instance()->loadedFiles().contains("names_de.qm"));
    }
};

// A core application is enough, since the QML used here has no visual items.
QTEST_GUILESS_MAIN(TstTranslation)
#include "tst_translation.moc"
