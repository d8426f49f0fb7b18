#pragma once
#include <QImage>
#include <QList>
#include <QPointer>
#include <QRegion>
#include <QSGRenderNode>
#include <memory>

#include "map/PictureMask.h"

class QQuickWindow;

namespace fs {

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
    static constexpr int kTile = 16;  // screen pixels

    explicit CulledPicturesNode(QQuickWindow* window) : m_window(window) {}

    void setPictures(QList<CulledPicture> pictures, std::shared_ptr<const CoverGrid> cover);

    void render(const RenderState* state) override;
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_bounds; }
    StateFlags changedStates() const override { return {}; }

    // The screen pixels a picture paints under transform t within bounds: the rows of tiles in
    // which some tile may show some of it, each row whole, so every pixel painted is sampled
    // exactly as in an uncut draw.
    static QRegion tilesToPaint(const CulledPicture& p, const CoverGrid* cover, const QTransform& t, const QRect& bounds);

private:
    QTransform worldTransform() const;

    QPointer<QQuickWindow> m_window;
    QList<CulledPicture> m_pictures;
    std::shared_ptr<const CoverGrid> m_cover;
    QRectF m_bounds;
};

}  // namespace fs
