/*
 * Presents live objects as model rows and follows each one's destroyed() signal, so that a row
 * goes when its object does.
 */
#include "quiz/GuessItems.h"

namespace fs {

void GuessItems::append(QObject* item)
{
    if (!item)
        return;
    beginInsertRows({}, int(m_items.size()), int(m_items.size()));
    m_items << item;
    endInsertRows();
    // Only the pointer's value is used from here on: when destroyed() arrives, the item's derived
    // part is already gone, so drop() may compare it but must not call into it.
    connect(item, &QObject::destroyed, this, [this, item] { drop(item); });
}

void GuessItems::drop(QObject* item)
{
    const int row = int(m_items.indexOf(item));
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_items.removeAt(row);
    endRemoveRows();
}

QList<QObject*> GuessItems::items() const
{
    return m_items;
}

int GuessItems::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant GuessItems::data(const QModelIndex& index, int role) const
{
    if (role != Qt::UserRole || !index.isValid() || index.row() >= m_items.size())
        return {};
    return QVariant::fromValue(m_items[index.row()]);
}

QHash<int, QByteArray> GuessItems::roleNames() const
{
    return {{Qt::UserRole, "item"}};
}

}  // namespace fs
