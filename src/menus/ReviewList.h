#pragma once
#include <QAbstractListModel>
#include <QQmlEngine>
#include <QUrl>

#include "core/MissedState.h"

namespace fs {

// The end screen's review: the states the level asked that took wrong answers, in the order
// asked, with what a row shows of each.
class ReviewList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the end screen's controller")
    Q_PROPERTY(int count READ count CONSTANT)
public:
    enum Role { StateRole = Qt::UserRole + 1, CapitalRole, FlagRole, MissesRole };

    explicit ReviewList(const MissedStates& missed, QObject* parent = nullptr);

    int count() const { return int(m_rows.size()); }
    // The states in the order asked.
    QStringList states() const;
    // A listed state's flag address and capital (translation key); empty for another state.
    Q_INVOKABLE QUrl flagOf(const QString& state) const;
    Q_INVOKABLE QString capitalOf(const QString& state) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row
    {
        QString state;    // English name: the translation key in "states"
        QString capital;  // English name: the translation key in "cities"
        QString flag;     // lower-case postal code
        int misses = 0;
    };
    QList<Row> m_rows;
};

}  // namespace fs
