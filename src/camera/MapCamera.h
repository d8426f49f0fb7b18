#pragma once
// Layer camera: MapCamera, its input adapter and gesture recognizer, the camera flight, zoom
// limits and buttons, and MapScreen, the base of every map screen. Calls core, data and map;
// it tells screens about taps and input with signals, never by calling them.

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QQmlEngine>
#include <QRectF>
#include <QSizeF>

#include "camera/ZoomRange.h"
#include "map/MapView.h"

namespace fs {

// Where the view may go on every map screen (all seven share one map, so they share these).
//
// Anchor: centre mode. The camera flights of the quiz and explore screens aim the view's centre
// at a place, and a zoom about the view's centre then needs no position change.
//
// Limits: the states lie within x 188..2890, y 655..2403 (centre 1539, 1529). Every resize
// replaces the limit rectangle with one centred on the states that just holds the view at
// MAX_ZOOM (stateMapLimitsFor in ZoomLimits.h): the widest view is never refused, and a
// magnified view always stays near the states. This default only holds until the first resize.
inline constexpr QRectF kStateMapLimits{1539.0 - 4100.0, 1529.0 - 3500.0, 8200.0, 7000.0};
inline constexpr bool kStateMapCentreAnchor = true;
// The box the fifty states lie in.
inline constexpr QRectF kStatesBounds{188.0, 655.0, 2890.0 - 188.0, 2403.0 - 655.0};

class FrameTicker;

// The camera of a map screen: pure view math plus the gesture state of the fingers that reach
// it. z (`zoom`) is map units per screen unit: larger shows more of the map.
//
// Input arrives twice for one finger motion, as on the platforms the game came from: raw
// touches (touchDown/touchMotion/touchUp) drive the gesture state and the tap, and the gesture
// recognizer's drag and pinch events (dragEvent/pinchEvent) move the view.
class MapCamera : public fs::MapView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF position READ position WRITE setPosition NOTIFY viewChanged)
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY viewChanged)
    Q_PROPERTY(double MIN_ZOOM READ minZoom WRITE setMinZoom NOTIFY configChanged)
    Q_PROPERTY(double MAX_ZOOM READ maxZoom WRITE setMaxZoom NOTIFY configChanged)
    Q_PROPERTY(int zoom_gesture READ zoomGesture WRITE setZoomGesture NOTIFY configChanged)
    Q_PROPERTY(int movement_gesture READ movementGesture WRITE setMovementGesture NOTIFY configChanged)
    Q_PROPERTY(double pan_smooth READ panSmooth WRITE setPanSmooth NOTIFY configChanged)
    Q_PROPERTY(QRectF limits READ limits WRITE setLimits NOTIFY configChanged)
    Q_PROPERTY(bool centreAnchor READ centreAnchor WRITE setCentreAnchor NOTIFY viewChanged)
    Q_PROPERTY(QSizeF visibleSize READ visibleSize WRITE setVisibleSize NOTIFY viewChanged)
    Q_PROPERTY(QPointF pointerScreen READ pointerScreen NOTIFY pointerChanged)
    Q_PROPERTY(bool animating READ animating NOTIFY animatingChanged)

public:
    enum class Gesture { None, First, Drag, Zoom, Touch };
    Q_ENUM(Gesture)

    explicit MapCamera(QObject* parent = nullptr);
    ~MapCamera() override;

    QPointF position() const { return m_position; }
    void setPosition(QPointF p);  // direct, unclamped (camera flights tween this)
    double zoom() const override { return m_zoom; }
    void setZoom(double z);  // direct, unclamped (the aspect limits set it on resize)
    double minZoom() const { return m_minZoom; }
    double maxZoom() const { return m_maxZoom; }
    void setMaxZoom(double z);
    void setMinZoom(double z);
    int zoomGesture() const { return m_zoomGesture; }
    void setZoomGesture(int g);
    int movementGesture() const { return m_movementGesture; }
    void setMovementGesture(int g);
    double panSmooth() const { return m_panSmooth; }
    void setPanSmooth(double k);
    QRectF limits() const { return m_limits; }
    void setLimits(QRectF r);
    bool centreAnchor() const { return m_centreAnchor; }
    void setCentreAnchor(bool c);
    QSizeF visibleSize() const { return m_visibleSize; }
    void setVisibleSize(QSizeF s);

    // The view's extent in map units, and the screen point that `position` stands for.
    QSizeF viewExtent() const { return m_visibleSize * m_zoom; }
    QPointF centreOffset() const;

    // Requests position p, clamped into the limits; false (position unchanged) when the view is
    // wider than the limits, or exactly as wide and taller. A view that is only too tall is
    // placed with its top on the top limit.
    Q_INVOKABLE bool setPositionClamped(QPointF p);
    // Single-finger drag: the map follows the finger one-to-one.
    Q_INVOKABLE void panStep(QPointF relScreen);
    // Pinch about centre (screen units); relChange > 0 (fingers spreading) magnifies.
    Q_INVOKABLE void zoomStep(QPointF centre, double spread, double relChange);

    // Raw touches. finger is any small index unique among the fingers down.
    Q_INVOKABLE void touchDown(int finger, QPointF pos);
    Q_INVOKABLE void touchMotion(int finger, QPointF pos, QPointF rel);
    Q_INVOKABLE void touchUp(int finger, QPointF pos);
    // The platform took the touches away (cancel, lost grab): forget every finger, no tap.
    Q_INVOKABLE void cancelTouches();
    // The recognizer's events; each one gated by movement_gesture / zoom_gesture.
    Q_INVOKABLE void dragEvent(QPointF relScreen);
    Q_INVOKABLE void pinchEvent(QPointF centre, double spread, double relChange);
    // A wheel step reached the camera (its pinch follows from the recognizer).
    Q_INVOKABLE void wheelSeen(QPointF pos);

    // One frame of dt seconds: velocity sampling while fingers are down, the glide otherwise.
    // Called by the camera's own frame animation; public so tests can step it directly.
    void frame(double dt);
    bool animating() const;

    Q_INVOKABLE QPointF screenToMap(QPointF s) const override;  // position + (s - centreOffset) * zoom
    Q_INVOKABLE QPointF mapToScreen(QPointF m) const override;
    QPointF pointerScreen() const { return m_pointer; }
    // Puts the pointer at a screen point without a touch: a state picked by keyboard is
    // pointed at where it is seen, so what starts from the pointer starts there.
    void pointAt(QPointF screen) { setPointer(screen); }
    Q_INVOKABLE QPointF pointerMap() const { return screenToMap(m_pointer); }

    Gesture gesture() const { return m_gesture; }
    bool smoothMove() const { return m_smoothMove; }
    QPointF velocity() const { return m_velocity; }
    int fingersDown() const { return int(m_fingers.size()); }

signals:
    void configChanged();
    void pointerChanged();
    void animatingChanged();
    void clickOnMap();  // a tap: the owning screen picks at pointerMap()
    // Every input event that reaches the camera (touches, motion, wheel steps, the recognizer's
    // drags and pinches), before it is handled: a running camera flight stops on it.
    void inputArrived();

private:
    void setPointer(QPointF p);
    bool clampInto(QPointF& p) const;
    void updateTicker();

    QPointF m_position;
    double m_zoom = 1.0;
    double m_minZoom = kMinZoom;
    double m_maxZoom = kMaxZoom;
    int m_zoomGesture = 1;
    int m_movementGesture = 1;
    double m_panSmooth = -5.0;
    QRectF m_limits = kStateMapLimits;
    bool m_centreAnchor = kStateMapCentreAnchor;
    QSizeF m_visibleSize;

    QHash<int, QPointF> m_fingers;
    Gesture m_gesture = Gesture::None;
    bool m_smoothMove = false;
    QPointF m_velocity;
    QPointF m_reference;
    QPointF m_pointer;
    FrameTicker* m_ticker;
};

}  // namespace fs
