/*
 * Moves a MapCamera by animating a fraction from 0 to 1 and blending position, and zoom if given,
 * from the values read when the flight starts. m_anim marks the current flight, and clearing it is
 * what separates a stopped flight from one that arrived.
 */
#include "camera/CameraFlight.h"

#include "camera/MapCamera.h"

namespace fs {

CameraFlight::CameraFlight(MapCamera* camera, QObject* parent) : QObject(parent), m_camera(camera)
{
    if (camera)
        connect(camera, &MapCamera::inputArrived, this, &CameraFlight::stop);
}

CameraFlight::~CameraFlight()
{
    stop();
}

void CameraFlight::fly(QPointF target, int durationMs, const QEasingCurve& curve, std::optional<double> zoom)
{
    stop();
    if (!m_camera)
        return;
    const QPointF from = m_camera->position();
    const double z0 = m_camera->zoom();
    auto* a = new QVariantAnimation(this);
    a->setStartValue(0.0);
    a->setEndValue(1.0);
    a->setDuration(qMax(0, durationMs));
    a->setEasingCurve(curve);
    connect(a, &QVariantAnimation::valueChanged, this, [this, from, target, z0, zoom](const QVariant& v) {
        if (!m_camera)
            return;
        const double t = v.toDouble();
        // Zooming from 1 to 3, t = 0.25 gives 1.5.
        if (zoom)
            m_camera->setZoom(z0 + (*zoom - z0) * t);
        m_camera->setPosition(from + (target - from) * t);
    });
    connect(a, &QAbstractAnimation::finished, this, [this, a] {
        // stop() clears m_anim before stopping the animation, so a dropped flight fails this test.
        if (m_anim == a)
            emit arrived();
    });
    // Set before start(), since a flight of zero duration finishes inside that call.
    m_anim = a;
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

void CameraFlight::stop()
{
    QVariantAnimation* a = m_anim.data();
    m_anim = nullptr;
    if (a)
        a->stop();  // deletes it
}

bool CameraFlight::running() const
{
    return m_anim && m_anim->state() == QAbstractAnimation::Running;
}

}  // namespace fs
