/*
 * Builds property animations from steps, singly or as a parallel group, and leaves starting them
 * to the caller.
 */
#include "explore/Tween.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

namespace fs::explore {

QAbstractAnimation* tween(const TweenStep& s, QEasingCurve::Type curve, QObject* parent)
{
    auto* a = new QPropertyAnimation(s.target, s.property);
    a->setStartValue(s.from);
    a->setEndValue(s.to);
    a->setDuration(s.ms);
    a->setEasingCurve(curve);
    if (s.delayMs <= 0) {
        a->setParent(parent);
        return a;
    }
    // The group owns both parts and plays them in turn: a delay of 200 and a duration of 500 take
    // 700 ms in all.
    auto* seq = new QSequentialAnimationGroup(parent);
    auto* hold = new QPropertyAnimation(s.target, s.property);
    hold->setStartValue(s.from);
    hold->setEndValue(s.from);
    hold->setDuration(s.delayMs);
    seq->addAnimation(hold);
    seq->addAnimation(a);
    return seq;
}

QAnimationGroup* tweenGroup(const QList<TweenStep>& steps, QEasingCurve::Type curve, QObject* parent)
{
    auto* g = new QParallelAnimationGroup(parent);
    for (const TweenStep& s : steps) {
        if (!s.target)
            continue;
        // An animation writes nothing before it starts, so the target would show its old value
        // until then.
        s.target->setProperty(s.property, s.from);
        g->addAnimation(tween(s, curve));
    }
    return g;
}

}  // namespace fs::explore
