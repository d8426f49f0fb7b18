/*
 * Puts a state's place into words by joining two independent facts: a region from a fixed table
 * and the nearest neighbours worked out from the centres in the state table. stateClue() rejects
 * unknown names, then asks regionOf() for the first sentence and nearestStates() for the second.
 * Lookups use English names throughout; translation happens only as the sentence is put together.
 */
#include "quiz/StateClue.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <QHash>

namespace fs::quiz {

namespace {
bool offMainland(const QString& state)
{
    return state == QLatin1String("Alaska") || state == QLatin1String("Hawaii");
}

QPointF centre(const StateRecord& r) { return QPointF(r.ctrx, std::abs(r.ctry)); }

// Each state's part of the country as it is commonly named: thirds of the map's extent put
// Michigan in the north-east with New England, and Kentucky beside Virginia in the east.
const QHash<QString, MapRegion>& regions()
{
    using R = MapRegion;
    // Built on the first call and kept for the rest of the run. The lists hold fifty names, each
    // once; a name left out would fall back to Middle in regionOf().
    static const QHash<QString, MapRegion> table = [] {
        QHash<QString, MapRegion> t;
        const auto put = [&t](R r, std::initializer_list<const char*> names) {
            for (const char* n : names)
                t.insert(QString::fromLatin1(n), r);
        };
        put(R::NorthWest, {"Washington", "Oregon", "Idaho", "Montana", "Wyoming"});
        put(R::North, {"North Dakota", "South Dakota", "Minnesota", "Wisconsin", "Michigan"});
        put(R::NorthEast, {"Maine", "New Hampshire", "Vermont", "Massachusetts", "Rhode Island", "Connecticut",
                           "New York", "New Jersey", "Pennsylvania"});
        put(R::West, {"California", "Nevada", "Utah", "Colorado"});
        put(R::Middle, {"Nebraska", "Kansas", "Iowa", "Missouri", "Illinois", "Indiana"});
        put(R::East, {"Ohio", "West Virginia", "Virginia", "Maryland", "Delaware"});
        put(R::SouthWest, {"Arizona", "New Mexico"});
        put(R::South, {"Texas", "Oklahoma", "Arkansas", "Louisiana", "Mississippi", "Alabama", "Tennessee", "Kentucky"});
        put(R::SouthEast, {"Florida", "Georgia", "South Carolina", "North Carolina"});
        put(R::FarNorthWest, {"Alaska"});
        put(R::Pacific, {"Hawaii"});
        return t;
    }();
    return table;
}
}  // namespace

MapRegion regionOf(const QString& state)
{
    // An unknown name also gives Middle, which a caller cannot tell from a real answer such as
    // Kansas.
    return regions().value(state, MapRegion::Middle);
}

QStringList nearestStates(const QString& state, const UsStateClass& table, int n)
{
    const StateRecord* self = table.find(state);
    if (!self || offMainland(state))
        return {};
    QList<const StateRecord*> others;
    for (const StateRecord& r : table.txtJson())
        if (r.name != state && !offMainland(r.name))
            others << &r;
    const QPointF c = centre(*self);
    // The squared distance gives the same order without a root: offsets (3, 4) and (6, 0) give 25
    // and 36, just as 5 is less than 6.
    auto dist = [c](const StateRecord* r) {
        const QPointF d = centre(*r) - c;
        return QPointF::dotProduct(d, d);
    };
    // States at equal distance keep their order in the table, so the clue is the same each time.
    std::stable_sort(others.begin(), others.end(), [&](auto* a, auto* b) { return dist(a) < dist(b); });
    QStringList out;
    for (qsizetype i = 0; i < others.size() && i < n; ++i)
        out << others[i]->name;
    return out;
}

QString stateClue(const QString& state, const UsStateClass& table)
{
    if (!table.find(state))
        return {};
    // Indexed by MapRegion, so the order must match the enum: SouthWest is 6 and picks the seventh
    // text. A new region needs its text at the same place. The macro only marks the texts for
    // translation; translate() does it at run time.
    static const char* const kRegions[] = {
        QT_TRANSLATE_NOOP("ui", "It lies in the north-west."),
        QT_TRANSLATE_NOOP("ui", "It lies in the north."),
        QT_TRANSLATE_NOOP("ui", "It lies in the north-east."),
        QT_TRANSLATE_NOOP("ui", "It lies in the west."),
        QT_TRANSLATE_NOOP("ui", "It lies in the middle of the country."),
        QT_TRANSLATE_NOOP("ui", "It lies in the east."),
        QT_TRANSLATE_NOOP("ui", "It lies in the south-west."),
        QT_TRANSLATE_NOOP("ui", "It lies in the south."),
        QT_TRANSLATE_NOOP("ui", "It lies in the south-east."),
        QT_TRANSLATE_NOOP("ui", "It lies far to the north-west, apart from the other states."),
        QT_TRANSLATE_NOOP("ui", "Islands far out in the Pacific Ocean."),
    };
    QString clue = QCoreApplication::translate("ui", kRegions[int(regionOf(state))]);
    const QStringList near = nearestStates(state, table);
    // The sentence has three places to fill, so with fewer neighbours it is left out; Hawaii gets
    // its region alone.
    if (near.size() == kClueNeighbours) {
        auto name = [&](int i) { return QCoreApplication::translate("states", near[i].toUtf8().constData()); };
        clue += QLatin1Char(' ')
              + QCoreApplication::translate("ui", "Nearest states: %1, %2, %3.").arg(name(0), name(1), name(2));
    }
    return clue;
}

}  // namespace fs::quiz
