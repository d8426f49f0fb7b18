/*
 * Remembers the last position of each finger that is down and compares every motion with it. One
 * finger gives a drag, two give a pinch, and three or more only update the stored positions.
 */
#include "camera/GestureRecognizer.h"

#include <QLineF>

namespace fs {

void GestureRecognizer::touchDown(int finger, QPointF pos)
{
    m_fingers.insert(finger, pos);
}

void GestureRecognizer::touchMotion(int finger, QPointF pos)
{
    auto it = m_fingers.find(finger);
    if (it == m_fingers.end())
        return;
    const QPointF old = *it;
    if (m_fingers.size() == 1) {
        *it = pos;
        emit drag(pos, pos - old);
        return;
    }
    if (m_fingers.size() != 2) {
        *it = pos;
        return;
    }
    QPointF other;
    for (auto o = m_fingers.cbegin(); o != m_fingers.cend(); ++o)
        if (o.key() != finger)
            other = o.value();
    *it = pos;
    // With the other finger at (0,0), a move from (100,0) to (150,0) emits centre (75,0), spread
    // 100, change +50.
    const double was = QLineF(old, other).length();
    const double now = QLineF(pos, other).length();
    if (now != was)
        emit pinch((pos + other) / 2, was, now - was);
}

void GestureRecognizer::touchUp(int finger)
{
    m_fingers.remove(finger);
}

void GestureRecognizer::cancel()
{
    m_fingers.clear();
}

void GestureRecognizer::wheel(QPointF pos, int angleDeltaY)
{
    // The remainder carries over between calls: three deltas of 50 make one step and leave 30.
    m_wheelRest += angleDeltaY;
    while (m_wheelRest >= kWheelStepAngle) {
        m_wheelRest -= kWheelStepAngle;
        emit pinch(pos, kWheelSpread, +kWheelChange);  // wheel up: closer
    }
    while (m_wheelRest <= -kWheelStepAngle) {
        m_wheelRest += kWheelStepAngle;
        emit pinch(pos, kWheelSpread, -kWheelChange);  // wheel down: farther
    }
}

}  // namespace fs
