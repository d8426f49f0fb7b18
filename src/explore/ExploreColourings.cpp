/*
 * Paints the map's states by population, territory or the player's progress, and keeps the legend
 * for the progress colouring. A gradient paint turns each polygon's figure into a shade, then
 * gradientColor turns the shade into a colour between two stops. Progress paint goes through the
 * state records instead, counting states per level as it colours them. Both write tint and
 * modColor together, because ExploreFocus reads modColor when it takes its red highlight off
 * again.
 */
#include "explore/ExploreColourings.h"

#include "camera/MapScreen.h"
#include "core/Global.h"
#include "core/Tags.h"
#include "explore/ExploreRules.h"

namespace fs {

// Stops must be in ascending order of `at`: the first stop at or above t closes the segment that
// is blended.
QColor gradientColor(const QList<GradientStop>& stops, double t)
{
    // The invalid colour returned here makes paintGradient leave the polygon as it is.
    if (stops.isEmpty())
        return {};
    if (t <= stops.first().at)
        return stops.first().color;
    for (qsizetype i = 1; i < stops.size(); ++i) {
        const GradientStop& a = stops[i - 1];
        const GradientStop& b = stops[i];
        if (t <= b.at) {
            // With stops at 0 and 10, t = 2.5 gives f = 0.25, a quarter of the way from a's colour
            // to b's. The test on b.at keeps the division from meeting zero.
            const double f = b.at > a.at ? (t - a.at) / (b.at - a.at) : 1;
            return QColor::fromRgbF(a.color.redF() + (b.color.redF() - a.color.redF()) * f,
                                    a.color.greenF() + (b.color.greenF() - a.color.greenF()) * f,
                                    a.color.blueF() + (b.color.blueF() - a.color.blueF()) * f,
                                    a.color.alphaF() + (b.color.alphaF() - a.color.alphaF()) * f);
        }
    }
    return stops.last().color;
}

ExploreColourings::ExploreColourings(MapScreen* screen) : QObject(screen), m_screen(screen) {}

// New stops repaint nothing by themselves; the map shows them at the next paintGradient.
void ExploreColourings::setPopulationStops(const QVariantList& v)
{
    m_popStops = fromVariant(v);
    emit stopsChanged();
}

void ExploreColourings::setTerritoryStops(const QVariantList& v)
{
    m_terrStops = fromVariant(v);
    emit stopsChanged();
}

void ExploreColourings::paintGradient(bool population)
{
    const QList<GradientStop>& stops = population ? m_popStops : m_terrStops;
    for (QObject* o : m_screen->tagged(tags::states)) {
        auto* p = qobject_cast<StatePolygon*>(o);
        if (!p)
            continue;
        const double t = population ? explore::populationShade(p->population()) : explore::territoryShade(p->territory());
        const QColor c = gradientColor(stops, t);
        if (!c.isValid())
            continue;
        p->stopAnimation();
        p->setTint(c);
        p->setModColor(c);
    }
}

void ExploreColourings::paintProgress()
{
    const Global* g = Global::instance();
    QMap<progress::Level, int> counts;
    for (const StateRecord& r : m_screen->states().txtJson()) {
        const progress::Level level = g ? progress::level(progress::total(*g, r.name)) : progress::Level::NeverAsked;
        // A level met for the first time starts from 0, as QMap's operator[] inserts a zero count.
        counts[level] += 1;
        const QColor c = explore::progressColor(level);
        for (StatePolygon* p : m_screen->polygons(r.name)) {
            p->stopAnimation();
            p->setTint(c);
            p->setModColor(c);
        }
    }
    m_progressLegend.clear();
    // Goes through the fixed level list, not the counts, so a level without states still gets its
    // legend row, with count 0.
    for (progress::Level level : explore::kProgressLevels)
        m_progressLegend << QVariantMap{{"key", QString::fromLatin1(explore::progressKey(level))},
                                        {"color", explore::progressColor(level)},
                                        {"count", counts.value(level)}};
    emit legendChanged();
}

QString ExploreColourings::progressKeyOf(const QString& state) const
{
    const Global* g = Global::instance();
    return QString::fromLatin1(explore::progressKey(g ? progress::level(progress::total(*g, state)) : progress::Level::NeverAsked));
}

QVariantList ExploreColourings::toVariant(const QList<GradientStop>& s)
{
    QVariantList out;
    for (const GradientStop& g : s)
        out << QVariantMap{{"at", g.at}, {"color", g.color}};
    return out;
}

QList<GradientStop> ExploreColourings::fromVariant(const QVariantList& v)
{
    QList<GradientStop> out;
    for (const QVariant& e : v) {
        const QVariantMap m = e.toMap();
        // A missing "at" reads as 0 and a missing "color" as an invalid colour.
        out << GradientStop{m.value("at").toDouble(), m.value("color").value<QColor>()};
    }
    return out;
}

}  // namespace fs
