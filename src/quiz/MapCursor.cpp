/*
 * Lets the player choose a state by keyboard. An event filter on the screen's window sees key
 * presses before the focused item does: plain arrows go to step(), which moves to a neighbouring
 * state through setState(), scrolls it into view and takes the focus; Enter and Space hand the
 * current state to the screen's pickState(). takesArrows() and takesEnter() decide from the focus
 * whether a key is the cursor's; a key that is not goes on to its usual receiver.
 */
#include "quiz/MapCursor.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <cmath>

#include "camera/MapCamera.h"
#include "camera/MapScreen.h"
#include "map/StateMapItem.h"
#include "core/Announce.h"
#include "quiz/QuizRules.h"

namespace fs {

namespace {
// The sign of ctry is dropped so that the centre lies on the same y axis as the outline's points,
// which are used as they are.
QPointF centreOf(const StateRecord& r)
{
    return {r.ctrx, std::abs(r.ctry)};
}

// Keys whose meaning is a control's own while it has the focus.
bool ownsArrows(const QQuickItem* focus)
{
    // The focus may sit on an item deep inside the control, so its parents are searched too.
    for (const QQuickItem* i = focus; i; i = i->parentItem())
        if (i->inherits("QQuickFlickable") || i->inherits("QQuickPopupItem") || i->objectName() == QLatin1String("dropMenu"))
            return true;
    return false;
}
}  // namespace

MapCursor::MapCursor(MapScreen* screen) : QObject(screen), m_screen(screen)
{
    connect(screen, &QQuickItem::windowChanged, this, &MapCursor::watch);
    // windowChanged is not emitted for a window the screen is already in.
    watch(screen->window());
}

MapCursor::~MapCursor()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

void MapCursor::watch(QQuickWindow* window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

void MapCursor::setItem(QQuickItem* item)
{
    if (item == m_item)
        return;
    m_item = item;
    emit itemChanged();
}

void MapCursor::setAnnouncer(QQuickItem* item)
{
    if (item == m_announcer)
        return;
    m_announcer = item;
    emit itemChanged();
}

QString MapCursor::name() const
{
    return m_state.isEmpty() ? QString() : QCoreApplication::translate("states", m_state.toUtf8().constData());
}

// An unknown or empty name clears the cursor. Setting the same state again still rebuilds the
// outline, since the camera may now look at another copy of the map, but is not spoken again.
void MapCursor::setState(const QString& state)
{
    const StateRecord* r = m_screen->record(state);
    const QString now = r ? state : QString();
    m_outline.clear();
    if (r) {
        // On the copy of the map the player looks at.
        const MapCamera* cam = m_screen->camera();
        // The centre is moved by whole periods to the copy nearest the camera: with the camera 1.8
        // periods to its right, the shift rounds to 2 periods.
        const double shift = cam ? std::round((cam->position().x() - centreOf(*r).x()) / StateMapItem::kPeriod) * StateMapItem::kPeriod : 0;
        for (const QPoint& v : r->vert)
            m_outline << QPointF(v.x() + shift, v.y());
    }
    // A small state's outline is a few pixels: the finger-sized ring shows where it is.
    m_screen->namedPointer(r && r->per <= MapScreen::kSmallStatePer ? now : QString());
    // Compared before m_state is overwritten. changed() goes out before the reader is told, so
    // that the new name is there when it asks.
    const bool moved = now != m_state;
    m_state = now;
    emit changed();
    // A reader speaks the focused element's new name as if the focus had come to it anew.
    if (moved && m_item && m_item->hasActiveFocus() && QAccessible::isActive()) {
        QAccessibleEvent named(m_item, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        QAccessibleEvent focus(m_item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    if (moved && !m_state.isEmpty() && m_item && m_item->hasActiveFocus())
        announce(m_announcer);
}

QString MapCursor::stateNearViewCentre() const
{
    const MapCamera* cam = m_screen->camera();
    if (!cam)
        return {};
    const QPointF mid = cam->screenToMap(QPointF(cam->visibleSize().width() / 2, cam->visibleSize().height() / 2));
    QString best;
    double bestDist = std::numeric_limits<double>::infinity();
    for (const StateRecord& r : m_screen->states().txtJson()) {
        QPointF c = centreOf(r);
        // Each centre is measured on its copy nearest the view. With the view at 0.9 of a period
        // and a centre at 0.1, the centre moves to 1.1 and is 0.2 away instead of 0.8.
        c.rx() += std::round((mid.x() - c.x()) / StateMapItem::kPeriod) * StateMapItem::kPeriod;
        if (const double d = std::hypot(c.x() - mid.x(), c.y() - mid.y()); d < bestDist) {
            bestDist = d;
            best = r.name;
        }
    }
    return best;
}

void MapCursor::step(int dx, int dy)
{
    // The first arrow only puts the cursor on the map; its direction counts from the second on.
    if (m_state.isEmpty()) {
        setState(stateNearViewCentre());
    } else {
        // The centres are gathered in table order, so the index that comes back is also the
        // state's row. A negative one means no neighbour that way, and the cursor stays.
        const auto& table = m_screen->states().txtJson();
        QList<QPointF> centres;
        int from = -1;
        for (const StateRecord& r : table) {
            if (r.name == m_state)
                from = int(centres.size());
            centres << centreOf(r);
        }
        const int next = quiz::neighbourInDirection(centres, from, QPointF(dx, dy));
        if (next >= 0)
            setState(table[next].name);
    }
    // Must follow setState(), whose outline tells which copy of the map to show.
    keepInView();
    if (m_item && !m_item->hasActiveFocus())
        m_item->forceActiveFocus(Qt::OtherFocusReason);
}

void MapCursor::keepInView()
{
    MapCamera* cam = m_screen->camera();
    const StateRecord* r = m_screen->record(m_state);
    // The first outline point less the record's own first vertex gives back the shift chosen in
    // setState(). A non-empty outline also guarantees that this vertex exists.
    if (!cam || !r || m_outline.isEmpty())
        return;
    // The state's centre kept inside the middle four fifths of the view.
    const QPointF c = cam->mapToScreen(QPointF(m_outline.first().x() - r->vert.first().x() + centreOf(*r).x(), centreOf(*r).y()));
    const QSizeF v = cam->visibleSize();
    const QRectF inner(v.width() * 0.1, v.height() * 0.1, v.width() * 0.8, v.height() * 0.8);
    if (inner.contains(c))
        return;
    // The camera moves just far enough: in a view 1000 wide the inner area runs from 100 to 900,
    // so a centre at 960 moves the view by 60 screen units, turned into map units by the zoom. At
    // the map's limits the clamped position may stop short of that.
    const QPointF to(std::clamp(c.x(), inner.left(), inner.right()), std::clamp(c.y(), inner.top(), inner.bottom()));
    cam->setPositionClamped(cam->position() + (c - to) * cam->zoom());
}

void MapCursor::answer()
{
    if (!m_state.isEmpty())
        m_screen->pickState(m_state);
}

// The arrows are the cursor's unless a list, a pop-up or a menu has the focus, or a text field.
bool MapCursor::takesArrows() const
{
    if (!m_screen->isVisible() || !m_window)
        return false;
    QQuickItem* focus = m_window->activeFocusItem();
    // No focused item, or just the window's root, means that no control is using the keys.
    if (!focus || focus == m_window->contentItem())
        return true;
    // Asked before the ancestor test, because such a control may itself lie inside the screen.
    if (focus->inherits("QQuickTextInput") || focus->inherits("QQuickTextEdit") || ownsArrows(focus))
        return false;
    return focus == m_screen || m_screen->isAncestorOf(focus);
}

// Enter and Space answer while the cursor has the focus (a focused button keeps its own press).
bool MapCursor::takesEnter() const
{
    // Narrower than takesArrows(): a focused button inside the screen lets the arrows through to
    // the cursor but keeps Enter and Space.
    if (m_state.isEmpty() || !m_screen->isVisible() || !m_window)
        return false;
    QQuickItem* focus = m_window->activeFocusItem();
    return (m_item && focus == m_item) || !focus || focus == m_window->contentItem() || focus == m_screen;
}

bool MapCursor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // The keypad modifier is left out on purpose of this test, as the keypad's Enter carries it
    // and must still answer.
    if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!takesArrows())
            return false;
        step(key->key() == Qt::Key_Left ? -1 : key->key() == Qt::Key_Right ? 1 : 0,
             key->key() == Qt::Key_Up ? -1 : key->key() == Qt::Key_Down ? 1 : 0);
        // Returning true uses up the key, so the focused item does not act on it as well.
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!takesEnter())
            return false;
        answer();
        return true;
    default:
        return false;
    }
}

}  // namespace fs
