#pragma once
#include <QJSValue>
#include <QPointer>
#include <QQuickItem>
#include <functional>

#include "core/TagRegistry.h"

namespace fs {

// Root of every screen. Owns the screen's tag registry and its non-blocking waits; both die with
// the screen, so nothing it started can fire after it was left.
class GameScreen : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString screenName READ screenName CONSTANT)
    // What the platform back key (Escape, Android Back) presses: the screen's back button, or an
    // open overlay's. Unset: the screen's visible ButtonBack, if any; with none the key does
    // nothing (the main menu, where leaving the game by a stray key would lose the player).
    Q_PROPERTY(QQuickItem* backControl READ backControl WRITE setBackControl NOTIFY backControlChanged)
public:
    explicit GameScreen(QQuickItem* parent = nullptr);
    ~GameScreen() override;

    QString screenName() const { return m_name; }
    void setScreenName(const QString& n) { m_name = n; }
    // What the screen that opened this one handed to it (see Navigation::open); set before
    // the screen's QML completes.
    QVariant handedOver() const { return m_handed; }
    void setHandedOver(const QVariant& v) { m_handed = v; }
    QQuickItem* backControl() const { return m_backControl; }
    void setBackControl(QQuickItem* c);

    Q_INVOKABLE void addTag(QObject* element, const QString& tag) { m_tags.add(element, tag); }
    Q_INVOKABLE void removeTag(QObject* element, const QString& tag) { m_tags.remove(element, tag); }
    Q_INVOKABLE bool hasTag(QObject* element, const QString& tag) const { return m_tags.has(element, tag); }
    Q_INVOKABLE QList<QObject*> tagged(const QString& tag) const { return m_tags.members(tag); }
    // The tags of one element (in no particular order).
    Q_INVOKABLE QStringList tagsOf(QObject* element) const { return m_tags.tagsOf(element); }
    // Gives `to` every tag `from` has (a copy of an element joins its groups).
    void copyTags(const QObject* from, QObject* to)
    {
        for (const QString& t : m_tags.tagsOf(from))
            m_tags.add(to, t);
    }
    Q_INVOKABLE void destroyTagged(const QString& tag) { m_tags.destroyAll(tag); }

    // Waits on the animation clock. The callback runs on the interface thread; a callback whose
    // context object died first never runs. Returns the wait so it can be stopped early.
    QObject* after(int ms, std::function<void()> fn, QObject* context = nullptr);
    Q_INVOKABLE QObject* after(int ms, const QJSValue& callback);
    // After the next frame has been drawn.
    void afterFrame(std::function<void()> fn, QObject* context = nullptr);
    Q_INVOKABLE void afterFrame(const QJSValue& callback);
    // At the end of the current frame: once control is back in the event loop.
    void deferred(std::function<void()> fn, QObject* context = nullptr);
    Q_INVOKABLE void deferred(const QJSValue& callback);

    // The screen currently shown, or null. Set by the screen switcher.
    static GameScreen* current();
    static void setCurrent(GameScreen* s);

signals:
    void backControlChanged();

private:
    QString m_name;
    QVariant m_handed;
    QPointer<QQuickItem> m_backControl;
    TagRegistry m_tags;
};

// "Call the current screen if it offers the operation": null when it does not.
template <class Op>
Op* currentScreenAs()
{
    return qobject_cast<Op*>(GameScreen::current());
}

}  // namespace fs
