#pragma once
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantAnimation>

namespace fs {

// A one-shot wait on the animation clock for views: "after 0.1 s, without blocking the frame".
// Dies with its owner, so a wait never fires into a screen that was left.
//
//   Delay { id: openLater; onTriggered: ScreenSwitcher.open("mainMenu") }
//   openLater.start(120)
//
// Starting again restarts the wait. (A QML Timer or a lone PauseAnimation would run on the wall
// clock instead of the game clock.)
class Delay : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
public:
    explicit Delay(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE void start(int ms);
    Q_INVOKABLE void stop();
    bool running() const { return !m_anim.isNull(); }

signals:
    void triggered();
    void runningChanged();

private:
    QPointer<QVariantAnimation> m_anim;
};

}  // namespace fs
