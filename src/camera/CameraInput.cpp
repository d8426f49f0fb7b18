/*
 * Turns touch, mouse, wheel and shortcut input into calls on a MapCamera, and frames the states in
 * the part of the screen left free. Touch points and the left mouse button share one path: down(),
 * move() and up() give each a small finger number and tell both the camera and the gesture
 * recognizer, whose drag and pinch signals lead back to the camera. Size changes take another
 * path, through sizeChanged() to queued frame() passes. The two meet in m_framePasses, which
 * player input zeroes to drop pending framing, and m_playerMoved, which stops a mere height change
 * of the frame area from framing again.
 */
#include "camera/CameraInput.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QShortcut>
#include <QTouchEvent>
#include <QWheelEvent>

#include "camera/ZoomLimits.h"

namespace fs {

namespace {
constexpr int kMouseKey = -1;  // touch ids are never negative
// One step of an ordinary wheel in Qt's angle delta, so a zoom key press counts as one notch.
constexpr int kWheelNotch = 120;
constexpr double kKeyPanShare = 0.1;
}

CameraInput::CameraInput(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptTouchEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    connect(&m_recognizer, &GestureRecognizer::drag, this, [this](QPointF, QPointF rel) {
        if (m_camera)
            m_camera->dragEvent(rel);
    });
    connect(&m_recognizer, &GestureRecognizer::pinch, this, [this](QPointF c, double spread, double change) {
        if (m_camera)
            m_camera->pinchEvent(c, spread, change);
        // Sent with or without a camera, and after the camera has taken the pinch.
        emit pinched(c, spread, change);
    });
}

CameraInput::~CameraInput() = default;

// Plays the key as a wheel notch at the item's centre, so keys and wheel share the recognizer's
// zoom handling. Without a size there is no centre, and the key does nothing.
void CameraInput::keyZoom(int direction)
{
    if (direction == 0 || width() <= 0 || height() <= 0)
        return;
    // A frame() call may still be queued; at zero it returns at once instead of undoing the
    // player's zoom.
    m_framePasses = 0;
    m_playerMoved = true;
    const QPointF centre(width() / 2, height() / 2);
    if (m_camera)
        m_camera->wheelSeen(centre);
    m_recognizer.wheel(centre, direction > 0 ? kWheelNotch : -kWheelNotch);
}

void CameraInput::keyPan(int dx, int dy)
{
    // Looking left means the map comes right, as under a finger dragged right.
    if (dx == 0 && dy == 0)
        return;
    m_framePasses = 0;
    m_playerMoved = true;
    // With a width of 800, dx = -1 gives a drag of +80.
    if (m_camera)
        m_camera->dragEvent(QPointF(-dx * width() * kKeyPanShare, -dy * height() * kKeyPanShare));
}

void CameraInput::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // Shortcuts belong to a window, so they are rebuilt when the item enters another one, and just
    // dropped when it leaves without a new one.
    if (change == ItemSceneChange)
        makeShortcuts();
}

void CameraInput::makeShortcuts()
{
    // The old set must go first: two live shortcuts on one key are ambiguous to Qt, which then
    // does not emit activated.
    m_shortcuts.clear();
    QQuickWindow* w = window();
    if (!w)
        return;
    auto add = [&](QList<QKeySequence> keys, auto action) {
        auto s = std::make_unique<QShortcut>(w);
        s->setKeys(keys);
        s->setAutoRepeat(true);
        connect(s.get(), &QShortcut::activated, this, [this, action] {
            // The shortcut's parent is the window, not this item, so it would otherwise still act
            // while the item is hidden or disabled.
            if (isVisible() && isEnabled())
                action();
        });
        m_shortcuts.push_back(std::move(s));
    };
    add({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal), QKeySequence::ZoomIn}, [this] { keyZoom(+1); });
    add({QKeySequence(Qt::Key_Minus), QKeySequence::ZoomOut}, [this] { keyZoom(-1); });
    // Without m_arrowsPan, panning needs Shift, and the plain arrows are left unclaimed here.
    const int pan = m_arrowsPan ? 0 : int(Qt::ShiftModifier);
    add({QKeySequence(pan | Qt::Key_Left)}, [this] { keyPan(-1, 0); });
    add({QKeySequence(pan | Qt::Key_Right)}, [this] { keyPan(+1, 0); });
    add({QKeySequence(pan | Qt::Key_Up)}, [this] { keyPan(0, -1); });
    add({QKeySequence(pan | Qt::Key_Down)}, [this] { keyPan(0, +1); });
}

void CameraInput::setArrowsPan(bool on)
{
    if (on == m_arrowsPan)
        return;
    m_arrowsPan = on;
    makeShortcuts();
    emit arrowsPanChanged();
}

void CameraInput::setCamera(MapCamera* c)
{
    if (c == m_camera)
        return;
    // Done before the swap, so the old camera is the one told that its touches are over. The new
    // camera then gets its visible size from sizeChanged().
    cancelAll();
    m_camera = c;
    sizeChanged();
    emit cameraChanged();
}

void CameraInput::setApplyZoomLimits(bool on)
{
    if (on == m_applyZoomLimits)
        return;
    m_applyZoomLimits = on;
    emit applyZoomLimitsChanged();
}

void CameraInput::injectPinch(QPointF centre, double spread, double relChange)
{
    m_framePasses = 0;
    m_playerMoved = true;
    m_recognizer.injectPinch(centre, spread, relChange);
}

// Gives a new key the lowest number not in m_last: ids 7 and 9 become fingers 0 and 1, and after 7
// is released the next press gets 0 again. The caller must put the number into m_last straight
// away, or the next key would get the same one.
int CameraInput::fingerFor(int key)
{
    auto it = m_fingerOf.constFind(key);
    if (it != m_fingerOf.constEnd())
        return *it;
    int f = 0;
    while (m_last.contains(f))
        ++f;
    m_fingerOf.insert(key, f);
    return f;
}

// A grab taken away before its point was released (another item stole it, the window lost the
// mouse) takes the whole gesture away, as a touch cancel does: otherwise a finger would stay
// down for ever. The ordinary ungrab that follows a release finds the finger already gone.
void CameraInput::watchGrabs(const QPointingDevice* device)
{
    if (!device || m_watched.contains(device))
        return;
    m_watched.append(device);
    // Forgotten on destruction, because a later device could have the same address and would then
    // go unwatched.
    connect(device, &QObject::destroyed, this, [this, device] { m_watched.removeOne(device); });
    connect(device, &QPointingDevice::grabChanged, this,
            [this, device](QObject* grabber, QPointingDevice::GrabTransition t, const QPointerEvent*, const QEventPoint& point) {
                if (grabber != this || (t != QPointingDevice::UngrabExclusive && t != QPointingDevice::CancelGrabExclusive))
                    return;
                const bool touch = device->type() == QInputDevice::DeviceType::TouchScreen;
                // Must match the keys that touchEvent() and mousePressEvent() pass to down(), or
                // the lost grab would not find its finger.
                const int key = touch ? point.id() : kMouseKey;
                if (m_fingerOf.contains(key))
                    cancelAll();
            });
}

// The raw touch reaches the camera before the recognizer's gesture for the same motion.
void CameraInput::down(int key, QPointF pos)
{
    // A second press of a key already down is ignored, so it cannot take a second finger.
    if (m_fingerOf.contains(key))
        return;
    m_framePasses = 0;
    m_playerMoved = true;
    const int f = fingerFor(key);
    m_last.insert(f, pos);
    if (m_camera)
        m_camera->touchDown(f, pos);
    m_recognizer.touchDown(f, pos);
}

void CameraInput::move(int key, QPointF pos)
{
    auto it = m_fingerOf.constFind(key);
    if (it == m_fingerOf.constEnd())
        return;
    const int f = *it;
    const QPointF rel = pos - m_last.value(f);
    // A report without movement is not passed on.
    if (rel.isNull())
        return;
    m_last.insert(f, pos);
    if (m_camera)
        m_camera->touchMotion(f, pos, rel);
    m_recognizer.touchMotion(f, pos);
}

void CameraInput::up(int key, QPointF pos)
{
    auto it = m_fingerOf.constFind(key);
    if (it == m_fingerOf.constEnd())
        return;
    const int f = *it;
    m_fingerOf.remove(key);
    m_last.remove(f);
    // On release the recognizer hears first and the camera second, the reverse of down() and
    // move().
    m_recognizer.touchUp(f);
    if (m_camera)
        m_camera->touchUp(f, pos);
}

// Drops all fingers at once. The maps are emptied first, so a grab change arriving during the
// calls below finds no finger and does not cancel again.
void CameraInput::cancelAll()
{
    m_fingerOf.clear();
    m_last.clear();
    m_recognizer.cancel();
    if (m_camera)
        m_camera->cancelTouches();
}

void CameraInput::touchEvent(QTouchEvent* e)
{
    if (e->type() == QEvent::TouchCancel) {
        cancelAll();
        e->accept();
        return;
    }
    for (const QEventPoint& p : e->points()) {
        switch (p.state()) {
        case QEventPoint::Pressed:
            watchGrabs(e->pointingDevice());
            down(p.id(), p.position());
            break;
        case QEventPoint::Updated:
            move(p.id(), p.position());
            break;
        case QEventPoint::Released:
            up(p.id(), p.position());
            break;
        default:
            break;
        }
    }
    e->accept();
}

void CameraInput::mousePressEvent(QMouseEvent* e)
{
    // Mouse events synthesized from touch are refused; otherwise one finger would count twice,
    // under its touch id and under kMouseKey.
    if (e->button() != Qt::LeftButton || e->source() != Qt::MouseEventNotSynthesized) {
        e->ignore();
        return;
    }
    watchGrabs(e->pointingDevice());
    down(kMouseKey, e->position());
    e->accept();
}

void CameraInput::mouseMoveEvent(QMouseEvent* e)
{
    move(kMouseKey, e->position());
    e->accept();
}

void CameraInput::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        up(kMouseKey, e->position());
    e->accept();
}

void CameraInput::wheelEvent(QWheelEvent* e)
{
    const int dy = e->angleDelta().y();
    // A purely horizontal scroll is left for other items.
    if (dy == 0) {
        e->ignore();
        return;
    }
    m_framePasses = 0;
    m_playerMoved = true;
    if (m_camera)
        m_camera->wheelSeen(e->position());
    m_recognizer.wheel(e->position(), dy);
    e->accept();
}

void CameraInput::geometryChange(const QRectF& g, const QRectF& old)
{
    QQuickItem::geometryChange(g, old);
    if (g.size() != old.size())
        sizeChanged();
}

void CameraInput::componentComplete()
{
    QQuickItem::componentComplete();
    sizeChanged();
}

void CameraInput::sizeChanged()
{
    // Too early while QML is still setting properties; componentComplete() calls again once they
    // are in place.
    if (!m_camera || !isComponentComplete() || width() <= 0 || height() <= 0)
        return;
    m_camera->setVisibleSize(size());
    if (m_applyZoomLimits) {
        const double a = fs::applyZoomLimits(m_camera.data(), size());
        if (a != m_aspect) {
            m_aspect = a;
            emit aspectChanged();
        }
        // Once the screen's layout has followed the new size (its bindings run on the same change).
        m_playerMoved = false;
        // The flag has just been cleared, so a resize frames the states again even if the player
        // had moved the map.
        requestFrame();
    }
}

void CameraInput::requestFrame()
{
    if (!m_frameArea || !isComponentComplete())
        return;
    // A count above zero means a pass is already queued, so a repeated request only raises the
    // count back to 2.
    if (m_framePasses == 0)
        QMetaObject::invokeMethod(this, &CameraInput::frame, Qt::QueuedConnection);
    m_framePasses = 2;
}

QQmlListProperty<QQuickItem> CameraInput::frameKeepOff()
{
    using List = QQmlListProperty<QQuickItem>;
    // The list holds QPointers, so an item destroyed later turns null and freeArea() skips it.
    // Changing the list does not itself request framing.
    return List(this, &m_keepOff,
                [](List* l, QQuickItem* i) { static_cast<QList<QPointer<QQuickItem>>*>(l->data)->append(i); },
                [](List* l) { return static_cast<QList<QPointer<QQuickItem>>*>(l->data)->size(); },
                [](List* l, qsizetype i) -> QQuickItem* { return static_cast<QList<QPointer<QQuickItem>>*>(l->data)->value(i); },
                [](List* l) { static_cast<QList<QPointer<QQuickItem>>*>(l->data)->clear(); });
}

QRectF CameraInput::freeArea() const
{
    if (!m_frameArea)
        return {};
    // The area and the items to avoid may sit anywhere in the scene, so all are mapped into this
    // item's coordinates before they are compared.
    const QRectF bounds = mapRectFromItem(m_frameArea, QRectF(0, 0, m_frameArea->width(), m_frameArea->height()));
    QList<QRectF> keepOff;
    for (const QPointer<QQuickItem>& i : m_keepOff)
        if (i && i->isVisible() && i->width() > 0 && i->height() > 0)
            keepOff << mapRectFromItem(i, QRectF(0, 0, i->width(), i->height()));
    return fs::freeAreaFor(bounds, keepOff, kStatesBounds.size(), m_frameGap);
}

void CameraInput::setFrameArea(QQuickItem* area)
{
    if (m_frameArea == area)
        return;
    // Without this the previous area's height changes would go on requesting frames.
    disconnect(m_frameAreaConn);
    m_frameArea = area;
    if (area) {
        // A room that changes without a resize (the advert banner came up) frames the states
        // again, unless the player has moved the map since they were framed.
        m_frameAreaConn = connect(area, &QQuickItem::heightChanged, this, [this] {
            if (!m_playerMoved)
                requestFrame();
        });
    }
    emit frameAreaChanged();
    // Applies the new area at once; framing is queued from there only while m_applyZoomLimits is
    // on.
    sizeChanged();
}

void CameraInput::frame()
{
    if (m_framePasses <= 0)
        return;  // the player took the camera first
    // One request gives two passes: 2 drops to 1 and queues another, which reaches 0 and ends. The
    // second measures again, picking up layout that settled after the first. It is queued before
    // the checks below, so it runs even if the area has no size yet.
    if (--m_framePasses > 0)
        QMetaObject::invokeMethod(this, &CameraInput::frame, Qt::QueuedConnection);
    if (!m_camera || !m_frameArea || m_frameArea->width() <= 0 || m_frameArea->height() <= 0)
        return;
    const QRectF free = freeArea();
    if (free.isEmpty())
        return;
    fs::frameStates(m_camera.data(), free);
    m_framed = free;
    emit framed();
}

}  // namespace fs
