#pragma once
#include <QPointer>
#include <QQuickItem>

#include "camera/CameraInput.h"

namespace fs {

// Behind the zoom buttons: each press starts a 0.3 s series that sends one pinch per frame
// (spread 200, change +-step) at the centre of the map area through the input's recognizer.
// Presses during a series add series alongside it. Lives as an item so it can read its window's
// size (in pixels) once, when it is created.
class ZoomButtonsController : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fs::CameraInput* input READ input WRITE setInput NOTIFY inputChanged)
    Q_PROPERTY(double step READ step NOTIFY stepChanged)
    Q_PROPERTY(int running READ running NOTIFY runningChanged)

public:
    static constexpr int kSeriesMs = 300;
    static constexpr double kSpread = 200.0;

    explicit ZoomButtonsController(QQuickItem* parent = nullptr);

    CameraInput* input() const { return m_input; }
    void setInput(CameraInput* i);
    double step() const { return m_step; }
    int running() const { return m_running; }
    // Sets the step from a window size in pixels (done once by itself when first in a window).
    void setWindowPixels(QSizeF px);

    Q_INVOKABLE void zoomIn() { startSeries(+m_step); }
    Q_INVOKABLE void zoomOut() { startSeries(-m_step); }
    // One pinch now at the centre of the map area, spread 200, relative change `change` (positive
    // zooms in): what each frame of a series sends, for screens that zoom in single steps.
    Q_INVOKABLE void pinchOnce(double change);

signals:
    void inputChanged();
    void stepChanged();
    void runningChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void startSeries(double change);
    void readWindowOnce();

    QPointer<CameraInput> m_input;
    double m_step = 0.0;
    bool m_stepRead = false;
    int m_running = 0;
};

}  // namespace fs
