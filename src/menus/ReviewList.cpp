/*
 * Turns the missed states into a flat list model for QML. The constructor looks each state up once
 * and fills the rows; nothing alters them later, so the model sends no change signals and its
 * count can be constant.
 */
#include "menus/ReviewList.h"

#include "data/FlagImages.h"
#include "data/StateTable.h"

namespace fs {

ReviewList::ReviewList(const MissedStates& missed, QObject* parent) : QAbstractListModel(parent)
{
    const UsStateClass table;
    // States the table does not know and those without misses are dropped, so there may be fewer
    // rows than entries passed in.
    for (const MissedState& m : missed)
        if (const StateRecord* r = table.find(m.state); r && m.misses > 0)
            m_rows.append({r->name, r->cap, r->postal.toLower(), m.misses});
}

QStringList ReviewList::states() const
{
    QStringList out;
    for (const Row& r : m_rows)
        out << r.state;
    return out;
}

QUrl ReviewList::flagOf(const QString& state) const
{
    for (const Row& r : m_rows)
        if (r.state == state)
            return stateFlagUrl(r.flag);
    return {};
}

QString ReviewList::capitalOf(const QString& state) const
{
    for (const Row& r : m_rows)
        if (r.state == state)
            return r.capital;
    return {};
}

int ReviewList::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row of this list, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ReviewList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& r = m_rows[index.row()];
    switch (role) {
    case StateRole: return r.state;
    case CapitalRole: return r.capital;
    case FlagRole: return stateFlagUrl(r.flag);
    case MissesRole: return r.misses;
    }
    return {};
}

QHash<int, QByteArray> ReviewList::roleNames() const
{
    return {{StateRole, "state"}, {CapitalRole, "capital"}, {FlagRole, "flag"}, {MissesRole, "misses"}};
}

}  // namespace fs
