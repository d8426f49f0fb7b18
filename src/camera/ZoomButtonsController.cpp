/*
 * Turns a press of a zoom button into a run of pinches on the camera input. The step is read once
 * from the window's size, and startSeries() hands it, signed, to a PinchSeries whose clock ticks
 * call pinchOnce(). Each series keeps its own change, so overlapping ones add up.
 */
#include "camera/ZoomButtonsController.h"

#include <QAbstractAnimation>
#include <QQuickWindow>

#include "camera/ZoomLimits.h"

namespace fs {

namespace {
// One pinch on every frame of a 0.3 s run of the animation clock.
class PinchSeries : public QAbstractAnimation
{
public:
    PinchSeries(std::function<void()> pinch, QObject* parent)
        : QAbstractAnimation(parent), m_pinch(std::move(pinch)) {}
    int duration() const override { return ZoomButtonsController::kSeriesMs; }

protected:
    void updateCurrentTime(int t) override
    {
        if (t <= m_last)  // start() reports time 0 at once: that is not a frame
            return;
        m_last = t;
        m_pinch();
    }

private:
    std::function<void()> m_pinch;
    int m_last = 0;
};
}  // namespace

ZoomButtonsController::ZoomButtonsController(QQuickItem* parent) : QQuickItem(parent) {}

void ZoomButtonsController::setInput(CameraInput* i)
{
    if (i == m_input)
        return;
    m_input = i;
    emit inputChanged();
}

void ZoomButtonsController::setWindowPixels(QSizeF px)
{
    // Set even if the step stays the same, so readWindowOnce() can't replace a size given here.
    m_stepRead = true;
    // A longer side of 1350 pixels gives 8 - 1250 * 6 / 2500 = 5.
    const double s = zoomButtonStep(std::max(px.width(), px.height()));
    if (s != m_step) {
        m_step = s;
        emit stepChanged();
    }
}

void ZoomButtonsController::readWindowOnce()
{
    if (m_stepRead || !window())
        return;
    const QSize w = window()->size();
    if (w.isEmpty())
        return;
    setWindowPixels(QSizeF(w) * window()->effectiveDevicePixelRatio());
}

void ZoomButtonsController::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange)
        readWindowOnce();
}

void ZoomButtonsController::pinchOnce(double change)
{
    // The QPointer turns null if the input is destroyed during a series; the remaining frames then
    // do nothing.
    if (m_input)
        m_input->injectPinch(QPointF(m_input->width() / 2, m_input->height() / 2), kSpread, change);
}

void ZoomButtonsController::startSeries(double change)
{
    readWindowOnce();
    if (!m_input || change == 0)
        return;
    auto* series = new PinchSeries([this, change] { pinchOnce(change); }, this);
    connect(series, &QAbstractAnimation::finished, this, [this, series] {
        // The series is still emitting finished() here, so it can't be deleted on the spot.
        series->deleteLater();
        --m_running;
        emit runningChanged();
    });
    ++m_running;
    emit runningChanged();
    series->start();
}

}  // namespace fs
