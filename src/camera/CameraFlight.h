#pragma once
#include <QEasingCurve>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QVariantAnimation>
#include <optional>

namespace fs {
class MapCamera;

// An animated move of a camera: its position to a target and, when asked, its zoom to a value,
// over a duration on an easing curve, on the animation clock. A new flight drops the one
// running; any input that reaches the camera stops the flight where it is, so a touch always
// takes the camera back.
class CameraFlight : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultMs = 1000;

    explicit CameraFlight(MapCamera* camera, QObject* parent = nullptr);
    ~CameraFlight() override;

    void fly(QPointF target, int durationMs = kDefaultMs, const QEasingCurve& curve = QEasingCurve::InOutCubic,
             std::optional<double> zoom = std::nullopt);
    void stop();
    bool running() const;
    MapCamera* camera() const { return m_camera; }

signals:
    // The flight reached its target (not sent when it was stopped or replaced).
    void arrived();

private:
    QPointer<MapCamera> m_camera;
    QPointer<QVariantAnimation> m_anim;
};

}  // namespace fs
