/*
 * Checks that typed text picks an entry by the start of its shown name and gives back that entry's
 * key. One test runs over a table of languages and texts, with a fresh TypeAhead for each row; the
 * other keeps one object through typing, deleting and a change of language.
 */
#include <QTest>

#include "quiz/TypeAhead.h"

using fs::TypeAhead;

class TstTypeAhead : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs this with match() by the _data suffix and runs match() once per row.
    void match_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("match");
        // Entries are given out of order on purpose: the language's order decides.
        QTest::newRow("first of a shared start") << "en" << "new" << "New Hampshire";
        QTest::newRow("case and spaces") << "en" << "NEW  Y" << "New York";
        QTest::newRow("whole name") << "en" << "ohio" << "Ohio";
        QTest::newRow("nothing typed") << "en" << "" << "";
        QTest::newRow("no such start") << "en" << "xyz" << "";
        // "kal" begins "Kalifornien", while the expected result is its key, "California".
        QTest::newRow("shown name, not the key") << "de" << "kal" << "California";
        QTest::newRow("accents ignored") << "fr" << "geo" << "Georgia";
        QTest::newRow("accents typed") << "fr" << "Géor" << "Georgia";
    }
    void match()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, match);
        const QHash<QString, QVector<TypeAhead::Entry>> tables{
            {"en", {{"New York", "New York"}, {"Ohio", "Ohio"}, {"New Jersey", "New Jersey"},
                    {"New Hampshire", "New Hampshire"}, {"Nevada", "Nevada"}}},
            {"de", {{"Colorado", "Colorado"}, {"California", "Kalifornien"}, {"Kansas", "Kansas"}}},
            {"fr", {{"Georgia", "Géorgie"}, {"Florida", "Floride"}}},
        };
        TypeAhead t;
        t.setEntries(tables[locale], QLocale(locale));
        t.setTyped(typed);
        QCOMPARE(t.match(), match);
    }

    // Editing the typed text moves the match with it, and new entries (a language switch)
    // re-match what is typed.
    void editing()
    {
        TypeAhead t;
        t.setEntries({{"Ohio", "Ohio"}, {"Oregon", "Oregon"}}, QLocale("en"));
        // No name begins with "ohx"; taking off the x leaves "oh", which begins "Ohio".
        t.type("ohx");
        QVERIFY(t.match().isEmpty());
        t.backspace();
        QCOMPARE(t.match(), QString("Ohio"));
        QCOMPARE(t.matchShown(), QString("Ohio"));
        // The typed "oh" stays across the switch and begins neither Russian name, so the match
        // goes empty.
        t.setEntries({{"Ohio", "Огайо"}, {"Oregon", "Орегон"}}, QLocale("ru"));
        QVERIFY(t.match().isEmpty());
        t.clear();
        t.type("оре");
        QCOMPARE(t.match(), QString("Oregon"));
    }
};

QTEST_APPLESS_MAIN(TstTypeAhead)
#include "tst_typeahead.moc"
