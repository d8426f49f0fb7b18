#pragma once
#include <QEasingCurve>
#include <QVariant>

class QAbstractAnimation;
class QAnimationGroup;
class QObject;

namespace fs::explore {

// One step of an opening or closing animation: a property from a value to a value.
struct TweenStep
{
    QObject* target;
    const char* property;
    QVariant from, to;
    int ms;
    int delayMs;
};

// A property tween that starts after `delayMs`, holding its start value meanwhile. The hold is a
// tween too, since a pause alone is timed by the wall clock, not by the animation driver.
QAbstractAnimation* tween(const TweenStep& s, QEasingCurve::Type curve, QObject* parent = nullptr);
// Steps that run together, every one set to its start value at once. Steps with no target are
// left out. The group is not started.
QAnimationGroup* tweenGroup(const QList<TweenStep>& steps, QEasingCurve::Type curve, QObject* parent);

}  // namespace fs::explore
