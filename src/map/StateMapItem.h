#pragma once
// Layer map: the map item (tinted textured polygons in repeating layers), colour styles,
// colour-ID picking, markers and the map pictures. Calls core and data; it sees the camera only
// through MapView.

#include <QColor>
#include <QPointer>
#include <QQuickItem>

#include "map/CoverCache.h"
#include "map/MapView.h"
#include "map/PolygonLayer.h"

class QPauseAnimation;

namespace fs {

class FlatMapLayer;

// A plain coloured rectangle drawn by the scene graph (the map's backdrop).
class MapBackdrop : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
public:
    explicit MapBackdrop(QQuickItem* parent = nullptr);
    QColor color() const { return m_color; }
    void setColor(const QColor& c);
    // Off: the map's flat picture paints the backdrop instead.
    void setDrawn(bool on);
signals:
    void colorChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QColor m_color = QColor(0x80, 0xc2, 0xd2);
    bool m_drawn = true;
};

// The map view of a map screen: the backdrop `rectBack` in screen units, and over it the map
// root in map units under the camera transform, with its layers bottom to top: the coarse
// shadow of the whole world `imageBackOuter`, the shadow picture `imageBack`, the coarse land of
// the whole world `backMapOuter`, the back-map artwork, `backMap`, `mapPlane`, `empty`, `city`,
// `flagState`, `capital`, `flag`, and the period markers `border` (`l`, `r`).
//
// The map repeats every 6800 units. Polygon layers draw the copies that are in view; marker
// layers sit on the copy of the states nearest the view's centre.
//
// On the software scene graph the backdrop and the picture layers are shown as one flat picture
// of the screen (FlatMapLayer): what is drawn over the map then costs a copy of the pixels
// beneath it, not a repaint of every layer. While the view moves, the last picture is shown moved
// and scaled and the next is painted on a worker; once it has been still for kSettleMs, its exact
// picture is painted in slices between frames before the frame at rest.
class StateMapItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fs::MapView* camera READ camera WRITE setCamera NOTIFY cameraChanged)
    Q_PROPERTY(QQuickItem* mapRoot READ mapRoot CONSTANT)
    Q_PROPERTY(bool forceSoftware READ forceSoftware WRITE setForceSoftware NOTIFY forceSoftwareChanged)
public:
    static constexpr qreal kPeriod = PolygonLayer::kMapPeriod;
    // Where the marker layers' copy is chosen from: the middle of the states.
    static constexpr qreal kStatesMidX = 1539;
    // A moving view rests once it has not changed for this long (ms, on the animation clock).
    static constexpr int kSettleMs = 50;

    explicit StateMapItem(QQuickItem* parent = nullptr);
    ~StateMapItem() override;

    MapView* camera() const { return m_camera; }
    void setCamera(MapView* c);

    QQuickItem* mapRoot() const { return m_root; }
    MapBackdrop* rectBack() const { return m_rectBack; }
    PolygonLayer* imageBack() const { return m_shadow; }
    PolygonLayer* imageBackOuter() const { return m_shadowOuter; }
    PolygonLayer* backArt() const { return m_backArt; }
    PolygonLayer* backArtOuter() const { return m_backOuter; }
    // Every picture layer, bottom to top.
    QList<PolygonLayer*> polygonLayers() const
    {
        return {m_shadowOuter, m_shadow, m_backOuter, m_backArt, m_backMap, m_mapPlane};
    }
    PolygonLayer* backMapLayer() const { return m_backMap; }
    PolygonLayer* mapPlane() const { return m_mapPlane; }
    Q_INVOKABLE QQuickItem* mapLayer(const QString& name) const;  // any layer by its name
    QQuickItem* borderLeft() const { return m_l; }
    QQuickItem* borderRight() const { return m_r; }

    bool forceSoftware() const { return m_forceSoftware; }
    void setForceSoftware(bool on);
    // Off: the layers draw themselves at rest too (a test hook: the flat picture must match them).
    void setFlattening(bool on);
    bool isFlat() const;
    // The view is on the move: the software drawing shows it moved from what is painted.
    bool isMoving() const { return m_moving; }

    // The camera's conversions, or identity without a camera.
    Q_INVOKABLE QPointF screenToMap(QPointF s) const;
    Q_INVOKABLE QPointF mapToScreen(QPointF m) const;

    // What the software path's covers of the picture layers are worked out from, as they are now.
    CoverInputs coverInputs();

    // Re-reads the camera; called on every camera change.
    void syncView();

signals:
    void cameraChanged();
    void forceSoftwareChanged();
    void viewSynced();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    // Works out, on the software scene graph, what each picture layer has opaque layers above it.
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    QQuickItem* makeLayer(const QString& name);
    void coverDirty();
    void nextFrame();
    void settled();
    void endMove();
    void updateFlat();

    QPointer<MapView> m_camera;
    QMetaObject::Connection m_cameraConn;
    MapBackdrop* m_rectBack;
    QQuickItem* m_root;
    FlatMapLayer* m_flat;
    PolygonLayer* m_shadowOuter;
    PolygonLayer* m_shadow;
    PolygonLayer* m_backOuter;
    PolygonLayer* m_backArt;
    PolygonLayer* m_backMap;
    PolygonLayer* m_mapPlane;
    QList<QQuickItem*> m_markerLayers;
    QQuickItem* m_border;
    QQuickItem* m_l;
    QQuickItem* m_r;
    bool m_forceSoftware = false;
    bool m_flattening = true;
    bool m_moving = false;
    QRectF m_flatScene;
    bool m_coverDirty = true;
    bool m_coverMade = false;  // the covers it opened with are made
    // The view changed in this many frames in a row; a few mean it is moving.
    int m_viewSerial = 0, m_viewSeen = 0, m_movingFrames = 0;
    int m_restSerial = 0;  // the view that settled
    QPauseAnimation* m_settle;
    QMetaObject::Connection m_frameConn;
};

}  // namespace fs
