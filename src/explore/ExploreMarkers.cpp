/*
 * Places and animates the marks on the map and runs the big flag overlay. A mark's position is
 * worked out again when its place or width changes and once when QML has finished creating it.
 * Pop-ins drive the scale alone and leave the position as it is. The big flag's parts map must be
 * filled before appear() or fitName(), as both look their items up there by name.
 */
#include "explore/ExploreMarkers.h"

#include <QAnimationGroup>

#include "explore/ExploreRules.h"
#include "explore/ExploreText.h"
#include "explore/Tween.h"

namespace fs {

ExploreMarker::ExploreMarker(QQuickItem* parent) : QQuickItem(parent)
{
    setTransformOrigin(QQuickItem::TopLeft);  // scaled about its origin, where it stands
}

void ExploreMarker::setPlace(QPointF p)
{
    if (p == m_place)
        return;
    m_place = p;
    stand();
    emit fieldsChanged();
}

QColor ExploreMarker::capitalDot() const
{
    return QColor(QString::fromLatin1(explore::kCapitalDot));
}

void ExploreMarker::componentComplete()
{
    QQuickItem::componentComplete();
    // During creation m_kind or m_per may be set after m_place, so the position is worked out once
    // more from the final values.
    stand();
}

void ExploreMarker::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        stand();
}

void ExploreMarker::stand()
{
    // A name is placed by its width; a flag or an icon is drawn centred on its origin.
    setPosition(m_kind == ExploreMarkerModel::Kind::Label ? explore::nameLabelPosition(m_place, width(), m_per) : m_place);
}

void ExploreMarker::setZero()
{
    if (m_pop)
        m_pop->stop();
    // Stopping an animation started with DeleteWhenStopped merely schedules its deletion; deleting
    // it here clears it at once, before the next one is stored.
    delete m_pop.data();
    setScale(0);
}

void ExploreMarker::popIn(bool overshoot)
{
    setZero();
    m_pop = explore::tween({this, "scale", 0.0, m_scaleSet, kPopMs, int(std::lround(m_delay * 1000))},
                           overshoot ? QEasingCurve::OutBack : QEasingCurve::OutCubic, this);
    m_pop->start(QAbstractAnimation::DeleteWhenStopped);
}

void ExploreMarker::press(QPointF scenePoint)
{
    if (!isVisible() || !parentItem() || !parentItem()->isVisible())
        return;
    emit pressed(scenePoint.x() < 0 ? mapToScene(QPointF()) : scenePoint);
}

BigFlag::BigFlag(QQuickItem* parent) : QQuickItem(parent) {}

QObject* BigFlag::part(const char* name) const
{
    return m_parts.value(QString::fromLatin1(name)).value<QObject*>();
}

void BigFlag::appear()
{
    if (auto* box = qobject_cast<QQuickItem*>(part("content"))) {
        // Scale about startPos, given in this overlay's coordinates.
        box->setTransformOrigin(QQuickItem::Center);
        const QPointF local = box->mapFromItem(this, m_start);
        box->setTransformOriginPoint(local);
    }
    using explore::TweenStep;
    m_opening = explore::tweenGroup(
        {
            {part("content"), "scale", 0.0, 1.0, 500, 0},
            {part("backdrop"), "opacity", 0.0, 0.7, 300, 300},
            {part("namePlateScale"), "xScale", 0.5, 1.0, 600, 400},
            {part("namePlate"), "opacity", 0.0, 1.0, 600, 400},
        },
        QEasingCurve::InOutCubic, this);
    m_opening->start(QAbstractAnimation::DeleteWhenStopped);
}

void BigFlag::fitName()
{
    auto* label = qobject_cast<QQuickItem*>(part("nameLabel"));
    // Lines are counted with the one-line font, size 25; a name that wraps then shrinks, to 20 on
    // two lines.
    explore::applyTextFit(label, explore::bigFlagNameFit(1));
    const int lines = explore::lineCount(label);
    if (lines >= 2)
        explore::applyTextFit(label, explore::bigFlagNameFit(lines));
}

void BigFlag::close()
{
    setVisible(false);
    // Deletion waits for the event loop, as the call may come from a handler inside this very
    // item.
    deleteLater();
}

}  // namespace fs
