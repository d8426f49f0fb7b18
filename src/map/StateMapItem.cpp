#include "map/StateMapItem.h"

#include <QPauseAnimation>
#include <QQuickWindow>
#include <QSGRectangleNode>
#include <QSGRendererInterface>
#include <cmath>
#include <utility>

#include "map/FlatMap.h"
#include "map/MapView.h"
#include "map/CoverCache.h"
#include "map/PictureMask.h"

namespace fs {

MapBackdrop::MapBackdrop(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void MapBackdrop::setColor(const QColor& c)
{
    if (c == m_color)
        return;
    m_color = c;
    emit colorChanged();
    update();
}

void MapBackdrop::setDrawn(bool on)
{
    if (on == m_drawn)
        return;
    m_drawn = on;
    update();
}

QSGNode* MapBackdrop::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (!m_drawn) {
        delete old;
        return nullptr;
    }
    auto* n = static_cast<QSGRectangleNode*>(old);
    if (!n)
        n = window()->createRectangleNode();
    n->setRect(boundingRect());
    n->setColor(m_color);
    return n;
}

StateMapItem::StateMapItem(QQuickItem* parent) : QQuickItem(parent)
{
    setClip(true);
    m_rectBack = new MapBackdrop(this);
    m_rectBack->setObjectName(QStringLiteral("rectBack"));
    m_root = new QQuickItem(this);
    m_root->setObjectName(QStringLiteral("mapRoot"));
    m_root->setTransformOrigin(QQuickItem::TopLeft);
    m_flat = new FlatMapLayer(m_root);
    m_flat->setObjectName(QStringLiteral("flatMap"));
    m_flat->setSource([this] {
        FlatMapLayer::Inputs in;
        in.backdrop = m_rectBack->color();
        for (PolygonLayer* l : polygonLayers())
            if (l->isVisible() && l->opacity() > 0)
                in.layers << FlatLayer{l->softwarePictures(), l->cover(), l->opacity()};
        in.area = mapRectToScene(boundingRect()).toRect();
        return in;
    });
    m_flat->setOnRested([this] { endMove(); });
    m_settle = new QPauseAnimation(kSettleMs, this);
    connect(m_settle, &QAbstractAnimation::finished, this, &StateMapItem::settled);
    connect(m_rectBack, &MapBackdrop::colorChanged, m_flat, &QQuickItem::update);

    auto polygonLayer = [this](const QString& name) {
        auto* l = new PolygonLayer(m_root);
        l->setObjectName(name);
        return l;
    };
    m_shadowOuter = polygonLayer(QStringLiteral("imageBackOuter"));
    m_shadow = polygonLayer(QStringLiteral("imageBack"));
    m_backOuter = polygonLayer(QStringLiteral("backMapOuter"));
    m_backArt = polygonLayer(QStringLiteral("backMapArt"));
    m_backMap = polygonLayer(QStringLiteral("backMap"));
    m_mapPlane = polygonLayer(QStringLiteral("mapPlane"));
    for (const char* n : {"empty", "city", "flagState", "capital", "flag"})
        m_markerLayers << makeLayer(QString::fromLatin1(n));
    m_border = makeLayer(QStringLiteral("border"));
    m_markerLayers.removeLast();  // the period markers stay on period 0
    m_l = new QQuickItem(m_border);
    m_l->setObjectName(QStringLiteral("l"));
    m_r = new QQuickItem(m_border);
    m_r->setObjectName(QStringLiteral("r"));
    m_r->setX(kPeriod);
    for (PolygonLayer* l : polygonLayers()) {
        connect(l, &PolygonLayer::coverInputsChanged, this, &StateMapItem::coverDirty);
        connect(l, &PolygonLayer::coverInputsChanged, m_flat, &QQuickItem::update);
        connect(l, &PolygonLayer::picturesChanged, m_flat, &QQuickItem::update);
    }
}

void StateMapItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemSceneChange) {
        disconnect(m_frameConn);
        if (value.window)
            m_frameConn = connect(value.window, &QQuickWindow::afterAnimating, this, &StateMapItem::nextFrame);
    }
    QQuickItem::itemChange(change, value);
}

void StateMapItem::nextFrame()
{
    // Once a frame, before the scene is synchronised. Only the software drawing cuts corners
    // while the view moves.
    constexpr int kMovingAfter = 2;
    const bool changed = m_viewSerial != m_viewSeen;
    m_viewSeen = m_viewSerial;
    m_movingFrames = changed ? m_movingFrames + 1 : 0;
    QQuickWindow* w = window();
    if (changed && !m_moving && w && drawsInSoftware(w)) {
        // A change that the last flat picture still covers is drawn moved, even as a gesture's
        // first frame; one it does not (a jump, a resize) is drawn exactly, unless the view
        // changes again in the next frame.
        const QRect area = mapRectToScene(boundingRect()).toRect();
        if (m_movingFrames >= kMovingAfter || m_flat->covers(area)) {
            m_moving = true;
            for (PolygonLayer* l : polygonLayers())
                l->setMoving(true);
        }
    }
    updateFlat();
    // The view rests once it has been still for a while on the animation clock, not at the
    // first frame without a change: frames drawn for something else meanwhile show it moved.
    if (changed && m_moving) {
        m_settle->stop();  // start() alone leaves a running wait where it is
        m_settle->start();
    }
}

void StateMapItem::settled()
{
    // A change not drawn yet brings its own frame, after which the view settles again.
    if (!m_moving || m_viewSerial != m_viewSeen || !window())
        return;
    m_restSerial = m_viewSerial;
    // The flat picture of the view at rest is painted between frames first.
    if (!(m_flat->isActive() && m_flat->rest()))
        endMove();
}

void StateMapItem::endMove()
{
    // Told before the frame at rest, so what it changes is drawn in that frame and asks for no
    // frame after it. A view that moved since it settled brings its own frames.
    if (m_viewSerial != m_restSerial || m_viewSerial != m_viewSeen || !window())
        return;
    m_movingFrames = 0;
    m_moving = false;
    for (PolygonLayer* l : polygonLayers())
        l->setMoving(false);
    updateFlat();
    window()->update();
}

void StateMapItem::setFlattening(bool on)
{
    if (on == m_flattening)
        return;
    m_flattening = on;
    updateFlat();
}

bool StateMapItem::isFlat() const
{
    return m_flat->isActive() && !m_moving;
}

void StateMapItem::updateFlat()
{
    // The flat picture is copied 1:1 onto whole device pixels, over an opaque backdrop.
    const QQuickWindow* w = window();
    const QRectF scene = mapRectToScene(boundingRect());
    const bool on = m_flattening && w &&
                    drawsInSoftware(w) &&
                    w->effectiveDevicePixelRatio() == 1 && m_rectBack->isVisible() && m_rectBack->color().alpha() == 255 &&
                    scene == QRectF(scene.toRect());
    m_flat->setActive(on);
    m_flat->setMoving(m_moving);
    if (on && scene != m_flatScene)
        m_flat->update();  // an ancestor moved the map
    m_flatScene = scene;
    m_rectBack->setDrawn(!on);
    for (PolygonLayer* l : polygonLayers())
        l->setFlattened(on);
}

void StateMapItem::coverDirty()
{
    m_coverDirty = true;
    polish();
}

void StateMapItem::updatePolish()
{
    QQuickItem::updatePolish();
    if (!m_coverDirty)
        return;
    m_coverDirty = false;
    const QList<PolygonLayer*> layers = polygonLayers();
    const QQuickWindow* w = window();
    if (!drawsInSoftware(w)) {
        for (PolygonLayer* l : layers)
            l->setCover({});
        return;
    }
    const QList<std::shared_ptr<const CoverGrid>> covers = coversOf(coverInputs(), !std::exchange(m_coverMade, true));
    for (qsizetype i = 0; i < layers.size(); ++i)
        layers[layers.size() - 1 - i]->setCover(covers[i]);
}

CoverInputs StateMapItem::coverInputs()
{
    const QList<PolygonLayer*> layers = polygonLayers();
    // One period of whatever may hide something: every layer but the lowest.
    QRectF area;
    for (qsizetype i = 1; i < layers.size(); ++i)
        area |= layers[i]->contentBounds();
    area.setWidth(std::min(area.width(), kPeriod));
    // Top down: each picture layer gets what the layers above it hide (nothing is below the lowest).
    CoverInputs in{area, kPeriod, {}};
    for (qsizetype i = layers.size() - 1; i >= 0; --i)
        in.layers << CoverInputs::Layer{layers[i]->isPictureLayer(), i > 0 ? layers[i]->opaqueParts() : QList<OpaquePart>{}};
    return in;
}

StateMapItem::~StateMapItem() = default;

QQuickItem* StateMapItem::makeLayer(const QString& name)
{
    auto* l = new QQuickItem(m_root);
    l->setObjectName(name);
    return l;
}

QQuickItem* StateMapItem::mapLayer(const QString& name) const
{
    if (name == QLatin1String("rectBack"))
        return m_rectBack;
    return m_root->findChild<QQuickItem*>(name, Qt::FindDirectChildrenOnly);
}

void StateMapItem::setCamera(MapView* c)
{
    if (c == m_camera)
        return;
    disconnect(m_cameraConn);
    m_camera = c;
    if (c)
        m_cameraConn = connect(c, &MapView::viewChanged, this, &StateMapItem::syncView);
    emit cameraChanged();
    syncView();
}

void StateMapItem::setForceSoftware(bool on)
{
    if (on == m_forceSoftware)
        return;
    m_forceSoftware = on;
    for (PolygonLayer* l : polygonLayers())
        l->setForceSoftware(on);
    emit forceSoftwareChanged();
}

QPointF StateMapItem::screenToMap(QPointF s) const
{
    return m_camera ? m_camera->screenToMap(s) : s;
}

QPointF StateMapItem::mapToScreen(QPointF m) const
{
    return m_camera ? m_camera->mapToScreen(m) : m;
}

void StateMapItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    m_rectBack->setSize(newGeometry.size());
    syncView();
    updateFlat();
}

void StateMapItem::syncView()
{
    const double zoom = m_camera && m_camera->zoom() > 0 ? m_camera->zoom() : 1.0;
    const QPointF topLeft = screenToMap(QPointF(0, 0));
    // Map point m shows at (m - topLeft) / zoom.
    m_root->setScale(1.0 / zoom);
    m_root->setPosition(-topLeft / zoom);

    const qreal x0 = topLeft.x(), x1 = topLeft.x() + width() * zoom;
    for (PolygonLayer* l : polygonLayers())
        l->setVisibleRange(x0, x1);
    const qreal mid = (x0 + x1) / 2;
    const qreal shift = std::round((mid - kStatesMidX) / kPeriod) * kPeriod;
    for (QQuickItem* l : std::as_const(m_markerLayers))
        l->setX(shift);
    ++m_viewSerial;
    m_flat->update();
    emit viewSynced();
}

}  // namespace fs
