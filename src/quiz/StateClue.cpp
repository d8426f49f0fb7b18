#include "quiz/StateClue.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

namespace fs::quiz {

namespace {
bool offMainland(const QString& state)
{
    return state == QLatin1String("Alaska") || state == QLatin1String("Hawaii");
}

QPointF centre(const StateRecord& r) { return QPointF(r.ctrx, std::abs(r.ctry)); }

// 0, 1 or 2: which third of [lo, hi] v falls in.
int third(double v, double lo, double hi)
{
    if (hi <= lo)
        return 1;
    return std::clamp(int(3 * (v - lo) / (hi - lo)), 0, 2);
}
}  // namespace

MapRegion regionOf(const QString& state, const UsStateClass& table)
{
    if (state == QLatin1String("Alaska"))
        return MapRegion::FarNorthWest;
    if (state == QLatin1String("Hawaii"))
        return MapRegion::Pacific;
    double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const StateRecord& r : table.txtJson()) {
        if (offMainland(r.name))
            continue;
        const QPointF c = centre(r);
        x0 = std::min(x0, c.x()), x1 = std::max(x1, c.x());
        y0 = std::min(y0, c.y()), y1 = std::max(y1, c.y());
    }
    const StateRecord* r = table.find(state);
    if (!r)
        return MapRegion::Middle;
    const QPointF c = centre(*r);
    return MapRegion(3 * third(c.y(), y0, y1) + third(c.x(), x0, x1));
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
    auto dist = [c](const StateRecord* r) {
        const QPointF d = centre(*r) - c;
        return QPointF::dotProduct(d, d);
    };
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
    QString clue = QCoreApplication::translate("ui", kRegions[int(regionOf(state, table))]);
    const QStringList near = nearestStates(state, table);
    if (near.size() == kClueNeighbours) {
        auto name = [&](int i) { return QCoreApplication::translate("states", near[i].toUtf8().constData()); };
        clue += QLatin1Char(' ')
              + QCoreApplication::translate("ui", "Nearest states: %1, %2, %3.").arg(name(0), name(1), name(2));
    }
    return clue;
}

}  // namespace fs::quiz
