/*
 * Builds the four side lists once, in the constructor, and afterwards only changes which of their
 * rows are hidden. Typing in the search and switching lists both end in refilter(), which matches
 * the translated names of the list shown and clears the hiding in the other three. The row data
 * itself is not touched again.
 */
#include "explore/ExploreLists.h"

#include <QCoreApplication>

#include "data/CityTable.h"
#include "data/FlagSheets.h"
#include "data/StateTable.h"
#include "explore/ExploreRules.h"

namespace fs {

ExploreLists::ExploreLists(const UsStateClass& states, const UsCityClass& cities, const UsFlagSheetClass& sheet,
                           QObject* parent)
    : QObject(parent)
{
    const QList<StateRecord>& all = states.txtJson();
    for (const StateRecord& r : all)
        m_stateRows->append({r.name, r.postal.toLower(), {}, 0, sheet.frame(r.postal.toLower()).rect()});
    for (const QString& s : explore::populationOrder(all)) {
        // The names come from the table that find() searches, which the unchecked dereference
        // relies on; the area loop and the city loop do the same.
        const StateRecord* r = states.find(s);
        m_popRows->append({s, {}, explore::digitConvert(r->pop), explore::populationBar(r->pop), {}});
    }
    for (const QString& s : explore::areaOrder(all)) {
        const StateRecord* r = states.find(s);
        m_areaRows->append({s, {}, explore::digitConvert(r->km), explore::territoryBar(r->km), {}});
    }
    for (const QString& c : explore::cityOrder(cities.usCityJson()))
        m_cityRows->append({c, explore::cityRowCode(*cities.find(c), all), {}, 0, {}});
}

QString ExploreLists::rowName(const QString& list, const QString& key)
{
    // Population and territory rows are keyed by state names, so everything but "cities" uses the
    // "states" context. A key without a translation comes back unchanged.
    const char* context = list == QLatin1String("cities") ? "cities" : "states";
    return QCoreApplication::translate(context, key.toUtf8().constData());
}

void ExploreLists::setSearchText(const QString& t)
{
    if (t == m_search)
        return;
    m_search = t;
    refilter();
}

void ExploreLists::show(const QString& list)
{
    m_shown = list;
    // Cleared directly, not through setSearchText, which would return early on an already empty
    // search and skip the refilter for the new list.
    m_search.clear();
    refilter();
}

void ExploreLists::refilter()
{
    m_hidden.clear();
    // Any other name, "states" included, falls through to the state rows.
    ExploreRowModel* shown = m_shown == QLatin1String("cities") ? m_cityRows
        : m_shown == QLatin1String("population")                ? m_popRows
        : m_shown == QLatin1String("territory")                 ? m_areaRows
                                                                : m_stateRows;
    QSet<QString> hidden;
    for (qsizetype i = 0; i < shown->size(); ++i) {
        const QString& key = shown->at(i).key;
        if (!explore::searchMatches(rowName(m_shown, key), m_search)) {
            // The misses are kept twice: in the map that hiddenRows() returns, and in the set
            // handed to the row model.
            m_hidden.insert(key, true);
            hidden.insert(key);
        }
    }
    // The other lists show every row when they come back (the search starts empty there).
    for (ExploreRowModel* m : {m_stateRows, m_popRows, m_areaRows, m_cityRows})
        m->setHidden(m == shown ? hidden : QSet<QString>());
    emit searchChanged();
}

}  // namespace fs
