#pragma once
#include <QImage>
#include <QList>
#include <QPointer>
#include <QRegion>
#include <QSGRenderNode>
#include <memory>

#include "map/PictureMask.h"

class QPainter;
class QQuickWindow;

namespace fs {

// The window draws with the software scene graph (false without a window).
bool drawsInSoftware(const QQuickWindow* w);

// Where the software renderer places a node: its transform nodes' matrices from the root down.
QTransform softwareWorldTransform(const QSGNode* node);

// One picture as the software path draws it: stretched over target (layer units), with the mask
// of where it has content.
struct CulledPicture
{
    QImage image;
    QRectF target;
    qreal opacity = 1;
    std::shared_ptr<const PictureMask> mask;
};

// Paints large map pictures with the software renderer's own painter, each exactly as the
// renderer paints an image node, but only on the screen tiles where the picture has content and
// the opaque pictures above (the cover) leave something to see. Open sea and land under the
// states cost nothing then.
class CulledPicturesNode : public QSGRenderNode
{
public:
    static constexpr int kTile = 32;  // screen pixels

    explicit CulledPicturesNode(QQuickWindow* window) : m_window(window) {}

    void setPictures(QList<CulledPicture> pictures, std::shared_ptr<const CoverGrid> cover);
    // While the view moves, rows are cut to the runs of tiles that show something. A run that
    // starts inside a row samples up to a 1/256 step off (how the painter steps along a row
    // depends on where the row starts), which no one sees in motion; at rest rows stay whole.
    void setMoving(bool on);

    void render(const RenderState* state) override;
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_bounds; }
    StateFlags changedStates() const override { return {}; }

    // The screen pixels a picture paints under transform t within bounds: the rows of tiles in
    // which some tile may show some of it, each row whole, so every pixel painted is sampled
    // exactly as in an uncut draw.
    static QRegion tilesToPaint(const CulledPicture& p, const CoverGrid* cover, const QTransform& t, const QRect& bounds);
    // The same as rectangles of runs of tiles, each row cut to what shows (y-x banded, as a
    // region is made of).
    static QList<QRect> runsToPaint(const CulledPicture& p, const CoverGrid* cover, const QTransform& t,
                                    const QRect& bounds);
    // Paints a picture as the software renderer paints an image node under transform t (device
    // pixels), only on what tilesToPaint (runsToPaint when moving) leaves within bounds and the
    // dirty region, if any.
    static void paint(QPainter* painter, const CulledPicture& p, const CoverGrid* cover, const QTransform& t,
                      const QRect& bounds, const QRegion* dirty, qreal opacity, bool moving);

private:
    QPointer<QQuickWindow> m_window;
    QList<CulledPicture> m_pictures;
    std::shared_ptr<const CoverGrid> m_cover;
    QRectF m_bounds;
    bool m_moving = false;
};

}  // namespace fs
