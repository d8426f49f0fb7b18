/*
 * Checks the built-in state table against values written out here: order and lookup, the plain
 * facts of each state, and the geometry that ties its map polygon to its texture polygon. Each
 * test builds its own table, so the tests share no state and can run in any order. Polygon points
 * have y growing downwards as positive numbers, while centres and capitals store y negated, so the
 * tests flip that sign before comparing the two. The range limits used for every state are matched
 * by a later test showing that the centre limits are really reached.
 */
#include <algorithm>

#include <QPolygonF>
#include <QTest>

#include "data/StateTable.h"

namespace {

// The position in this list is the colID expected of the state, from Alabama at 0 to Wyoming at
// 49. Inserting or moving a name shifts the IDs of those after it.
const QStringList kOrder = {
    "Alabama", "Alaska", "Arizona", "Arkansas", "California", "Colorado", "Connecticut",
    "Delaware", "Florida", "Georgia", "Hawaii", "Idaho", "Illinois", "Indiana", "Iowa", "Kansas",
    "Kentucky", "Louisiana", "Maine", "Maryland", "Massachusetts", "Michigan", "Minnesota",
    "Mississippi", "Missouri", "Montana", "Nebraska", "Nevada", "New Hampshire", "New Jersey",
    "New Mexico", "New York", "North Carolina", "North Dakota", "Ohio", "Oklahoma", "Oregon",
    "Pennsylvania", "Rhode Island", "South Carolina", "South Dakota", "Tennessee", "Texas", "Utah",
    "Vermont", "Virginia", "Washington", "West Virginia", "Wisconsin", "Wyoming"};

// Expected values for one state, with fields named like those of StateRecord that they are
// compared to.
struct Fixed {
    const char* name; const char* cap; const char* postal; const char* w;
    qint64 pop, km, mi; double per;
};

// The fixed fields of every state ("per" to two decimals).
const Fixed kFixed[] = {
    {"Alabama", "Montgomery", "AL", "Q173", 5039877, 135767, 52420, 16.75},
    {"Alaska", "Juneau", "AK", "Q797", 732673, 1723337, 665384, 211.31},
    {"Arizona", "Phoenix", "AZ", "Q816", 7276316, 295234, 113990, 22.67},
    {"Arkansas", "Little Rock", "AR", "Q1612", 3025891, 137732, 53178, 16.49},
    {"California", "Sacramento", "CA", "Q99", 39237836, 423967, 163694, 37.52},
    {"Colorado", "Denver", "CO", "Q1261", 5812069, 269601, 104093, 22.06},
    {"Connecticut", "Hartford", "CT", "Q779", 3605597, 14357, 5543, 5.56},
    {"Delaware", "Dover", "DE", "Q1393", 1003384, 6446, 2488, 4.13},
    {"Florida", "Tallahassee", "FL", "Q812", 21781128, 170312, 65757, 31.51},
    {"Georgia", "Atlanta", "GA", "Q1428", 10799566, 153910, 59425, 17.17},
    {"Hawaii", "Honolulu", "HI", "Q782", 1441553, 28313, 10931, 4.05},
    {"Idaho", "Boise", "ID", "Q1221", 1900923, 216443, 83568, 26.52},
    {"Illinois", "Springfield", "IL", "Q1204", 12671469, 149995, 57913, 18.12},
    {"Indiana", "Indianapolis", "IN", "Q1415", 6805985, 94326, 36419, 14.51},
    {"Iowa", "Des Moines", "IA", "Q1546", 3193079, 145746, 56272, 17.74},
    {"Kansas", "Topeka", "KS", "Q1558", 2934582, 213100, 82278, 20.72},
    {"Kentucky", "Frankfort", "KY", "Q1603", 4509394, 104656, 40407, 19.08},
    {"Louisiana", "Baton Rouge", "LA", "Q1588", 4624047, 135659, 52378, 23.09},
    {"Maine", "Augusta", "ME", "Q724", 1372247, 91633, 35379, 16.48},
    {"Maryland", "Annapolis", "MD", "Q1391", 6165129, 32131, 12405, 19.49},
    {"Massachusetts", "Boston", "MA", "Q771", 6984723, 27336, 10554, 11.03},
    {"Michigan", "Lansing", "MI", "Q1166", 10050811, 250487, 96713, 18.82},
    {"Minnesota", "St. Paul", "MN", "Q1527", 5707390, 225163, 86935, 27.71},
    {"Mississippi", "Jackson", "MS", "Q1494", 2949965, 125438, 48431, 15.99},
    {"Missouri", "Jefferson City", "MO", "Q1581", 6168187, 180540, 69706, 21.68},
    {"Montana", "Helena", "MT", "Q1212", 1104271, 380831, 147039, 32.93},
    {"Nebraska", "Lincoln", "NE", "Q1553", 1963692, 200330, 77347, 22.38},
    {"Nevada", "Carson City", "NV", "Q1227", 3143991, 286380, 110571, 23.44},
    {"New Hampshire", "Concord", "NH", "Q759", 1388992, 24214, 9349, 7.59},
    {"New Jersey", "Trenton", "NJ", "Q1408", 9267130, 22591, 8722, 7.99},
    {"New Mexico", "Santa Fe", "NM", "Q1522", 2115877, 314917, 121590, 23.75},
    {"New York", "Albany", "NY", "Q1384", 19835913, 141297, 54554, 21.43},
    {"North Carolina", "Raleigh", "NC", "Q1454", 10551162, 139391, 53819, 26.64},
    {"North Dakota", "Bismarck", "ND", "Q1207", 774948, 183108, 70698, 20.53},
    {"Ohio", "Columbus", "OH", "Q1397", 11780017, 116098, 44825, 15.43},
    {"Oklahoma", "Oklahoma City", "OK", "Q1649", 3986639, 181037, 69898, 23.85},
    {"Oregon", "Salem", "OR", "Q824", 4246155, 254799, 98378, 24.03},
    {"Pennsylvania", "Harrisburg", "PA", "Q1400", 12964056, 119280, 46054, 16.40},
    {"Rhode Island", "Providence", "RI", "Q1387", 1095610, 4001, 1544, 2.52},
    {"South Carolina", "Columbia", "SC", "Q1456", 5190705, 82933, 32020, 13.87},
    {"South Dakota", "Pierre", "SD", "Q1211", 895376, 199729, 77115, 22.22},
    {"Tennessee", "Nashville", "TN", "Q1509", 6975218, 109153, 42144, 19.74},
    {"Texas", "Austin", "TX", "Q1439", 29527941, 695662, 268596, 47.92},
    {"Utah", "Salt Lake City", "UT", "Q829", 3337975, 219882, 84896, 19.99},
    {"Vermont", "Montpelier", "VT", "Q16551", 645570, 24906, 9616, 7.90},
    {"Virginia", "Richmond", "VA", "Q1370", 8642274, 110787, 42774, 25.45},
    {"Washington", "Olympia", "WA", "Q1223", 7738692, 184661, 71297, 29.03},
    {"West Virginia", "Charleston", "WV", "Q1371", 1782959, 62756, 24230, 15.77},
    {"Wisconsin", "Madison", "WI", "Q1537", 5895908, 169635, 65496, 19.28},
    {"Wyoming", "Cheyenne", "WY", "Q1214", 578803, 253335, 97813, 22.04},
};

// Converts to floating point so that fractional centres and capitals can be tested against the
// outline. The first point need not be repeated at the end, since containsPoint() closes the
// polygon itself.
QPolygonF polygon(const QList<QPoint>& pts)
{
    QPolygonF p;
    for (const QPoint& q : pts)
        p << QPointF(q);
    return p;
}

} // namespace

class TstStates : public QObject
{
    Q_OBJECT
private slots:
    void orderIdsAndLookup()
    {
        const fs::UsStateClass t;
        QCOMPARE(t.size(), 50);
        QStringList names;
        for (const auto& r : t.txtJson())
            names << r.name;
        // Comparing whole lists catches a missing, extra, renamed or misplaced state at once.
        QCOMPARE(names, kOrder);
        for (int i = 0; i < t.size(); ++i) {
            const fs::StateRecord& r = t.txtJson().at(i);
            QCOMPARE(r.colID, i);
            // Compares pointers: find() has to return the record inside the table, not a copy of
            // it, and a duplicate name would lead to the wrong record.
            QCOMPARE(t.find(r.name), &r);
        }
        // Names that are not states (the District, a city, wrong case) find nothing.
        for (const char* n : {"D.C.", "Montgomery", "alabama", ""})
            QVERIFY(!t.find(n));
    }

    void fixedFields_data()
    {
        QTest::addColumn<int>("i");
        // A row carries only the index into kFixed, and its label is the state's name, so a
        // failure says which state is wrong.
        for (int i = 0; i < int(std::size(kFixed)); ++i)
            QTest::newRow(kFixed[i].name) << i;
    }
    void fixedFields()
    {
        QFETCH(int, i);
        const Fixed& f = kFixed[i];
        const fs::UsStateClass t;
        const fs::StateRecord* r = t.find(f.name);
        // Stops here when the name is not found, before the pointer is used.
        QVERIFY(r);
        QCOMPARE(r->cap, QString(f.cap));
        QCOMPARE(r->postal, QString(f.postal));
        QCOMPARE(r->w, QString(f.w));
        QCOMPARE(r->pop, f.pop);
        QCOMPARE(r->km, f.km);
        QCOMPARE(r->mi, f.mi);
        // Compares whole hundredths, because the table may hold more decimals: Rhode Island's
        // 2.517 and the 2.52 above both become 252.
        QCOMPARE(qRound(r->per * 100), qRound(f.per * 100));
    }

    void alabamaExactly()
    {
        const fs::UsStateClass t;
        const fs::StateRecord& a = t.txtJson().first();
        // QCOMPARE on doubles allows a tiny relative error, so these values are pinned to about
        // twelve digits.
        QCOMPARE(a.ctrx, 2395.969970703125);
        QCOMPARE(a.ctry, -2016.924072265625);
        QCOMPARE(a.capPx, 2406.34375);
        QCOMPARE(a.capPy, -2023.156982421875);
        QCOMPARE(a.vert.size(), 10);
        // This pair fixes Alabama's offset from texture to map: 2456 - 1608 = 848 across and 2076
        // - 153 = 1923 down. Its centre therefore lies near (1548, 94) in the texture.
        QCOMPARE(a.vert.first(), QPoint(2456, 2076));
        QCOMPARE(a.vertUV.first(), QPoint(1608, 153));
    }

    // Every record: polygon shapes and ranges, the texture offset, centre and capital placement.
    void geometryOfEveryState()
    {
        const fs::UsStateClass t;
        for (const fs::StateRecord& r : t.txtJson()) {
            // Passed as the failure message of each check below, so that a failure in this loop
            // names its state.
            const QByteArray n = r.name.toUtf8();
            QVERIFY2(r.vert.size() >= 4 && r.vert.size() <= 21, n);
            // Has to come before the loop, which uses one index for both lists. The size check
            // above it likewise makes first() valid.
            QVERIFY2(r.vertUV.size() == r.vert.size(), n);
            const QPoint offset = r.vert.first() - r.vertUV.first();
            for (int k = 0; k < r.vert.size(); ++k) {
                const QPoint v = r.vert[k], uv = r.vertUV[k];
                // One offset must fit every vertex, so a picture is only shifted from texture to
                // map, never scaled, turned or reordered.
                QVERIFY2(uv + offset == v, n);
                QVERIFY2(v.x() >= 188 && v.x() <= 2890 && v.y() >= 655 && v.y() <= 2403, n);
                QVERIFY2(uv.x() >= 0 && uv.x() <= 2046 && uv.y() >= 0 && uv.y() <= 1255, n);
            }
            // Fixes the stored sign first; the checks below negate both values to get map
            // coordinates.
            QVERIFY2(r.ctry < 0 && r.capPy < 0, n);
            // These limits are the outermost centres themselves, compared without tolerance, so
            // moving an extreme centre outwards fails here.
            QVERIFY2(r.ctrx >= 753.5972290039062 && r.ctrx <= 2815.226806640625, n);
            QVERIFY2(-r.ctry >= 1024.2716064453125 && -r.ctry <= 2365.44580078125, n);
            QVERIFY2(r.capPx >= 188 && r.capPx <= 2890 && -r.capPy >= 655 && -r.capPy <= 2403, n);
            // The drawn polygon encloses the state, so its centre and capital lie inside.
            const QPolygonF poly = polygon(r.vert);
            QVERIFY2(poly.containsPoint({r.ctrx, -r.ctry}, Qt::OddEvenFill), n);
            QVERIFY2(poly.containsPoint({r.capPx, -r.capPy}, Qt::OddEvenFill), n);
            // The limits for per, pop and km are the smallest and largest entries of kFixed, for
            // example Wyoming and California for pop.
            QVERIFY2(r.per >= 2.517 && r.per <= 211.31, n);
            QVERIFY2(r.pop >= 578803 && r.pop <= 39237836, n);
            QVERIFY2(r.km >= 4001 && r.km <= 1723337, n);
        }
    }

    // The extremes belong to the states that define them, and only four states are tiny.
    void extremes()
    {
        const fs::UsStateClass t;
        QStringList small;
        for (const auto& r : t.txtJson())
            if (r.per <= 6)
                small << r.name;
        // The result follows table order, so the expected names must too. The next smallest per is
        // New Hampshire's 7.59, well clear of the limit of 6.
        QCOMPARE(small, QStringList({"Connecticut", "Delaware", "Hawaii", "Rhode Island"}));
        // Checks the third decimal, which the rounded comparison in fixedFields() cannot see.
        QCOMPARE(t.find("Rhode Island")->per, 2.517);
        QCOMPARE(t.find("Alaska")->per, 211.31);
        // The centre ranges are attained, not just respected.
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        // The starting values lie far outside the map, so the first record replaces all four.
        // Negating ctry makes minY the northernmost centre and maxY the southernmost.
        for (const auto& r : t.txtJson()) {
            minX = std::min(minX, r.ctrx), maxX = std::max(maxX, r.ctrx);
            minY = std::min(minY, -r.ctry), maxY = std::max(maxY, -r.ctry);
        }
        QCOMPARE(minX, 753.5972290039062);
        QCOMPARE(maxX, 2815.226806640625);
        QCOMPARE(minY, 1024.2716064453125);
        QCOMPARE(maxY, 2365.44580078125);
    }
};

// No GUI application is needed, since QPolygonF is plain arithmetic and no font or window is
// involved.
QTEST_GUILESS_MAIN(TstStates)
#include "tst_states.moc"
