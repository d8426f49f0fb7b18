#pragma once
#include <QHash>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <memory>
#include <vector>

#include "camera/GestureRecognizer.h"
#include "camera/MapCamera.h"

class QShortcut;

namespace fs {

// The map's input surface. Put it over the map area and beneath the controls: a press that a
// control takes never reaches it. It hands touches (left mouse button = a finger) and wheel
// steps to the recognizer and the camera, keeps the camera's visible size at its own size and,
// with applyZoomLimits, resets the camera's zoom limits on every change of size. On a keyboard,
// + and - zoom about the centre as a wheel step there does and the arrows move the view by a
// tenth of its size, as a short drag does; they are window shortcuts, so they work whichever
// control has focus, while a text field keeps the keys it types with.
class CameraInput : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fs::MapCamera* camera READ camera WRITE setCamera NOTIFY cameraChanged)
    Q_PROPERTY(bool applyZoomLimits READ applyZoomLimits WRITE setApplyZoomLimits NOTIFY applyZoomLimitsChanged)
    Q_PROPERTY(double aspect READ aspect NOTIFY aspectChanged)
    // The part of the view the states are framed in when the view gets a size (at opening and
    // on every resize); unset: the aspect zoom alone.
    Q_PROPERTY(QQuickItem* frameArea READ frameArea WRITE setFrameArea NOTIFY frameAreaChanged)
    // The controls over the frame area that the states are framed clear of (each one shown at
    // framing time, grown by frameGap); the states take the largest room left between them.
    Q_PROPERTY(QQmlListProperty<QQuickItem> frameKeepOff READ frameKeepOff)
    Q_PROPERTY(qreal frameGap MEMBER m_frameGap NOTIFY frameAreaChanged)
    // The arrows move the view; off (a screen whose arrows move a map cursor), Shift and an
    // arrow do.
    Q_PROPERTY(bool arrowsPan READ arrowsPan WRITE setArrowsPan NOTIFY arrowsPanChanged)
    // Where the states were framed last, in this item's coordinates.
    Q_PROPERTY(QRectF framedArea READ framedArea NOTIFY framed)

public:
    explicit CameraInput(QQuickItem* parent = nullptr);
    ~CameraInput() override;

    MapCamera* camera() const { return m_camera; }
    void setCamera(MapCamera* c);
    bool applyZoomLimits() const { return m_applyZoomLimits; }
    QQuickItem* frameArea() const { return m_frameArea; }
    void setFrameArea(QQuickItem* area);
    void setApplyZoomLimits(bool on);
    double aspect() const { return m_aspect; }  // width / height at the last size change
    QQmlListProperty<QQuickItem> frameKeepOff();
    QRectF framedArea() const { return m_framed; }
    bool arrowsPan() const { return m_arrowsPan; }
    void setArrowsPan(bool on);
    // The free room of the frame area now, clear of the keep-off controls (this item's coordinates).
    Q_INVOKABLE QRectF freeArea() const;

    // A pinch of our own (zoom buttons): reaches the camera exactly as the player's would.
    Q_INVOKABLE void injectPinch(QPointF centre, double spread, double relChange);
    // The keyboard's zoom (+1 in, -1 out) and view moves (-1, 0, +1 on each axis).
    Q_INVOKABLE void keyZoom(int direction);
    Q_INVOKABLE void keyPan(int dx, int dy);

signals:
    void cameraChanged();
    void applyZoomLimitsChanged();
    void frameAreaChanged();
    void aspectChanged();
    void framed();
    void arrowsPanChanged();
    // Every pinch the recognizer delivers, for listeners besides the camera.
    void pinched(QPointF centre, double spread, double relChange);

protected:
    void touchEvent(QTouchEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void frame();
    void requestFrame();
    int fingerFor(int key);  // lowest free finger index for a touch id (or the mouse)
    void watchGrabs(const QPointingDevice* device);
    void down(int key, QPointF pos);
    void move(int key, QPointF pos);
    void up(int key, QPointF pos);
    void cancelAll();
    void sizeChanged();
    void makeShortcuts();

    QPointer<MapCamera> m_camera;
    QPointer<QQuickItem> m_frameArea;
    QList<QPointer<QQuickItem>> m_keepOff;
    qreal m_frameGap = 0;
    QRectF m_framed;
    // Framing runs twice after a size change: the second pass sees the texts the screen fits
    // once the first new layout is known (a question's lines).
    int m_framePasses = 0;
    bool m_playerMoved = false;
    bool m_arrowsPan = true;  // since the states were last framed for a size
    QMetaObject::Connection m_frameAreaConn;
    GestureRecognizer m_recognizer;
    QHash<int, int> m_fingerOf;   // touch id (or kMouseKey) -> finger index
    QHash<int, QPointF> m_last;   // finger index -> last position
    QList<const QPointingDevice*> m_watched;
    bool m_applyZoomLimits = true;
    double m_aspect = 1.0;
    std::vector<std::unique_ptr<QShortcut>> m_shortcuts;  // on the window, so they go with us
};

}  // namespace fs
