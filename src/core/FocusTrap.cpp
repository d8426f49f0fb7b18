/*
 * Confines keyboard focus to the controls of one item by filtering events on its window and on the
 * application object. Trapping starts once three things hold: the component is complete, the trap
 * is active and the area sits in a window; whichever comes last starts it. While engaged, key
 * presses turn into steps along the window's focus chain. Ending removes the filters and gives the
 * focus back through the event loop.
 */
#include "core/FocusTrap.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>

namespace fs {
namespace {
bool shown(const QQuickItem* item)
{
    return item && item->isVisible() && item->isEnabled() && item->window();
}
}  // namespace

FocusTrap::FocusTrap(QObject* parent) : QObject(parent) {}

FocusTrap::~FocusTrap()
{
    // The hand-back that release() posts is addressed to the item that gets the focus, not to this
    // object, so it still runs after the trap is destroyed.
    release();
}

void FocusTrap::setArea(QQuickItem* a)
{
    if (a == m_area)
        return;
    release();
    m_area = a;
    if (m_area)
        connect(m_area, &QQuickItem::windowChanged, this, [this](QQuickWindow* w) {
            // Leaving a window (w null) takes the filter off it but keeps the trap engaged, so
            // watch() alone is enough when the area enters another. engage() is for an area that
            // had no window at the earlier attempt.
            watch(w);
            if (w && m_active && m_complete && !m_engaged)
                engage();
        });
    emit changed();
    if (m_complete && m_active)
        engage();
}

void FocusTrap::setActive(bool a)
{
    if (a == m_active)
        return;
    m_active = a;
    emit changed();
    // Until completion only the flag is kept; componentComplete() acts on it.
    if (!m_complete)
        return;
    if (a)
        engage();
    else
        release();
}

void FocusTrap::componentComplete()
{
    m_complete = true;
    if (m_active)
        engage();
}

void FocusTrap::watch(QQuickWindow* w)
{
    if (m_window == w)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = w;
    if (m_window && m_engaged)
        m_window->installEventFilter(this);
    // Window-wide shortcuts (the map's arrow keys) are asked before any key reaches the window.
    if (m_engaged && QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

void FocusTrap::engage()
{
    if (!m_area || !m_area->window())
        return;
    m_engaged = true;
    QQuickWindow* w = m_area->window();
    // release() leaves m_window set, so without this reset a second engagement on the same window
    // would hit the early return in watch() and install no filter. m_engaged is set earlier
    // because watch() installs filters only while it is true.
    m_window = nullptr;
    watch(w);
    QQuickItem* now = w->activeFocusItem();
    // Focus already inside the area is not recorded, or release() would send it back into the
    // overlay.
    if (now && now != m_area && !m_area->isAncestorOf(now))
        m_return = now;
    // Once the overlay has made its controls (rows of a repeater come after its completion).
    QMetaObject::invokeMethod(this, [this] {
        // The trap may have been released, or the area destroyed, between posting this call and
        // running it.
        if (!m_engaged || !m_area)
            return;
        QQuickItem* now = m_area->window() ? m_area->window()->activeFocusItem() : nullptr;
        if (now && m_area->isAncestorOf(now))
            return;
        QQuickItem* to = shown(m_initial) ? m_initial.data() : stepWithin(m_area, m_area, true);
        if (to)
            to->forceActiveFocus(Qt::PopupFocusReason);
    }, Qt::QueuedConnection);
}

void FocusTrap::release()
{
    if (!m_engaged)
        return;
    m_engaged = false;
    if (m_window)
        m_window->removeEventFilter(this);
    // An overlay may outlive the application object (gone with its window at exit).
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    // The copy lets m_return be emptied now, ready for the next engagement, while the posted call
    // keeps its own guarded pointer.
    QPointer<QQuickItem> back = m_return;
    m_return = nullptr;
    if (!back)
        return;
    // After the overlay has gone from the window, so it cannot take the focus back.
    QMetaObject::invokeMethod(back, [back] {
        if (back && shown(back))
            back->forceActiveFocus(Qt::PopupFocusReason);
    }, Qt::QueuedConnection);
}

// Walks the focus chain from `from`, skipping items outside the area or not shown. With controls A
// and B in the area, forward from B passes the rest of the window and ends at A.
QQuickItem* FocusTrap::stepWithin(QQuickItem* area, QQuickItem* from, bool forward)
{
    if (!area || !from)
        return nullptr;
    QQuickItem* item = from;
    // The window's chain is a ring: at most once round it.
    for (int guard = 0; guard < 10000; ++guard) {
        item = item->nextItemInFocusChain(forward);
        // Back at the start, nothing else qualified: a lone control is returned itself and so
        // keeps the focus, while a walk begun at the area gives null.
        if (!item || item == from)
            return item == from && from != area && area->isAncestorOf(from) ? from : nullptr;
        if (area->isAncestorOf(item) && shown(item))
            return item;
    }
    return nullptr;
}

// These keys must match the ones eventFilter() handles: a key handled there but not claimed here
// can lose to a shortcut.
bool FocusTrap::takes(const QKeyEvent* key) const
{
    switch (key->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Back:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Left:
        return m_arrows;
    default:
        return false;
    }
}

bool FocusTrap::eventFilter(QObject* watched, QEvent* event)
{
    // A hidden area lets every key through, even while the trap is engaged.
    if (!m_engaged || !m_area || !m_area->isVisible())
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        auto* item = qobject_cast<QQuickItem*>(watched);
        // Taken here: an item passed the override would ignore it again, and the shortcut would
        // run instead of the key reaching the window.
        if ((watched == m_window || (item && m_area->isAncestorOf(item))) && takes(static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return false;
    }
    if (watched != m_window || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Shift is left out on purpose, as Shift+Tab means a step back.
    const Qt::KeyboardModifiers chords = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (chords)
        return false;
    QQuickItem* focus = m_window->activeFocusItem();
    const bool inside = focus && m_area->isAncestorOf(focus);
    int step = 0;  // +1 forward, -1 back
    switch (key->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Back:
        // Holding the key down emits once; the repeats are swallowed.
        if (!key->isAutoRepeat())
            emit escapePressed();
        return true;
    case Qt::Key_Tab:
        step = key->modifiers() & Qt::ShiftModifier ? -1 : 1;
        break;
    case Qt::Key_Backtab:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = m_arrows ? 1 : 0;
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = m_arrows ? -1 : 0;
        break;
    default:
        break;
    }
    if (step == 0)
        return false;
    // With the focus outside, the walk starts at the area itself, so a forward step enters at its
    // first control.
    QQuickItem* to = stepWithin(m_area, inside ? focus : m_area.data(), step > 0);
    // A backward step from outside enters at the first control too.
    if (!inside && step < 0)
        to = stepWithin(m_area, m_area, true);
    if (to)
        to->forceActiveFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Consumed even when no control was found, so Tab cannot carry the focus out of the area.
    return true;
}

}  // namespace fs
