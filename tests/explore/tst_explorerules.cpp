/*
 * Checks the calculations behind the explore lists and map decorations: number text, search, sort
 * orders, shades and bars, label and banner positions, swipes, text fits and progress classes.
 * Expected values are fixed numbers, but many inputs come from the state and city tables, so a
 * change to a rule or to the table data can fail a test. State data is read through one shared
 * table, while city tables are built where they are needed. Tests with many cases take them from a
 * data function of the same name.
 */
#include <QTest>

#include "core/Progress.h"
#include "data/CityTable.h"
#include "data/StateTable.h"
#include "explore/ExploreRules.h"

using namespace fs::explore;

namespace {
// Built at the first call and kept until the program ends, so references into it may be held by
// any test.
const fs::UsStateClass& states()
{
    static const fs::UsStateClass s;
    return s;
}
// The name must be in the table exactly as written: Q_ASSERT stops on a missing one only in builds
// with assertions on.
const fs::StateRecord& state(const char* name)
{
    const fs::StateRecord* r = states().find(QString::fromLatin1(name));
    Q_ASSERT(r);
    return *r;
}
// Keeps the order of the names given, so expected lists must be in that order too.
QStringList matching(const QStringList& names, const QString& typed)
{
    QStringList out;
    for (const QString& n : names)
        if (searchMatches(n, typed))
            out << n;
    return out;
}
}  // namespace

class TstExploreRules : public QObject
{
    Q_OBJECT
private slots:
    void digits_data()
    {
        // The streamed values must have exactly the column's type, hence the qint64 around each
        // number.
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0";
        QTest::newRow("999") << qint64(999) << "999";
        QTest::newRow("1000") << qint64(1000) << "1,000";
        QTest::newRow("4001") << qint64(4001) << "4,001";
        QTest::newRow("578803") << qint64(578803) << "578,803";
        QTest::newRow("1723337") << qint64(1723337) << "1,723,337";
        QTest::newRow("39237836") << qint64(39237836) << "39,237,836";
    }
    void digits()
    {
        QFETCH(qint64, n);
        QFETCH(QString, text);
        QCOMPARE(digitConvert(n), text);
    }

    void search_data()
    {
        QStringList stateNames;
        for (const fs::StateRecord& r : states().txtJson())
            stateNames << r.name;
        // The temporary city table lives until the end of this statement, long enough for
        // cityOrder to build its own list of names.
        const QStringList cityNames = cityOrder(fs::UsCityClass().usCityJson());
        // In the order of the state table, since the search filters and does not sort.
        const QStringList newStates{"New Hampshire", "New Jersey", "New Mexico", "New York"};
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("new") << stateNames << "new" << newStates;
        QTest::newRow("NEW") << stateNames << "NEW" << newStates;
        QTest::newRow("york: a beginning only") << stateNames << "york" << QStringList{};
        QTest::newRow("*york") << stateNames << "*york" << QStringList{"New York"};
        QTest::newRow("? one character") << stateNames << "?owa" << QStringList{"Iowa"};
        QTest::newRow("empty shows all") << stateNames << "" << stateNames;
        // Santa Fe belongs here: the typed text need only begin the name, not be a whole word of
        // it.
        QTest::newRow("san") << cityNames << "san"
                             << QStringList{"San Antonio", "San Diego", "San Francisco", "Santa Fe"};
        QTest::newRow("st") << cityNames << "st" << QStringList{"St. Louis", "St. Paul"};
        QTest::newRow("a dot is itself") << cityNames << "st." << QStringList{"St. Louis", "St. Paul"};
    }
    void search()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QCOMPARE(matching(names, typed), shown);
    }

    void wildcards_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("match");
        QTest::newRow("star empty run") << "Ohio" << "Ohio*" << true;
        QTest::newRow("star in the middle") << "North Dakota" << "n*dak*" << true;
        QTest::newRow("question needs a character") << "Ohio" << "Ohio?" << false;
        // Unlike the search, which is content with a beginning, wildcardMatch must use up the
        // whole text.
        QTest::newRow("whole text") << "Ohio" << "Oh" << false;
        // One way to match: the first star takes nothing, 'a' the first letter, the second star
        // "aa", and 'b' the last.
        QTest::newRow("backtracking") << "aaab" << "*a*b" << true;
        QTest::newRow("no match after star") << "Maine" << "*x*" << false;
        QTest::newRow("case of non-ASCII") << QString::fromUtf8("Öland") << QString::fromUtf8("ö*") << true;
        // The text has no 'b', so every attempt fails. A matcher that tried each way of sharing
        // 200 letters among 60 stars would practically never finish.
        QTest::newRow("many stars stay fast") << QString(200, u'a') << QString(60, u'*') + "b" << false;
    }
    void wildcards()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(bool, match);
        QCOMPARE(wildcardMatch(text, pattern), match);
    }

    void listOrders()
    {
        const QList<fs::StateRecord>& all = states().txtJson();
        const QStringList pop = populationOrder(all);
        const QStringList area = areaOrder(all);
        QCOMPARE(pop.size(), 50);
        QCOMPARE(area.size(), 50);
        QCOMPARE(pop.first(), "California");
        QCOMPARE(pop.last(), "Wyoming");
        QCOMPARE(digitConvert(state("California").pop), "39,237,836");
        QCOMPARE(digitConvert(state("Wyoming").pop), "578,803");
        QCOMPARE(area.first(), "Alaska");
        QCOMPARE(area.last(), "Rhode Island");
        QCOMPARE(digitConvert(state("Alaska").km), "1,723,337");
        QCOMPARE(digitConvert(state("Rhode Island").km), "4,001");
        // The size checks above leave the function on failure, so indexes up to 49 exist here.
        // Neighbours may be equal; only a rise is an error.
        for (int i = 1; i < 50; ++i) {
            QVERIFY(state(pop[i - 1].toLatin1()).pop >= state(pop[i].toLatin1()).pop);
            QVERIFY(state(area[i - 1].toLatin1()).km >= state(area[i].toLatin1()).km);
        }
        const fs::UsCityClass cities;
        const QStringList c = cityOrder(cities.usCityJson());
        QCOMPARE(c.first(), "Albany");
        QCOMPARE(c.last(), "Worcester");
        // The looked-up cities must exist, as the result of find is dereferenced unchecked.
        // Washington lies in none of the fifty states, yet its row still needs a code.
        QCOMPARE(cityRowCode(*cities.find("Baton Rouge"), all), "LA");
        QCOMPARE(cityRowCode(*cities.find("Washington"), all), "D.C.");
    }

    void shadesAndBars()
    {
        // Shades are not held within 0 to 1: the extremes fall outside on both sides.
        QVERIFY(populationShade(state("Wyoming").pop) < 0);
        QVERIFY(populationShade(state("California").pop) > 1);
        // Scaling before rounding compares a fixed number of decimals, here 0.753, without
        // depending on the last bits of a double.
        QCOMPARE(qRound(populationShade(state("Texas").pop) * 1000), 753);
        QVERIFY(territoryShade(state("Rhode Island").km) < 0);
        QVERIFY(territoryShade(state("Delaware").km) < 0);
        QCOMPARE(qRound(territoryShade(state("Alaska").km) * 100), 144);
        QCOMPARE(qRound(territoryShade(state("Texas").km) * 1000), 576);

        // The raw bar may pass full length, 1.418 for Alaska; barFill is what cuts it to 1.
        QCOMPARE(qRound(territoryBar(state("Alaska").km) * 1000), 1418);
        QCOMPARE(barFill(territoryBar(state("Alaska").km)), 1.0);
        QCOMPARE(barFill(populationBar(state("California").pop)), 1.0);
        QCOMPARE(qRound(barFill(territoryBar(state("Rhode Island").km)) * 1000), 45);
        QCOMPARE(qRound(barFill(populationBar(state("Wyoming").pop)) * 10000), 995);
    }

    void nameLabels()
    {
        QCOMPARE(qRound(nameLabelScale(2.52) * 1000), 307);
        QCOMPARE(qRound(nameLabelScale(211.3) * 1000), 1248);
        QCOMPARE(qRound(nameLabelScale(0) * 1000), 295);  // not clamped
        // Below "per" 5 the label runs right of the centre; otherwise it is centred on it.
        const QPointF c(1000, 2000);
        QCOMPARE(nameLabelPosition(c, 100, 4.99), c);
        // The label, 100 wide before scaling, moves left by half its scaled width; y stays. At a
        // scale of 0.5 that would be 25.
        QCOMPARE(nameLabelPosition(c, 100, 5), QPointF(1000 - 100 * nameLabelScale(5) / 2, 2000));
        int small = 0;
        for (const fs::StateRecord& r : states().txtJson())
            small += r.per < kNameFromCentrePer;
        QCOMPARE(small, 3);  // Rhode Island, Hawaii, Delaware
    }

    void markerWave()
    {
        QCOMPARE(markerDelay(state("Hawaii").ctrx), 0.0);
        QCOMPARE(markerDelay(state("Alaska").ctrx), 0.0);
        // The delay grows evenly from 0 at x 1500 to 0.3 at 2584, which is 1084 further east. A
        // centre at 1590 would get 90 / 1084 * 0.3, about 0.025.
        QCOMPARE(qRound(markerDelay(state("Oregon").ctrx) * 1000), qRound((state("Oregon").ctrx - 1500) / 1084 * 300));
        QVERIFY(markerDelay(state("Oregon").ctrx) > 0.02 && markerDelay(state("Oregon").ctrx) < 0.03);
        QStringList last;
        for (const fs::StateRecord& r : states().txtJson())
            if (markerDelay(r.ctrx) > 0.2999)  // Virginia's centre lies 0.06 west of 2584
                last << r.name;
        // Both lists are sorted because only membership matters, not the table's order.
        last.sort();
        QStringList east{"Virginia", "Pennsylvania", "Maryland", "New York", "Delaware", "New Jersey", "Vermont",
                         "Connecticut", "Massachusetts", "Rhode Island", "New Hampshire", "Maine"};
        east.sort();
        QCOMPARE(last, east);
    }

    void cityScales_data()
    {
        QTest::addColumn<qint64>("people");
        QTest::addColumn<double>("scale");
        QTest::newRow("small town") << qint64(40000) << 0.4;
        QTest::newRow("100,000") << qint64(100000) << 0.4;
        // 550,000 is midway between 100,000 and 1,000,000, so the scale is midway between 0.4 and
        // 0.8. Outside that range it stays flat.
        QTest::newRow("halfway") << qint64(550000) << 0.6;
        QTest::newRow("1,000,000") << qint64(1000000) << 0.8;
        // The count is read in the same statement that creates the table, before the temporary is
        // destroyed.
        QTest::newRow("New York") << fs::UsCityClass().find("New York")->pl << 0.8;
    }
    void cityScales()
    {
        QFETCH(qint64, people);
        QFETCH(double, scale);
        QCOMPARE(cityScale(people), scale);
    }

    void bannerFollow_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("unit");
        QTest::addColumn<double>("shown");
        QTest::newRow("100") << 100.0 << 1.0 << 100.0;
        QTest::newRow("-250 stays") << -250.0 << 1.0 << -250.0;
        // The limit of -250 itself still stays; one step beyond, the full 1700 is added, giving
        // 1449.
        QTest::newRow("-251 wraps") << -251.0 << 1.0 << -251.0 + 1700;
        // A banner grown twice its size wraps twice as far out.
        QTest::newRow("grown: -500 stays") << -500.0 << 2.0 << -500.0;
        // Only the limit grows with the unit. The distance added is still 1700, giving 1199.
        QTest::newRow("grown: -501 wraps") << -501.0 << 2.0 << -501.0 + 1700;
    }
    void bannerFollow()
    {
        QFETCH(double, x);
        QFETCH(double, unit);
        QFETCH(double, shown);
        // The safe-area corner is cut to whole units before it is taken off.
        const QPointF offset(12.8, 30.6);
        // The offset counts as (12, 30): adding 12 to x cancels the first, and 80 - 30 gives 50.
        // Uncut, x would be 0.8 off.
        QCOMPARE(bannerPosition(QPointF(x + 12, 80), offset, 1700, unit), QPointF(shown, 50));
    }

    void focusAndFlag()
    {
        QCOMPARE(focusOffset(0.4), 50.0);
        QCOMPARE(focusOffset(6.2), 900.0);
        // On the straight line between the two points above: 50 + 0.6 / 5.8 * 850 is about 137.9.
        QCOMPARE(qRound(focusOffset(1) / 1), 138);
        QCOMPARE(focusOffset(6.2, 2), 1800.0);  // a banner grown twice gets twice the room
        QCOMPARE(shadowScale(1.5), 0.91);
        QCOMPARE(siteKey("pt_BR"), "ptwiki");
        QCOMPARE(siteKey("de_DE"), "dewiki");
        QCOMPARE(siteKey("en"), "enwiki");
        // Locale names that tell no language fall back to English.
        for (const char* none : {"", "C", "POSIX", "C.UTF-8"})
            QCOMPARE(siteKey(none), "enwiki");
        QCOMPARE(titleCase("new york"), "New York");
        QCOMPARE(titleCase("TERRITORY"), "Territory");
    }

    void swipe_data()
    {
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<bool>("moves");
        QTest::addColumn<double>("settlesAt");  // -1: release moves nothing
        QTest::addColumn<double>("unit");
        QTest::newRow("a quarter snaps back") << QPointF(100, 10) << true << 0.0 << 1.0;
        // Exactly half of the 400 is already enough to throw the panel out.
        QTest::newRow("half throws out") << QPointF(200, 10) << true << 400.0 << 1.0;
        QTest::newRow("to the left") << QPointF(-80, 10) << false << -1.0 << 1.0;
        // Sideways travel is the same as in the row that throws out; the 35 of vertical drift
        // alone refuses the swipe.
        QTest::newRow("drifted 35") << QPointF(200, 35) << false << -1.0 << 1.0;
        // On a grown panel the drift allowed grows with it.
        QTest::newRow("grown: drifted 35") << QPointF(200, 35) << true << 400.0 << 2.0;
        QTest::newRow("grown: drifted 70") << QPointF(200, 70) << false << -1.0 << 2.0;
    }
    void swipe()
    {
        QFETCH(QPointF, to);
        QFETCH(bool, moves);
        QFETCH(double, settlesAt);
        QFETCH(double, unit);
        // In these rows a released panel settles at one of these two values, 0 or 400.
        PanelSwipe s{0, 400};
        s.unit = unit;
        s.press(QPointF(0, 0));
        const std::optional<double> x = s.drag(to);
        QCOMPARE(x.has_value(), moves);
        if (moves)
            QCOMPARE(*x, to.x());
        const std::optional<double> end = s.release();
        // An empty result becomes -1, the table's mark for a release that moves nothing.
        QCOMPARE(end.value_or(-1), settlesAt);
        // The release must end the gesture, whether or not the drag was accepted; otherwise this
        // drag would move the panel again.
        QVERIFY(!s.drag(QPointF(300, 0)));  // no press, no swipe
    }

    void fits()
    {
        QCOMPARE(bannerTitleFit(1), TextFit{});
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(bannerTitleFit(2), (TextFit{38, -22, 0}));
        QCOMPARE(bannerTitleFit(3), (TextFit{30, -10, 0}));
        QCOMPARE(bannerLineFit(1), TextFit{});
        QCOMPARE(bannerLineFit(2), bannerLineFit(3));
        QCOMPARE(bannerLineFit(3), (TextFit{22, -14, 0}));
        QCOMPARE(bigFlagNameFit(1).size, 25);
        QCOMPARE(bigFlagNameFit(2), (TextFit{20, -10, -12}));
        QCOMPARE(bigFlagNameFit(4), (TextFit{16, -10, -6}));
        // From 4 on the face stays at 3, which the jump to 7 checks.
        const QList<int> faces{rowFontFace(1), rowFontFace(2), rowFontFace(3), rowFontFace(4), rowFontFace(7)};
        QCOMPARE(faces, (QList<int>{0, 1, 2, 3, 3}));
    }

    // A state's answers over every mode (right, wrong) -> its class on the progress map.
    void progressClasses_data()
    {
        using L = fs::progress::Level;
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<L>("level");
        QTest::newRow("no answer") << 0 << 0 << L::NeverAsked;
        QTest::newRow("only wrong answers (left mid-question)") << 0 << 2 << L::OftenMissed;
        QTest::newRow("one miss per asking") << 2 << 2 << L::OftenMissed;
        QTest::newRow("more misses than askings") << 3 << 7 << L::OftenMissed;
        QTest::newRow("right at once, once") << 1 << 0 << L::MostlyRight;
        QTest::newRow("right at once, twice") << 2 << 0 << L::MostlyRight;
        QTest::newRow("one miss in four") << 4 << 1 << L::MostlyRight;
        // Three right answers are the least that count as mastered; two without a miss, in the row
        // above, are not enough.
        QTest::newRow("three right at once") << 3 << 0 << L::Mastered;
        QTest::newRow("one miss in five") << 5 << 1 << L::Mastered;
        // Misses are weighed against right answers: 2 / 10 and 1 / 5 are 0.2 and still mastered,
        // while 1 / 4 and 3 / 10 are too many.
        QTest::newRow("two misses in ten") << 10 << 2 << L::Mastered;
        QTest::newRow("three misses in ten") << 10 << 3 << L::MostlyRight;
    }
    void progressClasses()
    {
        QFETCH(int, right);
        QFETCH(int, wrong);
        // QTEST takes the expected value straight from the named column, so the level needs no
        // QFETCH.
        QTEST(fs::progress::level({right, wrong}), "level");
    }
};

// Runs with a QCoreApplication only, so no test here may need a window or a screen.
QTEST_GUILESS_MAIN(TstExploreRules)
#include "tst_explorerules.moc"
