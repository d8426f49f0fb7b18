#pragma once
#include <QVariantAnimation>

namespace fs {

// A wait on the animation clock: a leaf animation that animates nothing. QPauseAnimation would
// do, but when only pauses run, Qt times them with a wall-clock timer instead of the driver.
class WaitAnimation : public QVariantAnimation
{
public:
    WaitAnimation(int ms, QObject* parent) : QVariantAnimation(parent)
    {
        setStartValue(0);
        setEndValue(1);
        setDuration(qMax(0, ms));
    }

protected:
    void updateCurrentValue(const QVariant&) override {}
};

}  // namespace fs
