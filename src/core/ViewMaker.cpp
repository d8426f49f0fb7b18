/*
 * Builds a view in two phases, so that the type check, properties, parent and placed callback all
 * come between beginCreate and completeCreate, before its bindings are first evaluated.
 */
#include "core/ViewMaker.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace fs {

QObject* makeView(QQmlComponent* component, QQuickItem* parent, const QObject* owner, const QMetaObject& type,
                  const QVariantMap& props, const std::function<void(QObject*)>& placed)
{
    if (!component)
        return nullptr;
    QQmlContext* ctx = component->creationContext() ? component->creationContext() : qmlContext(owner);
    QObject* o = component->beginCreate(ctx);
    if (!o) {
        qWarning().noquote() << "view" << component->url().toString() << component->errorString();
        return nullptr;
    }
    if (!type.cast(o)) {
        qWarning().noquote() << "view" << component->url().toString() << "makes a" << o->metaObject()->className()
                             << "not a" << type.className();
        // Nothing owns the object yet, so it is deleted here.
        delete o;
        return nullptr;
    }
    if (!props.isEmpty())
        component->setInitialProperties(o, props);
    if (auto* item = qobject_cast<QQuickItem*>(o); item && parent) {
        // The first parent places the item in the scene, the second owns it and deletes it along
        // with itself.
        item->setParentItem(parent);
        item->setParent(parent);
    }
    if (placed)
        placed(o);
    component->completeCreate();
    return o;
}

}  // namespace fs
