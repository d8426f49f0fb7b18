#include "menus/Delay.h"

namespace fs {
namespace {
class Wait : public QVariantAnimation
{
public:
    Wait(int ms, QObject* parent) : QVariantAnimation(parent)
    {
        setStartValue(0);
        setEndValue(1);
        setDuration(ms);
    }

protected:
    void updateCurrentValue(const QVariant&) override {}
};
}  // namespace

void Delay::start(int ms)
{
    stop();
    auto* w = new Wait(qMax(0, ms), this);
    m_anim = w;
    connect(w, &QAbstractAnimation::finished, this, [this, w] {
        if (m_anim != w)
            return;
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
