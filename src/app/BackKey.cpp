/*
 * Turns Escape or Back into a press on the current screen's back control. An event filter on the
 * window's root item looks up the control, finds a press action on it or inside it, and runs that.
 * Hidden, disabled or fully transparent items are passed over together with everything inside
 * them.
 */
#include "app/BackKey.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QQuickItem>

#include "core/GameScreen.h"

namespace fs {
namespace {
bool usable(const QQuickItem* item)
{
    return item && item->isVisible() && item->isEnabled() && item->opacity() > 0;
}

// The accessible press action of a control: its own, or that of its input surface inside it.
QAccessibleActionInterface* pressActionOf(QQuickItem* item)
{
    if (!usable(item))
        return nullptr;
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item))
        if (QAccessibleActionInterface* action = iface->actionInterface())
            if (action->actionNames().contains(QAccessibleActionInterface::pressAction()))
                return action;
    for (QQuickItem* c : item->childItems())
        if (QAccessibleActionInterface* action = pressActionOf(c))
            return action;
    return nullptr;
}

// The screen's ButtonBack, searched top-most first so an overlay's own back button wins.
QQuickItem* backButtonIn(QQuickItem* item)
{
    if (!usable(item))
        return nullptr;
    const QList<QQuickItem*> children = item->childItems();  // in paint order
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        if (QQuickItem* hit = backButtonIn(*it))
            return hit;
    // Tested after the children, so a match deeper inside wins over an outer item of the same
    // name.
    return item->objectName() == QLatin1String("buttonBack") ? item : nullptr;
}
}  // namespace

BackKey::BackKey(QQuickItem* windowRoot, QObject* parent) : QObject(parent)
{
    if (windowRoot)
        windowRoot->installEventFilter(this);
}

QQuickItem* BackKey::controlOf(GameScreen* screen)
{
    if (!screen)
        return nullptr;
    // A control the screen names itself is final: if it is unusable the result is null, with no
    // search by name.
    if (QQuickItem* c = screen->backControl())
        return usable(c) ? c : nullptr;
    return backButtonIn(screen);
}

bool BackKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape && key->key() != Qt::Key_Back)
        return QObject::eventFilter(watched, event);
    // One press acts once: the repeats of a held key and its release do nothing, yet they are
    // still taken below, as is a press that finds no action.
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
        if (QAccessibleActionInterface* action = pressActionOf(controlOf(GameScreen::current())))
            action->doAction(QAccessibleActionInterface::pressAction());
    }
    event->accept();
    return true;
}

}  // namespace fs
