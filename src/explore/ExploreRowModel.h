#pragma once
#include <QAbstractListModel>
#include <QRect>
#include <QSet>
#include <QtQml/qqmlregistration.h>

namespace fs {

// One of the explore side lists: its rows in the list's order, and which of them the search
// hides. Rows are fixed once built; only `hidden` changes, so a view keeps its row items.
class ExploreRowModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the explore screen")
public:
    struct Row
    {
        QString key;
        QString code;   // a state's flag code, or a city's state
        QString value;  // population or area, written out
        double bar = 0; // the value's bar, 0..1
        QRect frame;    // the state's flag in the flag sheet
    };
    enum Role { KeyRole = Qt::UserRole + 1, CodeRole, ValueRole, BarRole, FrameRole, HiddenRole };

    using QAbstractListModel::QAbstractListModel;

    void append(Row r) { m_rows.append(std::move(r)); }
    qsizetype size() const { return m_rows.size(); }
    const Row& at(qsizetype i) const { return m_rows.at(i); }
    // Hides exactly these keys; only rows whose state changes are reported.
    void setHidden(const QSet<QString>& keys);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Row> m_rows;
    QSet<QString> m_hidden;
};

}  // namespace fs
