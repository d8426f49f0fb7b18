/*
 * Keeps a flag that take() sets and release() clears, optionally through a WaitAnimation that
 * calls release() on finishing.
 */
#include "core/PressLock.h"

#include "core/WaitAnimation.h"

namespace fs {

PressLock::PressLock(QObject* parent) : QObject(parent) {}

bool PressLock::take(int releaseAfterMs)
{
    if (m_locked)
        return false;
    m_locked = true;
    emit lockedChanged();
    if (releaseAfterMs >= 0) {
        auto* w = new WaitAnimation(releaseAfterMs, this);
        connect(w, &QAbstractAnimation::finished, this, &PressLock::release);
        m_wait = w;
        w->start(QAbstractAnimation::DeleteWhenStopped);
    }
    return true;
}

void PressLock::release()
{
    // An early release stops the wait, so it cannot unlock a later press; m_wait is cleared first
    // in case stop() re-enters here.
    if (m_wait) {
        WaitAnimation* w = m_wait.data();
        m_wait = nullptr;
        w->stop();
    }
    if (!m_locked)
        return;
    m_locked = false;
    emit lockedChanged();
}

}  // namespace fs
