/*
 * Runs a one-shot wait as a self-deleting animation, with m_anim marking the current one.
 */
#include "menus/Delay.h"

#include "core/WaitAnimation.h"

namespace fs {

void Delay::start(int ms)
{
    stop();
    auto* w = new WaitAnimation(ms, this);
    m_anim = w;
    connect(w, &QAbstractAnimation::finished, this, [this, w] {
        if (m_anim != w)
            return;
        // Cleared before the signals, so a handler can start a new wait.
        m_anim = nullptr;
        emit runningChanged();
        emit triggered();
    });
    w->start(QAbstractAnimation::DeleteWhenStopped);
    emit runningChanged();
}

void Delay::stop()
{
    if (!m_anim)
        return;
    auto* w = m_anim.data();
    m_anim = nullptr;
    w->stop();
    emit runningChanged();
}

}  // namespace fs
