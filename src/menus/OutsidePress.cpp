/*
 * Listens to the window that holds the box through an event filter and emits pressed() for presses
 * outside it. setBox() also follows the box's windowChanged signal, so watch() moves the filter
 * along when the box changes windows.
 */
#include "menus/OutsidePress.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QTouchEvent>

namespace fs {

void OutsidePress::setBox(QQuickItem* box)
{
    if (m_box == box)
        return;
    // A destroyed box has already cleared the QPointer, and Qt dropped its connection with it.
    if (m_box)
        disconnect(m_windowConn);
    m_box = box;
    if (box) {
        m_windowConn = connect(box, &QQuickItem::windowChanged, this, &OutsidePress::watch);
        // windowChanged reports only later moves, so the present window is taken here.
        watch(box->window());
    } else {
        watch(nullptr);
    }
    emit boxChanged();
}

void OutsidePress::watch(QQuickWindow* w)
{
    if (m_window == w)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = w;
    if (w)
        w->installEventFilter(this);
}

bool OutsidePress::isOutside(QPointF scenePos) const
{
    if (!m_box)
        return false;
    return !m_box->contains(m_box->mapFromScene(scenePos));
}

bool OutsidePress::eventFilter(QObject*, QEvent* event)
{
    if (!m_enabled || !m_box || !m_box->isVisible())
        return false;
    bool outside = false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        outside = isOutside(static_cast<QMouseEvent*>(event)->scenePosition());
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate: {  // a further finger coming down
        const auto* t = static_cast<QTouchEvent*>(event);
        // An update also lists fingers that are held or moving; only newly pressed ones count.
        for (const QEventPoint& p : t->points())
            if (p.state() == QEventPoint::Pressed && isOutside(p.scenePosition()))
                outside = true;
        break;
    }
    default:
        break;
    }
    if (outside)
        emit pressed();
    return false;  // never consumed
}

}  // namespace fs
