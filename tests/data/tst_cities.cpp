/*
 * Checks the built-in city table: its fixed order, single records, value ranges, and agreement
 * with the state table. The tests create their own tables and only read them, so they don't depend
 * on each other. Cities are joined to states through the state name in st, and capitals are
 * compared with the capital that the state record names. Expected values are written out, so a
 * change to the table has to be repeated here.
 */
#include <algorithm>

#include <QHash>
#include <QSet>
#include <QTest>

#include "data/CityTable.h"
#include "data/StateTable.h"

class TstCities : public QObject
{
    Q_OBJECT
private slots:
    void orderAndNames()
    {
        const fs::UsCityClass t;
        const auto& c = t.usCityJson();
        QCOMPARE(t.size(), 108);
        QCOMPARE(c.first().name, QString("Tucson"));
        QCOMPARE(c.last().name, QString("Honolulu"));
        // Collects the names in table order. The index checks below rely on that order and must
        // stay before the sort, which rearranges this same list.
        QStringList names;
        for (const auto& r : c)
            names << r.name;
        // A set drops duplicates, so an equal count proves that each name occurs once, which
        // lookups by name depend on.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 108);
        // A few places in the middle of the walk order.
        QCOMPARE(names.indexOf("Rockford"), 27);
        QCOMPARE(names.indexOf("New York"), 58);
        QCOMPARE(names.indexOf("Olympia"), 59);
        QCOMPARE(names.indexOf("Montpelier"), 105);
        QCOMPARE(names.indexOf("Juneau"), 106);

        // Sorted by character code, as the city list shows them.
        std::sort(names.begin(), names.end());
        QCOMPARE(names.first(), QString("Albany"));
        QCOMPARE(names.last(), QString("Worcester"));
        // A missing name has index -1, so the result is false if either city is absent, not only
        // if the order is wrong.
        const auto before = [&](const char* a, const char* b) {
            return names.indexOf(a) >= 0 && names.indexOf(a) < names.indexOf(b);
        };
        QVERIFY(before("Salt Lake City", "San Antonio"));
        // The fourth character decides: a space sorts before the "t" of "Santa".
        QVERIFY(before("San Francisco", "Santa Fe"));
        QVERIFY(before("St. Louis", "St. Paul"));
        // An unknown name gives a null pointer. The next line dereferences the result directly and
        // so needs a name that is in the table.
        QVERIFY(!t.find("Springfield"));
        QCOMPARE(t.find("Baton Rouge")->name, QString("Baton Rouge"));
    }

    void tellingRows_data()
    {
        QTest::addColumn<QString>("st");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<qint64>("pl");
        QTest::addColumn<int>("cap");
        // The casts matter because each value must have exactly the type of its column; a plain
        // int is not accepted for a qint64 column.
        QTest::newRow("Tucson") << "Arizona" << 1817.67639160156 << 2027.06298828125 << qint64(486699) << 0;
        QTest::newRow("Chicago") << "Illinois" << 2373.0048828125 << 1748.59643554688 << qint64(2896016) << 0;
        QTest::newRow("Washington") << "D.C." << 2627.88916015625 << 1835.62683105469 << qint64(572059) << 0;
        QTest::newRow("New York") << "New York" << 2701.85620117187 << 1782.65979003906 << qint64(8008278) << 0;
        QTest::newRow("Montpelier") << "Vermont" << 2734.03051757812 << 1674.65734863281 << qint64(8035) << 1;
        QTest::newRow("Honolulu") << "Hawaii" << 697.32568359375 << 2321.12475585937 << qint64(371657) << 1;
    }
    void tellingRows()
    {
        QFETCH(QString, st);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(qint64, pl);
        QFETCH(int, cap);
        const fs::UsCityClass t;
        // The row name doubles as the lookup key, so rows must be named exactly like their city.
        const fs::CityRecord* r = t.find(QTest::currentDataTag());
        QVERIFY(r);
        QCOMPARE(r->st, st);
        // QCOMPARE compares doubles with a small relative tolerance, so the last digits written in
        // the rows need not match bit for bit.
        QCOMPARE(r->posx, x);
        QCOMPARE(r->posy, y);
        QCOMPARE(r->pl, pl);
        QCOMPARE(r->cap, cap);
    }

    void rangesAndPopulations()
    {
        const fs::UsCityClass t;
        // The start values lie outside the possible range on the wrong side, so the first city
        // replaces them.
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        qint64 minPl = LLONG_MAX, maxPl = 0, minOther = LLONG_MAX;
        QStringList millions;
        for (const auto& r : t.usCityJson()) {
            const QByteArray n = r.name.toUtf8();
            QVERIFY2(r.posx >= 1 && r.posx <= 2880 && r.posy >= 1 && r.posy <= 2390, n);
            QVERIFY2(r.cap == 0 || r.cap == 1, n);
            minX = std::min(minX, r.posx), maxX = std::max(maxX, r.posx);
            minY = std::min(minY, r.posy), maxY = std::max(maxY, r.posy);
            minPl = std::min(minPl, r.pl), maxPl = std::max(maxPl, r.pl);
            // Capitals are left out because they may be small: Montpelier has 8035, while the
            // smallest other city, Rockford, has 150115.
            if (!r.cap)
                minOther = std::min(minOther, r.pl);
            if (r.pl >= 1000000)
                millions << r.name;
        }
        QCOMPARE(minX, 697.32568359375);
        QCOMPARE(maxX, 2801.95336914062);
        QCOMPARE(minY, 1097.45495605469);
        QCOMPARE(maxY, 2321.12475585937);
        QCOMPARE(t.find("Honolulu")->posx, minX);
        QCOMPARE(t.find("Augusta")->posx, maxX);
        QCOMPARE(t.find("Anchorage")->posy, minY);
        QCOMPARE(minPl, 8035);
        QCOMPARE(maxPl, 8008278);
        QCOMPARE(minOther, 150115);
        QCOMPARE(t.find("Rockford")->pl, 150115);
        // The list is in table order, not by size, which is why Phoenix stands last with fewer
        // people than New York before it.
        QCOMPARE(millions, QStringList({"San Diego", "Los Angeles", "Dallas", "San Antonio", "Houston",
                                        "Chicago", "Philadelphia", "New York", "Phoenix"}));
    }

    // Capitals: one per state but Illinois, named and placed as the state record says.
    void capitalsMatchTheirStates()
    {
        const fs::UsCityClass t;
        const fs::UsStateClass states;
        QSet<QString> withCapital;
        for (const auto& r : t.usCityJson()) {
            if (!r.cap)
                continue;
            // The two cap members differ: in a city it is a 0 or 1 flag, in a state the name of
            // the capital.
            const fs::StateRecord* s = states.find(r.st);
            QVERIFY2(s, qPrintable(r.name));
            QCOMPARE(r.name, s->cap);
            QCOMPARE(r.posx, s->capPx);
            // The vertical axis is reversed between the tables. Montpelier has posy 1674.657, so
            // Vermont's record must hold -1674.657.
            QCOMPARE(r.posy, -s->capPy);
            withCapital << r.st;
        }
        // City names are unique and each must equal its state's capital, so no state can be
        // counted twice and the set size is the number of capitals.
        QCOMPARE(withCapital.size(), 49);
        QVERIFY(!withCapital.contains("Illinois"));
    }

    void statesOfCities()
    {
        const fs::UsCityClass t;
        const fs::UsStateClass states;
        QHash<QString, int> count;
        QStringList notStates;
        for (const auto& r : t.usCityJson()) {
            if (states.find(r.st))
                ++count[r.st];
            else
                notStates << r.name + "/" + r.st;
        }
        // Washington is the only city without a state record, and it is not marked as a capital.
        // Any misspelt state name would also show up in this list.
        QCOMPARE(notStates, QStringList({"Washington/D.C."}));
        QCOMPARE(t.find("Washington")->cap, 0);
        QCOMPARE(count.value("Texas"), 9);
        QCOMPARE(count.value("California"), 6);
        QCOMPARE(count.value("Ohio"), 5);
        QCOMPARE(count.value("Florida"), 5);
        // Ohio and Florida reach the limit of five exactly; only the two states named here may go
        // above it.
        for (auto it = count.cbegin(); it != count.cend(); ++it)
            if (it.key() != "Texas" && it.key() != "California")
                QVERIFY2(it.value() <= 5, qPrintable(it.key()));
    }
};

QTEST_GUILESS_MAIN(TstCities)
#include "tst_cities.moc"
