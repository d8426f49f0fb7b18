#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include "core/Device.h"
#include "core/Global.h"
#include "core/Translation.h"

using fs::Translation;

class TstTranslation : public QObject
{
    Q_OBJECT
private slots:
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

        Translation::instance()->setLocale("de");
        QCOMPARE(o->property("mode").toString(), QString("Ausschluss"));
        Translation::instance()->setLocale("el");
        QCOMPARE(o->property("state").toString(), QString("Georgia"));
    }

    // The game's own place names follow the device language through Global.
    void gameFilesLoadForTheDeviceLocale()
    {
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

QTEST_GUILESS_MAIN(TstTranslation)
#include "tst_translation.moc"
