#pragma once
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

namespace fs {

// Named groups of view elements. An element leaves every group when it is destroyed, so callers
// never see dangling members. Members keep the order in which they were tagged.
class TagRegistry : public QObject
{
    Q_OBJECT
public:
    explicit TagRegistry(QObject* parent = nullptr) : QObject(parent) {}

    void add(QObject* element, const QString& tag);
    void remove(QObject* element, const QString& tag);
    bool has(const QObject* element, const QString& tag) const;
    QList<QObject*> members(const QString& tag) const;
    QStringList tagsOf(const QObject* element) const;
    // Deletes every member of the tag (deferred, so a member may remove its own group).
    void destroyAll(const QString& tag);

private:
    void forget(QObject* element);
    QHash<QString, QList<QObject*>> m_members;
    QHash<const QObject*, QMetaObject::Connection> m_watch;
};

}  // namespace fs
