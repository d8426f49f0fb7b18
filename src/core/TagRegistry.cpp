/*
 * Keeps two maps in step: m_members lists the elements of each tag, and m_watch holds one
 * destroyed connection per tagged element, however many tags it has. The first tag opens that
 * connection, losing the last one closes it, and forget clears both maps when an element dies.
 */
#include "core/TagRegistry.h"

#include <QQuickItem>

namespace fs {

void TagRegistry::add(QObject* element, const QString& tag)
{
    if (!element)
        return;
    auto& list = m_members[tag];
    if (list.contains(element))
        return;
    list.append(element);
    if (!m_watch.contains(element))
        m_watch.insert(element, connect(element, &QObject::destroyed, this, [this, element] { forget(element); }));
}

void TagRegistry::remove(QObject* element, const QString& tag)
{
    auto it = m_members.find(tag);
    if (it == m_members.end())
        return;
    it->removeAll(element);
    if (it->isEmpty())
        m_members.erase(it);
    // The watch goes only with the last tag: an element in two groups that leaves one is still
    // watched for the other.
    if (tagsOf(element).isEmpty())
        disconnect(m_watch.take(element));
}

bool TagRegistry::has(const QObject* element, const QString& tag) const
{
    auto it = m_members.constFind(tag);
    return it != m_members.constEnd() && it->contains(const_cast<QObject*>(element));
}

QList<QObject*> TagRegistry::members(const QString& tag) const
{
    return m_members.value(tag);
}

QStringList TagRegistry::tagsOf(const QObject* element) const
{
    QStringList out;
    for (auto it = m_members.constBegin(); it != m_members.constEnd(); ++it)
        if (it->contains(const_cast<QObject*>(element)))
            out << it.key();
    return out;
}

void TagRegistry::destroyAll(const QString& tag)
{
    // Taking the list out first makes tagsOf below see only an element's other tags, and keeps the
    // loop off the live map.
    const auto list = m_members.take(tag);
    for (QObject* o : list) {
        if (tagsOf(o).isEmpty())
            disconnect(m_watch.take(o));
        if (auto* item = qobject_cast<QQuickItem*>(o))
            item->setVisible(false);  // gone from the picture now, freed once control returns
        o->deleteLater();
    }
}

void TagRegistry::forget(QObject* element)
{
    for (auto it = m_members.begin(); it != m_members.end();) {
        it->removeAll(element);
        it = it->isEmpty() ? m_members.erase(it) : std::next(it);
    }
    m_watch.remove(element);
}

}  // namespace fs
