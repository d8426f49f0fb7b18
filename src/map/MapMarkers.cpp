/*
 * Builds the markers laid over a map: a tintable picture drawn as one textured rectangle, a
 * pointer made of two such pictures, and an icon that is itself one. The pointer's pictures and
 * the icon start at scale 0, so nothing shows until appear() runs its tweens. Animations are
 * QObject children of their marker, directly or through a group, and so can't outlive it.
 */
#include "map/MapMarkers.h"

#include <QEasingCurve>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

#include "map/MapImages.h"

namespace fs {
namespace {

// Pass a null parent when the tween goes into a group, since addAnimation() takes ownership. The
// explicit start value makes the property jump to `from` on start, whatever it held before.
QPropertyAnimation* tween(QObject* target, const char* prop, qreal from, qreal to, int ms, QEasingCurve::Type curve,
                          QObject* parent)
{
    auto* a = new QPropertyAnimation(target, prop, parent);
    a->setStartValue(from);
    a->setEndValue(to);
    a->setDuration(ms);
    a->setEasingCurve(curve);
    return a;
}

// A tween that starts after `delayMs`. The delay is a held value rather than a pause, since a
// pause alone is timed by the wall clock, not by the animation driver.
QAbstractAnimation* delayed(QObject* target, const char* prop, qreal from, qreal to, int ms, int delayMs,
                            QEasingCurve::Type curve, QObject* parent)
{
    // The two legs add up: a 200 ms tween with a delay of 100 ends at 300 ms.
    auto* seq = new QSequentialAnimationGroup(parent);
    seq->addAnimation(tween(target, prop, from, from, delayMs, QEasingCurve::Linear, nullptr));
    seq->addAnimation(tween(target, prop, from, to, ms, curve, nullptr));
    return seq;
}

}  // namespace

MapPicture::MapPicture(QQuickItem* parent) : PolygonLayer(parent)
{
    setPeriod(1e12);  // a marker is one picture; its layer places it on the right copy
}

void MapPicture::setPicture(const QString& path, qreal size)
{
    const QImage img = MapImages::load(path);
    // Read before the bases are deleted, so a marker keeps its tint when its picture changes.
    const QColor keep = m_poly ? m_poly->tint() : QColor(Qt::white);
    for (StateBase* b : bases())
        delete b;
    // Cleared before the early return, so tint() and setTint() find no stale polygon when the
    // picture can't be read.
    m_poly = nullptr;
    if (img.isNull())
        return;
    // A 200 x 100 picture with size 90 becomes 90 x 45 map units; with size 0 it stays 200 x 100.
    const qreal w = size > 0 ? size : img.width();
    const qreal h = w * img.height() / img.width();
    m_size = QSizeF(w, h);
    const QRectF r(-w / 2, -h / 2, w, h);
    const QPolygonF vert{r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    // Texture corners are in pixels, not 0 to 1, and run in the same order as `vert`.
    const QPolygonF uv{QPointF(0, 0), QPointF(img.width(), 0), QPointF(img.width(), img.height()),
                       QPointF(0, img.height())};
    auto* base = new StateBase(objectName());
    m_poly = new StatePolygon(objectName(), vert, uv, base);
    // Restored before the connection below, so changing the picture doesn't announce a new tint.
    m_poly->setTint(keep);
    connect(m_poly, &StatePolygon::tintChanged, this, &MapPicture::tintChanged);
    setTextureImage(img);
    addBase(base);
}

QColor MapPicture::tint() const
{
    return m_poly ? m_poly->tint() : QColor(Qt::white);
}

// Without a polygon the colour is not remembered, so set the picture first.
void MapPicture::setTint(const QColor& c)
{
    if (m_poly)
        m_poly->setTint(c);
}

const QColor CirclePointer::kWrongTint = QColor(249, 53, 44);

CirclePointer::CirclePointer(QQuickItem* parent) : QQuickItem(parent)
{
    m_outer = new MapPicture(this);
    m_outer->setObjectName(QStringLiteral("outer"));
    m_outer->setPicture(QStringLiteral(":/assets/markers/circlePointerOuter.png"), kSize);
    m_inner = new MapPicture(this);
    m_inner->setObjectName(QStringLiteral("inner"));
    m_inner->setPicture(QStringLiteral(":/assets/markers/circlePointerInner.png"), kSize);
    for (QQuickItem* p : {static_cast<QQuickItem*>(m_outer), static_cast<QQuickItem*>(m_inner)}) {
        p->setTransformOrigin(QQuickItem::TopLeft);  // the picture is centred on the origin
        p->setScale(0);
        p->setOpacity(0);
    }
}

void CirclePointer::appear()
{
    auto* group = new QParallelAnimationGroup(this);
    group->addAnimation(tween(m_outer, "scale", 0, 1, 200, QEasingCurve::OutBack, nullptr));
    group->addAnimation(delayed(m_inner, "scale", 0, 0.6, 200, 100, QEasingCurve::OutBack, nullptr));
    group->addAnimation(tween(m_outer, "opacity", 0, 0.8, 200, QEasingCurve::OutQuad, nullptr));
    group->addAnimation(delayed(m_inner, "opacity", 0, 0.6, 200, 100, QEasingCurve::OutQuad, nullptr));
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void CirclePointer::blink()
{
    // Made on the first call and reused, so later calls add no second animation.
    if (!m_blink) {
        m_blink = new QVariantAnimation(this);
        m_blink->setObjectName(QStringLiteral("blink"));
        m_blink->setDuration(900);
        m_blink->setKeyValueAt(0, 1.0);
        m_blink->setKeyValueAt(0.5, 0.35);
        m_blink->setKeyValueAt(1, 1.0);
        m_blink->setLoopCount(-1);
        // This fades the whole pointer and multiplies with the opacities appear() sets on its
        // pictures: at the low point the outer one shows at 0.8 x 0.35 = 0.28.
        connect(m_blink, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& v) { setOpacity(v.toReal()); });
    }
    m_blink->start();
}

// No size is passed, so the picture is laid out at its pixel size and kFinalScale shrinks it: 100
// pixels end up 20 units wide.
CapitalIcon::CapitalIcon(QQuickItem* parent) : MapPicture(parent)
{
    setObjectName(QStringLiteral("capitalIcon"));
    setPicture(QStringLiteral(":/assets/markers/capitalIcon.png"));
    setTransformOrigin(QQuickItem::TopLeft);
    setScale(0);
}

void CapitalIcon::appear()
{
    tween(this, "scale", 0, kFinalScale, kGrowMs, QEasingCurve::OutBack, this)
        ->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace fs
