#pragma once
#include <QAbstractListModel>
#include <QPointer>

namespace fs {

// The live lines or flags of the four-flags quiz as a list model (role "item"), so the view
// adds and drops one delegate as an element comes or goes instead of rebuilding them all. An
// element leaves the list when it is destroyed.
class GuessItems : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void append(QObject* item);
    QList<QObject*> items() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void drop(QObject* item);
    QList<QObject*> m_items;
};

}  // namespace fs
