/*
 * Paints a circle clipped to a rounded rectangle, driven by an animation whose value is the
 * elapsed time in milliseconds. start() sets that clock going, radiusAt() turns each tick into a
 * radius, and setRadius() asks for the repaint. A negative radius leads to clear(), which hides
 * the item and emits removed() if it was active.
 */
#include "menus/RippleItem.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>

namespace fs {

RippleItem::RippleItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setVisible(false);
    // Nothing to draw until a ripple starts: no picture to paint and hold on every button of a
    // screen's first frame.
    setFlag(ItemHasContents, false);
}

void RippleItem::setColor(const QColor& c)
{
    if (c == m_color)
        return;
    m_color = c;
    emit colorChanged();
    update();
}

void RippleItem::setCornerRadius(qreal r)
{
    if (qFuzzyCompare(r, m_cornerRadius))
        return;
    m_cornerRadius = r;
    emit cornerRadiusChanged();
    update();
}

void RippleItem::setRadius(qreal r)
{
    // qFuzzyCompare does not work against 0, which the radius takes at each start, so both sides
    // are shifted by 1.
    if (qFuzzyCompare(r + 1, m_radius + 1))
        return;
    m_radius = r;
    emit radiusChanged();
    update();
}

void RippleItem::setActive(bool a)
{
    setFlag(ItemHasContents, a);
    setVisible(a);
    if (a == m_active)
        return;
    m_active = a;
    emit activeChanged();
    if (!a)
        emit removed();
}

qreal RippleItem::radiusAt(int t, qreal endRadius, int growMs, int collapseAtMs, int removeAtMs)
{
    // Removal wins over collapse, and collapse over growth. With times 250, 300, 330 and an end
    // radius of 150, t = 305 gives 75, t = 310 gives 0 and t = 330 gives -1.
    if (removeAtMs >= 0 && t >= removeAtMs)
        return -1;
    if (collapseAtMs >= 0 && t >= collapseAtMs)
        return endRadius * qMax(0.0, 1.0 - qreal(t - collapseAtMs) / kCollapseMs);
    if (growMs <= 0 || t >= growMs)
        return endRadius;
    static const QEasingCurve outCubic(QEasingCurve::OutCubic);
    return endRadius * outCubic.valueForProgress(qreal(qMax(0, t)) / growMs);
}

void RippleItem::start(qreal x, qreal y, int growMs, int collapseAtMs, int removeAtMs)
{
    // Drops a running animation first, or its ticks would go on changing the new ripple's radius.
    delete m_anim.data();
    m_center = QPointF(x, y);
    const qreal end = width() + 50;
    // The clock must reach the last phase: 250, 300 and 330 give the largest of 250, 310 and 330.
    int total = qMax(growMs, 0);
    if (collapseAtMs >= 0)
        total = qMax(total, collapseAtMs + kCollapseMs);
    if (removeAtMs >= 0)
        total = qMax(total, removeAtMs);
    setRadius(0);
    setActive(true);
    auto* anim = new QVariantAnimation(this);
    anim->setStartValue(0);
    anim->setEndValue(total);
    anim->setDuration(qMax(total, 1));
    connect(anim, &QVariantAnimation::valueChanged, this, [=, this](const QVariant& v) {
        const qreal r = radiusAt(v.toInt(), end, growMs, collapseAtMs, removeAtMs);
        if (r < 0)
            clear();
        else
            setRadius(r);
    });
    m_anim = anim;
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

void RippleItem::clear()
{
    // The animation was started with DeleteWhenStopped, so stopping it also disposes of it.
    if (m_anim)
        m_anim->stop();
    setRadius(0);
    setActive(false);
}

void RippleItem::paint(QPainter* p)
{
    if (m_radius <= 0)
        return;
    QPainterPath shape;
    shape.addRoundedRect(boundingRect(), m_cornerRadius, m_cornerRadius);
    p->setRenderHint(QPainter::Antialiasing);
    p->setClipPath(shape);
    p->setPen(Qt::NoPen);
    p->setBrush(m_color);
    p->drawEllipse(m_center, m_radius, m_radius);
}

}  // namespace fs
