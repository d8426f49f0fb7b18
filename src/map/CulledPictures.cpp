#include "map/CulledPictures.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGTransformNode>
#include <algorithm>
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

bool drawsInSoftware(const QQuickWindow* w)
{
    return w && w->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

QTransform softwareWorldTransform(const QSGNode* node)
{
    // The software renderer places its own nodes by multiplying the transform nodes' matrices
    // from the root down; doing the same here keeps every sample where an image node takes it.
    QList<const QSGTransformNode*> chain;
    for (const QSGNode* n = node->parent(); n; n = n->parent())
        if (n->type() == QSGNode::TransformNodeType)
            chain.prepend(static_cast<const QSGTransformNode*>(n));
    QTransform t;
    for (const QSGTransformNode* n : std::as_const(chain))
        t = n->matrix().toTransform() * t;
    return t;
}

namespace {

// Which screen tiles of a picture may show some of it: it has content there and the cover
// above does not hide it.
struct TileTest
{
    TileTest(const CulledPicture& p, const CoverGrid* cover, const QTransform& t, const QRect& bounds)
        : p(p), cover(cover), fwd(t), dev(t.mapRect(p.target).toAlignedRect() & bounds),
          sx(p.image.width() / p.target.width()), sy(p.image.height() / p.target.height()),
          ix(1 / t.m11()), iy(1 / t.m22())
    {
        constexpr qreal k = CulledPicturesNode::kTile;
        if (dev.isEmpty() || !p.mask || p.image.isNull())
            dev = QRect();
        tx0 = int(std::floor(dev.left() / k));
        tx1 = int(std::floor(dev.right() / k));
        ty0 = int(std::floor(dev.top() / k));
        ty1 = int(std::floor(dev.bottom() / k));
    }

    QRect row(int ty) const
    {
        constexpr int k = CulledPicturesNode::kTile;
        return QRect(dev.left(), ty * k, dev.width(), k) & dev;
    }
    QRect tile(int tx, int ty) const
    {
        constexpr int k = CulledPicturesNode::kTile;
        return QRect(tx * k, ty * k, k, k) & dev;
    }
    bool needed(const QRect& tile) const
    {
        // One pixel of margin: the painted pixels are those whose centres fall in the target.
        // The map item's transform only scales and moves; anything else is drawn whole.
        if (fwd.type() > QTransform::TxScale)
            return true;
        qreal x0 = (tile.left() - 1 - fwd.dx()) * ix, x1 = (tile.left() + tile.width() + 1 - fwd.dx()) * ix;
        qreal y0 = (tile.top() - 1 - fwd.dy()) * iy, y1 = (tile.top() + tile.height() + 1 - fwd.dy()) * iy;
        if (x1 < x0)
            std::swap(x0, x1);
        if (y1 < y0)
            std::swap(y0, y1);
        const qreal l = std::max(x0, p.target.left()), r = std::min(x1, p.target.right());
        const qreal t = std::max(y0, p.target.top()), b = std::min(y1, p.target.bottom());
        if (l >= r || t >= b)
            return false;
        // A smooth sample reads the texel pair around its point: one texel of margin.
        const QRect texels(QPoint(int(std::floor((l - p.target.left()) * sx)) - 1, int(std::floor((t - p.target.top()) * sy)) - 1),
                           QPoint(int(std::ceil((r - p.target.left()) * sx)), int(std::ceil((b - p.target.top()) * sy))));
        return p.mask->anyContent(texels) && !(cover && cover->covers(QRectF(QPointF(x0, y0), QPointF(x1, y1))));
    }

    const CulledPicture& p;
    const CoverGrid* cover;
    QTransform fwd;  // device = map * scale + (dx, dy)
    QRect dev;
    qreal sx, sy, ix, iy;
    int tx0 = 0, tx1 = -1, ty0 = 0, ty1 = -1;
};

// Appends a whole row, merged into the one right above it.
void addRow(QList<QRect>& rows, const QRect& r)
{
    if (!rows.isEmpty() && rows.last().left() == r.left() && rows.last().right() == r.right() &&
        rows.last().bottom() + 1 == r.top())
        rows.last().setBottom(r.bottom());
    else
        rows << r;
}

}  // namespace

QRegion CulledPicturesNode::tilesToPaint(const CulledPicture& p, const CoverGrid* cover, const QTransform& t,
                                         const QRect& bounds)
{
    const TileTest test(p, cover, t, bounds);
    QList<QRect> rects;
    for (int ty = test.ty0; ty <= test.ty1; ++ty) {
        bool needed = false;
        for (int tx = test.tx0; tx <= test.tx1 && !needed; ++tx)
            needed = test.needed(test.tile(tx, ty));
        // Whole rows or nothing: how the painter samples a pixel depends on where its row's run
        // starts and how long it is, so a row is never cut.
        if (needed)
            addRow(rects, test.row(ty));
    }
    QRegion r;
    r.setRects(rects.constData(), int(rects.size()));
    return r;
}

QList<QRect> CulledPicturesNode::runsToPaint(const CulledPicture& p, const CoverGrid* cover, const QTransform& t,
                                             const QRect& bounds)
{
    const TileTest test(p, cover, t, bounds);
    QList<QRect> rects;
    for (int ty = test.ty0; ty <= test.ty1; ++ty) {
        const QRect row = test.row(ty);
        int start = -1;
        for (int tx = test.tx0; tx <= test.tx1 + 1; ++tx) {
            const QRect tile = tx <= test.tx1 ? test.tile(tx, ty) : QRect();
            const bool needed = tx <= test.tx1 && test.needed(tile);
            if (needed && start < 0)
                start = tile.left();
            if (!needed && start >= 0) {
                const int end = tx <= test.tx1 ? tile.left() - 1 : row.right();
                rects << QRect(QPoint(start, row.top()), QPoint(end, row.bottom()));
                start = -1;
            }
        }
    }
    return rects;
}

void CulledPicturesNode::setMoving(bool on)
{
    if (on == m_moving)
        return;
    m_moving = on;
    markDirty(DirtyMaterial);
}

void CulledPicturesNode::render(const RenderState* state)
{
    if (!m_window)
        return;
    auto* painter = static_cast<QPainter*>(
        m_window->rendererInterface()->getResource(m_window, QSGRendererInterface::PainterResource));
    if (!painter)
        return;
    const QTransform t = softwareWorldTransform(this);
    const QRegion* dirty = state->clipRegion();
    const QRect bounds = dirty && !dirty->isEmpty() ? dirty->boundingRect()
                                                    : QRect(0, 0, painter->device()->width(), painter->device()->height());
    for (const CulledPicture& p : std::as_const(m_pictures))
        paint(painter, p, m_cover.get(), t, bounds, dirty, inheritedOpacity() * p.opacity, m_moving);
}

void CulledPicturesNode::paint(QPainter* painter, const CulledPicture& p, const CoverGrid* cover, const QTransform& t,
                               const QRect& bounds, const QRegion* dirty, qreal opacity, bool moving)
{
    QRegion pixels;
    if (moving) {
        // All runs in one draw under a region clip: the painter shares a draw's rows among its
        // threads, which many small draws would not let it do.
        const QList<QRect> runs = runsToPaint(p, cover, t, bounds);
        pixels.setRects(runs.constData(), int(runs.size()));
    } else {
        pixels = tilesToPaint(p, cover, t, bounds);
    }
    if (dirty && !dirty->isEmpty())
        pixels &= *dirty;
    if (pixels.isEmpty())
        return;
    // As the renderer paints an image node: the clip in device pixels, then the transform.
    painter->save();
    painter->setOpacity(opacity);
    painter->setTransform(QTransform());
    painter->setClipRegion(pixels, Qt::ReplaceClip);
    painter->setTransform(t, false);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->drawImage(p.target, p.image, QRectF(p.image.rect()));
    painter->restore();
}

}  // namespace fs
