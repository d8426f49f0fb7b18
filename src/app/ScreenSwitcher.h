#pragma once
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>

#include <optional>

#include "core/Navigation.h"

namespace fs {
class GameScreen;

// Shows exactly one screen at a time. Opening a screen builds it from its QML file (kScreens);
// the old screen and everything it owns is destroyed first. Opened by a name no screen has, it
// shows the stand-in screen under that name.
//
//   ScreenSwitcher.open("mainMenu")            (views; C++ opens by Screen through Navigation)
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
    void open(Screen screen, const QVariant& handed = {}) override;
    Q_INVOKABLE void open(const QString& name);
    // Immediate; for start-up and tests. Not from inside a handler of the current screen.
    GameScreen* openNow(Screen screen, const QVariant& handed = {});
    GameScreen* openNow(const QString& name, const QVariant& handed = {});

    GameScreen* current() const;
    QString currentName() const;
    QQuickItem* host() const override { return m_host; }

signals:
    void currentChanged();

private:
    void request(const QString& name, const QVariant& handed);
    GameScreen* build(const QString& file, const QString& name, const QVariant& handed);
    // The screen opens with the keyboard on its first control.
    void focusFirstControl(GameScreen* screen);

    QQmlEngine* m_engine;
    QPointer<QQuickItem> m_host;
    QPointer<GameScreen> m_current;
    struct Request
    {
        QString name;
        QVariant handed;
    };
    std::optional<Request> m_pending;
    bool m_releaseQueued = false;  // the old screens' memory goes back after the next frame
    QTimer m_settledTrim;          // and again once the new one has settled
};

}  // namespace fs
