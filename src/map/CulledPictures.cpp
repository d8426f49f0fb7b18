#include "map/CulledPictures.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGTransformNode>
#include <cmath>

namespace fs {

void CulledPicturesNode::setPictures(QList<CulledPicture> pictures, std::shared_ptr<const CoverGrid> cover)
{
    m_pictures = std::move(pictures);
    m_cover = std::move(cover);
    QRectF b;
    for (const CulledPicture& p : std::as_const(m_pictures))
        b |= p.target;
    m_bounds = b;
    markDirty(DirtyMaterial);
}

QTransform CulledPicturesNode::worldTransform() const
{
    // The software renderer places its own nodes by multiplying the transform nodes' matrices
    // from the root down; doing the same here keeps every sample where an image node takes it.
    QList<const QSGTransformNode*> chain;
    for (const QSGNode* n = parent(); n; n = n->parent())
        if (n->type() == QSGNode::TransformNodeType)
            chain.prepend(static_cast<const QSGTransformNode*>(n));
    QTransform t;
    for (const QSGTransformNode* n : std::as_const(chain))
        t = n->matrix().toTransform() * t;
    return t;
}

QRegion CulledPicturesNode::tilesToPaint(const CulledPicture& p, const CoverGrid* cover, const QTransform& t,
                                         const QRect& bounds)
{
    const QRect dev = t.mapRect(p.target).toAlignedRect() & bounds;
    if (dev.isEmpty() || !p.mask || p.image.isNull())
        return {};
    const QTransform inv = t.inverted();
    const qreal sx = p.image.width() / p.target.width(), sy = p.image.height() / p.target.height();
    const int tx0 = int(std::floor(dev.left() / qreal(kTile))), tx1 = int(std::floor(dev.right() / qreal(kTile)));
    const int ty0 = int(std::floor(dev.top() / qreal(kTile))), ty1 = int(std::floor(dev.bottom() / qreal(kTile)));
    QList<QRect> rects;
    for (int ty = ty0; ty <= ty1; ++ty) {
        const QRect rowRect = QRect(dev.left(), ty * kTile, dev.width(), kTile) & dev;
        bool needed = false;
        for (int tx = tx0; tx <= tx1 && !needed; ++tx) {
            const QRect tile = QRect(tx * kTile, ty * kTile, kTile, kTile) & rowRect;
            // One pixel of margin: the painted pixels are those whose centres fall in the target.
            const QRectF m = inv.mapRect(QRectF(tile).adjusted(-1, -1, 1, 1));
            const QRectF in = m & p.target;
            if (in.isEmpty())
                continue;
            // A smooth sample reads the texel pair around its point: one texel of margin.
            const QRect texels(QPoint(int(std::floor((in.left() - p.target.left()) * sx)) - 1,
                                      int(std::floor((in.top() - p.target.top()) * sy)) - 1),
                               QPoint(int(std::ceil((in.right() - p.target.left()) * sx)),
                                      int(std::ceil((in.bottom() - p.target.top()) * sy))));
            needed = p.mask->anyContent(texels) && !(cover && cover->covers(m));
        }
        // Whole rows or nothing: how the painter samples a pixel depends on where its row's run
        // starts and how long it is, so a row is never cut.
        if (needed) {
            if (!rects.isEmpty() && rects.last().bottom() + 1 == rowRect.top())
                rects.last().setBottom(rowRect.bottom());
            else
                rects << rowRect;
        }
    }
    QRegion r;
    r.setRects(rects.constData(), int(rects.size()));
    return r;
}

void CulledPicturesNode::render(const RenderState* state)
{
    if (!m_window)
        return;
    auto* painter = static_cast<QPainter*>(
        m_window->rendererInterface()->getResource(m_window, QSGRendererInterface::PainterResource));
    if (!painter)
        return;
    const QTransform t = worldTransform();
    const QRegion* dirty = state->clipRegion();
    const QRect bounds = dirty && !dirty->isEmpty() ? dirty->boundingRect()
                                                    : QRect(0, 0, painter->device()->width(), painter->device()->height());
    for (const CulledPicture& p : std::as_const(m_pictures)) {
        QRegion pixels = tilesToPaint(p, m_cover.get(), t, bounds);
        if (dirty && !dirty->isEmpty())
            pixels &= *dirty;
        if (pixels.isEmpty())
            continue;
        // As the renderer paints an image node: the clip in device pixels, then the transform.
        painter->save();
        painter->setOpacity(inheritedOpacity() * p.opacity);
        painter->setTransform(QTransform());
        painter->setClipRegion(pixels, Qt::ReplaceClip);
        painter->setTransform(t, false);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->drawImage(p.target, p.image, QRectF(p.image.rect()));
        painter->restore();
    }
}

}  // namespace fs
