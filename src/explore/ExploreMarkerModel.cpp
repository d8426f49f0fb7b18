/*
 * Serves a layer's marks to QML as a flat list: roleNames gives each role the name a delegate asks
 * for, and data looks the same role up in the row.
 */
#include "explore/ExploreMarkerModel.h"

namespace fs {

int ExploreMarkerModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ExploreMarkerModel::data(const QModelIndex& index, int role) const
{
    // An invalid index, one past the last row or one with a parent yields an empty QVariant, so
    // m_rows.at below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& r = m_rows.at(index.row());
    switch (role) {
    case KindRole: return QVariant::fromValue(m_kind);
    case KeyRole: return r.key;
    case CodeRole: return r.code;
    case PlaceRole: return r.place;
    case PerRole: return r.per;
    case DelayRole: return r.delay;
    case ScaleRole: return r.scaleSet;
    case FrameRole: return r.frame;
    case CapitalRole: return r.capital;
    default: return {};
    }
}

QHash<int, QByteArray> ExploreMarkerModel::roleNames() const
{
    return {{KindRole, "kind"}, {KeyRole, "key"},     {CodeRole, "code"},   {PlaceRole, "place"},    {PerRole, "per"},
            {DelayRole, "delay"}, {ScaleRole, "scaleSet"}, {FrameRole, "frame"}, {CapitalRole, "capital"}};
}

}  // namespace fs
