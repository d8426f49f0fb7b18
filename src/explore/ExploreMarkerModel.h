#pragma once
#include <QAbstractListModel>
#include <QPointF>
#include <QRect>
#include <QtQml/qqmlregistration.h>

namespace fs {

// The marks of one of the explore map's layers (the state names, the flags or the cities), one
// row each in the tables' order; a Repeater in the layer draws them. Rows are fixed once built.
class ExploreMarkerModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the explore screen's marks")
public:
    enum class Kind { Label, Flag, City };
    Q_ENUM(Kind)
    struct Row
    {
        QString key;          // state or city key
        QString code;         // a state's lower-case postal code
        QPointF place;        // map units: a state's centre, a city's place
        double per = 0;       // a state's size figure, which a name's scale and placement follow
        double delay = 0;     // the pop-in's wait, seconds
        double scaleSet = 1;  // full scale
        QRect frame;          // a state's flag in the flag sheet
        bool capital = false;
    };
    enum Role { KindRole = Qt::UserRole + 1, KeyRole, CodeRole, PlaceRole, PerRole, DelayRole, ScaleRole, FrameRole, CapitalRole };

    explicit ExploreMarkerModel(Kind kind, QObject* parent = nullptr) : QAbstractListModel(parent), m_kind(kind) {}

    Kind kind() const { return m_kind; }
    void append(Row r) { m_rows.append(std::move(r)); }
    qsizetype size() const { return m_rows.size(); }
    const Row& at(qsizetype i) const { return m_rows.at(i); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    Kind m_kind;
    QList<Row> m_rows;
};

}  // namespace fs
