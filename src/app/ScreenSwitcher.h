#pragma once
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include "core/Navigation.h"

namespace fs {
class GameScreen;

// Shows exactly one screen at a time. Opening a screen builds it from its QML file; the old
// screen and everything it owns is destroyed first. A screen named "fooBar" lives in
// "FooBar.qml"; a name without a file opens the stand-in screen.
class ScreenSwitcher : public QObject, public Navigation
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString currentName READ currentName NOTIFY currentChanged)
public:
    ScreenSwitcher(QQmlEngine* engine, QQuickItem* host, QObject* parent = nullptr);
    ~ScreenSwitcher() override;

    static ScreenSwitcher* instance();
    static ScreenSwitcher* create(QQmlEngine*, QJSEngine*);

    // Navigation; the switcher is the run's navigation while it lives.
    Q_INVOKABLE void open(const QString& name) override;
    // Immediate; for start-up and tests. Not from inside a handler of the current screen.
    GameScreen* openNow(const QString& name);

    GameScreen* current() const;
    QString currentName() const;
    QQuickItem* host() const override { return m_host; }

    static QString fileFor(const QString& screenName);

signals:
    void currentChanged();

private:
    GameScreen* build(const QString& file, const QString& name);

    QQmlEngine* m_engine;
    QPointer<QQuickItem> m_host;
    QPointer<GameScreen> m_current;
    QString m_pending;
};

}  // namespace fs
