#pragma once
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

namespace fs {
class WaitAnimation;

// One press at a time for a control: a press takes the lock, and the control ignores presses
// until it is released, by the control itself or after a time on the animation clock. Every
// button of the game locks through this, so the rule has one home.
class PressLock : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool locked READ locked NOTIFY lockedChanged)
public:
    explicit PressLock(QObject* parent = nullptr);

    bool locked() const { return m_locked; }
    // False (and nothing changes) while locked. releaseAfterMs >= 0 releases the lock that long
    // after the press; otherwise it holds until release().
    Q_INVOKABLE bool take(int releaseAfterMs = -1);
    Q_INVOKABLE void release();

signals:
    void lockedChanged();

private:
    bool m_locked = false;
    QPointer<WaitAnimation> m_wait;
};

}  // namespace fs
