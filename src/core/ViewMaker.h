#pragma once
#include <QQuickItem>
#include <QVariantMap>
#include <functional>

class QQmlComponent;

namespace fs {

// Makes an item of a view component for C++ that places views itself (markers, banners, flags,
// pop-ups): in the component's own context (else the context of `owner`), with `props` as its
// initial properties, under `parent` (if any), and `placed` run on it before it completes (so its
// bindings first see where it is). A component that fails, or makes no `type`, is logged and
// gives null.
QObject* makeView(QQmlComponent* component, QQuickItem* parent, const QObject* owner, const QMetaObject& type,
                  const QVariantMap& props = {}, const std::function<void(QObject*)>& placed = {});

template <class T>
T* makeView(QQmlComponent* component, QQuickItem* parent, const QObject* owner, const QVariantMap& props = {},
            const std::function<void(T*)>& placed = {})
{
    return static_cast<T*>(makeView(component, parent, owner, T::staticMetaObject, props,
                                    placed ? [&placed](QObject* o) { placed(static_cast<T*>(o)); }
                                           : std::function<void(QObject*)>()));
}

}  // namespace fs
