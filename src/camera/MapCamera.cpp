#include "camera/MapCamera.h"

#include <QAbstractAnimation>
#include <QLineF>
#include <cmath>

namespace fs {

namespace {
constexpr double kMaxSpeed = 10000.0;
// A glide slower than this per frame draws nothing new: stop asking for frames.
constexpr double kRestMotion = 0.001;
}  // namespace

// The camera's per-frame work runs on the animation clock, only while something can move.
class FrameTicker : public QAbstractAnimation
{
public:
    explicit FrameTicker(MapCamera* cam) : QAbstractAnimation(cam), m_cam(cam) {}
    int duration() const override { return -1; }
    void begin()
    {
        if (state() == Running)
            return;
        m_last = 0;
        start();
    }

protected:
    void updateCurrentTime(int t) override
    {
        const int dtMs = t - m_last;
        m_last = t;
        if (dtMs > 0)
            m_cam->frame(dtMs / 1000.0);
    }
    void updateState(State newState, State oldState) override
    {
        QAbstractAnimation::updateState(newState, oldState);
        emit m_cam->animatingChanged();
    }

private:
    MapCamera* m_cam;
    int m_last = 0;
};

MapCamera::MapCamera(QObject* parent) : MapView(parent), m_ticker(new FrameTicker(this)) {}

MapCamera::~MapCamera() = default;

void MapCamera::setPosition(QPointF p)
{
    if (p == m_position)
        return;
    m_position = p;
    emit viewChanged();
}

void MapCamera::setZoom(double z)
{
    if (z == m_zoom || !std::isfinite(z) || z <= 0)
        return;
    m_zoom = z;
    emit viewChanged();
}

void MapCamera::setMaxZoom(double z)
{
    if (z == m_maxZoom)
        return;
    m_maxZoom = z;
    emit configChanged();
}

void MapCamera::setMinZoom(double z)
{
    if (z == m_minZoom)
        return;
    m_minZoom = z;
    emit configChanged();
}

void MapCamera::setZoomGesture(int g)
{
    if (g == m_zoomGesture)
        return;
    m_zoomGesture = g;
    emit configChanged();
}

void MapCamera::setMovementGesture(int g)
{
    if (g == m_movementGesture)
        return;
    m_movementGesture = g;
    emit configChanged();
}

void MapCamera::setPanSmooth(double k)
{
    if (k == m_panSmooth)
        return;
    m_panSmooth = k;
    emit configChanged();
}

void MapCamera::setLimits(QRectF r)
{
    if (r == m_limits)
        return;
    m_limits = r;
    emit configChanged();
}

void MapCamera::setCentreAnchor(bool c)
{
    if (c == m_centreAnchor)
        return;
    m_centreAnchor = c;
    emit viewChanged();
}

void MapCamera::setVisibleSize(QSizeF s)
{
    if (s == m_visibleSize)
        return;
    m_visibleSize = s;
    emit viewChanged();
}

QPointF MapCamera::centreOffset() const
{
    return m_centreAnchor ? QPointF(m_visibleSize.width() / 2, m_visibleSize.height() / 2) : QPointF();
}

bool MapCamera::clampInto(QPointF& p) const
{
    const QSizeF v = viewExtent();
    QPointF lo = m_limits.topLeft();
    QPointF hi(m_limits.right() - v.width(), m_limits.bottom() - v.height());
    if (m_centreAnchor) {
        const QPointF half(v.width() / 2, v.height() / 2);
        lo += half;
        hi += half;  // (right, bottom) - V/2 == (right, bottom) - V + V/2
    }
    // Lexicographic: only a view too wide (or exactly as wide and too tall) is refused.
    if (hi.x() < lo.x() || (hi.x() == lo.x() && hi.y() < lo.y()))
        return false;
    double x = p.x(), y = p.y();
    if (x > hi.x()) x = hi.x();
    if (x < lo.x()) x = lo.x();
    if (y > hi.y()) y = hi.y();
    if (y < lo.y()) y = lo.y();
    p = {x, y};
    return true;
}

bool MapCamera::setPositionClamped(QPointF p)
{
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
        return false;
    if (!clampInto(p))
        return false;
    setPosition(p);
    return true;
}

void MapCamera::panStep(QPointF relScreen)
{
    setPositionClamped(m_position - relScreen * m_zoom);
}

void MapCamera::zoomStep(QPointF centre, double spread, double relChange)
{
    const double zi = m_zoom;
    // A spread of zero is ignored; a non-positive denominator (a finger distance that would go
    // to zero or below, or a synthetic pinch with a step past its spread) has no sound meaning.
    if (!(spread > 0) || !(spread + relChange > 0) || !std::isfinite(relChange))
        return;
    double zf = spread * zi / (spread + relChange);
    if (zf == 0 || !std::isfinite(zf))
        return;
    double zd = zf - zi;
    // Pull only toward the bound the zoom moves to: one already outside may come back freely.
    if (zf <= m_minZoom && zd < 0)
        zf = m_minZoom;
    else if (zf >= m_maxZoom && zd > 0)
        zf = m_maxZoom;
    zd = zf - zi;

    const QPointF before = m_position;
    m_zoom = zf;  // the clamp below needs the new extent
    QPointF p = m_position - (centre - centreOffset()) * zd;
    if (!clampInto(p)) {
        m_zoom = zi;
        return;
    }
    m_position = p;
    if (m_zoom != zi || m_position != before)
        emit viewChanged();
}

void MapCamera::setPointer(QPointF p)
{
    if (p == m_pointer)
        return;
    m_pointer = p;
    emit pointerChanged();
}

void MapCamera::touchDown(int finger, QPointF pos)
{
    emit inputArrived();
    setPointer(pos);
    m_fingers.insert(finger, pos);
    if (m_fingers.size() == 1) {
        m_gesture = Gesture::First;
        m_reference = m_position;
        m_velocity = {};
    }
    updateTicker();
}

void MapCamera::touchMotion(int finger, QPointF pos, QPointF)
{
    emit inputArrived();
    setPointer(pos);
    m_fingers.insert(finger, pos);
    if (m_fingers.size() == 1) {
        m_gesture = Gesture::Drag;
    } else if (m_fingers.size() == 2) {
        m_gesture = Gesture::Zoom;
        m_smoothMove = false;
    }
    updateTicker();
}

void MapCamera::touchUp(int finger, QPointF pos)
{
    emit inputArrived();
    setPointer(pos);
    // A finger we never saw go down (its press went to a control) changes nothing.
    if (!m_fingers.contains(finger))
        return;
    if (m_fingers.size() == 1 && m_gesture == Gesture::First) {
        m_gesture = Gesture::Touch;
        m_smoothMove = false;
        m_fingers.remove(finger);
        updateTicker();
        emit clickOnMap();
        return;
    }
    if (m_gesture == Gesture::Drag)
        m_smoothMove = true;
    m_fingers.remove(finger);
    updateTicker();
}

void MapCamera::cancelTouches()
{
    m_fingers.clear();
    m_gesture = Gesture::None;
    m_smoothMove = false;
    updateTicker();
}

void MapCamera::dragEvent(QPointF relScreen)
{
    emit inputArrived();
    if (m_movementGesture == 1)
        panStep(relScreen);
}

void MapCamera::pinchEvent(QPointF centre, double spread, double relChange)
{
    emit inputArrived();
    if (m_zoomGesture == 1)
        zoomStep(centre, spread, relChange);
}

void MapCamera::wheelSeen(QPointF pos)
{
    emit inputArrived();
    setPointer(pos);
}

void MapCamera::frame(double dt)
{
    if (!(dt > 0) || !std::isfinite(dt))
        return;
    if (!m_fingers.isEmpty()) {
        const QPointF disp = m_reference - m_position;
        m_velocity = (m_velocity + disp / dt) / 2;
        m_velocity.setX(std::clamp(m_velocity.x(), -kMaxSpeed, kMaxSpeed));
        m_velocity.setY(std::clamp(m_velocity.y(), -kMaxSpeed, kMaxSpeed));
        m_reference = m_position;
        return;
    }
    if (!m_smoothMove) {
        m_ticker->stop();
        return;
    }
    m_velocity *= std::exp(m_panSmooth * dt);
    // The glide stays inside the limits like every other move, so the position is always the
    // view that is drawn and a tap after a glide into an edge picks what the player sees.
    QPointF p = m_position - m_velocity * dt;
    const QPointF before = m_position;
    if (clampInto(p))
        setPosition(p);
    if (QLineF(before, m_position).length() < kRestMotion)
        m_ticker->stop();
}

bool MapCamera::animating() const
{
    return m_ticker->state() == QAbstractAnimation::Running;
}

void MapCamera::updateTicker()
{
    if (!m_fingers.isEmpty() || m_smoothMove)
        m_ticker->begin();
    else
        m_ticker->stop();
}

QPointF MapCamera::screenToMap(QPointF s) const
{
    return m_position + (s - centreOffset()) * m_zoom;
}

QPointF MapCamera::mapToScreen(QPointF m) const
{
    return (m - m_position) / m_zoom + centreOffset();
}

}  // namespace fs
