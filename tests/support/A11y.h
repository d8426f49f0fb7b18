#pragma once
#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <functional>

// The game as a screen reader sees it: the window's accessible tree, searched by role and name,
// and the press action a reader sends. Hidden elements are skipped, as a reader skips them;
// names match in any case.
namespace a11y {

inline QAccessibleInterface* find(QAccessibleInterface* node, QAccessible::Role role, const QString& name)
{
    if (!node || node->state().invisible)
        return nullptr;
    if (node->role() == role && node->text(QAccessible::Name).compare(name, Qt::CaseInsensitive) == 0)
        return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* hit = find(node->child(i), role, name))
            return hit;
    return nullptr;
}

inline QAccessibleInterface* find(QQuickWindow& window, QAccessible::Role role, const QString& name)
{
    return find(QAccessible::queryAccessibleInterface(&window), role, name);
}

inline void collect(QAccessibleInterface* node, QAccessible::Role role, QStringList& out)
{
    if (!node || node->state().invisible)
        return;
    if (node->role() == role)
        out << node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i)
        collect(node->child(i), role, out);
}

// Every shown element of a role, in the tree's order (what a reader walks through).
inline QStringList names(QQuickWindow& window, QAccessible::Role role = QAccessible::Button)
{
    QStringList out;
    collect(QAccessible::queryAccessibleInterface(&window), role, out);
    return out;
}

// Every shown element of a role among those an item holds, in the tree's order.
inline QStringList names(QQuickWindow& window, QQuickItem* within, QAccessible::Role role = QAccessible::Button)
{
    QStringList out;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (!node || node->state().invisible)
            return;
        auto* item = qobject_cast<QQuickItem*>(node->object());
        if (item && within->isAncestorOf(item) && node->role() == role)
            out << node->text(QAccessible::Name);
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(&window));
    return out;
}

// The reader's press on the named button (within an element, or anywhere in the window); false
// when there is no such button or it offers no press action.
inline bool press(QAccessibleInterface* within, const QString& name, QAccessible::Role role = QAccessible::Button)
{
    QAccessibleInterface* node = find(within, role, name);
    if (!node || !node->actionInterface()
        || !node->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}
inline bool press(QQuickWindow& window, const QString& name, QAccessible::Role role = QAccessible::Button)
{
    return press(QAccessible::queryAccessibleInterface(&window), name, role);
}
// The named button among the elements an item shows (an overlay's own close button).
inline bool press(QQuickWindow& window, QQuickItem* within, const QString& name, QAccessible::Role role = QAccessible::Button)
{
    std::function<QAccessibleInterface*(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) -> QAccessibleInterface* {
        if (!node || node->state().invisible)
            return nullptr;
        auto* item = qobject_cast<QQuickItem*>(node->object());
        if (item && within->isAncestorOf(item) && node->role() == role
            && node->text(QAccessible::Name).compare(name, Qt::CaseInsensitive) == 0)
            return node;
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface* hit = walk(node->child(i)))
                return hit;
        return nullptr;
    };
    QAccessibleInterface* node = walk(QAccessible::queryAccessibleInterface(&window));
    if (!node || !node->actionInterface())
        return false;
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

}  // namespace a11y
