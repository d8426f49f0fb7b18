#pragma once
#include <QHash>
#include <QObject>
#include <QPointF>

namespace fs {

// Turns raw finger positions into the two gestures the camera understands: a single-finger drag
// (relative motion) and a two-finger pinch. A pinch reports the previous finger distance as its
// spread and the change of distance as relChange, so a camera zooming by spread/(spread+change)
// keeps the map under the fingers. Wheel steps and the zoom buttons arrive as pinches too.
class GestureRecognizer : public QObject
{
    Q_OBJECT
public:
    static constexpr double kWheelSpread = 200.0;
    static constexpr double kWheelChange = 40.0;
    static constexpr int kWheelStepAngle = 120;  // eighths of a degree per notch

    explicit GestureRecognizer(QObject* parent = nullptr) : QObject(parent) {}

    void touchDown(int finger, QPointF pos);
    void touchMotion(int finger, QPointF pos);
    void touchUp(int finger);
    void cancel();
    // angleDeltaY as the platform reports it (positive = wheel up). Fine-grained deltas from
    // touchpads add up to whole steps; each step is a pinch at pos.
    void wheel(QPointF pos, int angleDeltaY);
    void injectPinch(QPointF centre, double spread, double relChange) { emit pinch(centre, spread, relChange); }

    int fingersDown() const { return int(m_fingers.size()); }

signals:
    void drag(QPointF pos, QPointF rel);
    void pinch(QPointF centre, double spread, double relChange);

private:
    QHash<int, QPointF> m_fingers;
    int m_wheelRest = 0;
};

}  // namespace fs
