/*
 * Serves a side list's rows to QML by role name and keeps the hidden keys in a set beside them, so
 * hiding never adds, removes or moves a row.
 */
#include "explore/ExploreRowModel.h"

namespace fs {

void ExploreRowModel::setHidden(const QSet<QString>& keys)
{
    // The new set is in place before the first dataChanged, so a view that reads back at once gets
    // the new state; the old one serves for comparison.
    const QSet<QString> before = std::exchange(m_hidden, keys);
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const QString& k = m_rows[i].key;
        if (before.contains(k) != m_hidden.contains(k))
            emit dataChanged(index(int(i)), index(int(i)), {HiddenRole});
    }
}

int ExploreRowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ExploreRowModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& r = m_rows.at(index.row());
    switch (role) {
    case KeyRole: return r.key;
    case CodeRole: return r.code;
    case ValueRole: return r.value;
    case BarRole: return r.bar;
    case FrameRole: return r.frame;
    case HiddenRole: return m_hidden.contains(r.key);
    default: return {};
    }
}

QHash<int, QByteArray> ExploreRowModel::roleNames() const
{
    return {{KeyRole, "key"}, {CodeRole, "code"}, {ValueRole, "value"},
            {BarRole, "bar"}, {FrameRole, "frame"}, {HiddenRole, "hidden"}};
}

}  // namespace fs
