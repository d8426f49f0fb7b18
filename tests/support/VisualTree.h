#pragma once
#include <QQuickItem>
#include <QString>

// An item by object name in the visual tree under root: overlays and a repeater's delegates
// are not QObject children of what shows them.
inline QQuickItem* findIn(QQuickItem* root, const QString& name)
{
    if (!root || root->objectName() == name)
        return root;
    for (QQuickItem* c : root->childItems())
        if (QQuickItem* hit = findIn(c, name))
            return hit;
    return nullptr;
}
