#include "map/FlatMap.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <cstring>

namespace fs {
namespace {

bool samePlaces(const CulledPicture& a, const CulledPicture& b)
{
    return a.target == b.target && a.opacity == b.opacity && a.mask == b.mask;
}

void copyRows(QImage& to, const QImage& from, const QRect& r)
{
    const size_t bytes = size_t(r.width()) * 4;
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::memcpy(to.scanLine(y) + r.left() * 4, from.constScanLine(y) + r.left() * 4, bytes);
}

}  // namespace

bool FlatMapImage::sameLayer(const FlatLayer& a, const FlatLayer& b)
{
    if (a.opacity != b.opacity || a.cover != b.cover || a.pictures.size() != b.pictures.size())
        return false;
    for (qsizetype i = 0; i < a.pictures.size(); ++i)
        if (a.pictures[i].image.cacheKey() != b.pictures[i].image.cacheKey() || !samePlaces(a.pictures[i], b.pictures[i]))
            return false;
    return true;
}

bool FlatMapImage::sameExceptTop(const QList<FlatLayer>& a, const QList<FlatLayer>& b)
{
    if (a.size() != b.size())
        return false;
    if (a.isEmpty())
        return true;
    for (qsizetype i = 0; i + 1 < a.size(); ++i)
        if (!sameLayer(a[i], b[i]))
            return false;
    const FlatLayer& x = a.last();
    const FlatLayer& y = b.last();
    if (x.opacity != y.opacity || x.cover != y.cover || x.pictures.size() != y.pictures.size())
        return false;
    for (qsizetype i = 0; i < x.pictures.size(); ++i)
        if (!samePlaces(x.pictures[i], y.pictures[i]))
            return false;
    return true;
}

QRegion FlatMapImage::changedTopRows(const FlatLayer& was, const FlatLayer& now, const QTransform& t,
                                     const QRect& area, int margin)
{
    QRegion rows;
    const qsizetype n = std::min(was.pictures.size(), now.pictures.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (was.pictures[i].image.cacheKey() == now.pictures[i].image.cacheKey())
            continue;
        const QRect dev = t.mapRect(now.pictures[i].target).toAlignedRect().adjusted(0, -margin, 0, margin);
        rows |= QRect(area.left(), dev.top(), area.width(), dev.height()) & area;
    }
    return rows;
}

void FlatMapImage::paintLayers(QImage& onto, const QList<FlatLayer>& layers, qsizetype from, qsizetype to,
                               const QRect& rows) const
{
    QPainter painter(&onto);
    for (qsizetype i = from; i < to; ++i) {
        const FlatLayer& l = layers[i];
        for (const CulledPicture& p : l.pictures)
            CulledPicturesNode::paint(&painter, p, l.cover.get(), m_t, rows, nullptr, l.opacity * p.opacity, false);
    }
}

QRegion FlatMapImage::update(const QColor& backdrop, const QList<FlatLayer>& layers, const QTransform& t,
                             const QRect& area, QImage::Format format)
{
    if (area.isEmpty() || area.left() < 0 || area.top() < 0) {
        m_image = m_under = QImage();
        m_area = QRect();
        m_layers.clear();
        return {};
    }
    const QSize size(area.right() + 1, area.bottom() + 1);
    const bool full = m_image.size() != size || m_image.format() != format || t != m_t || area != m_area ||
                      backdrop != m_backdrop || !sameExceptTop(m_layers, layers);
    const qsizetype top = layers.size() - 1;
    QRegion changed;
    if (full) {
        if (m_image.size() != size || m_image.format() != format) {
            m_under = QImage(size, format);
            m_image = QImage(size, format);
        }
        m_t = t;
        m_area = area;
        m_backdrop = backdrop;
        {
            QPainter painter(&m_under);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(area, backdrop);
        }
        paintLayers(m_under, layers, 0, std::max<qsizetype>(top, 0), area);
        copyRows(m_image, m_under, area);
        if (top >= 0)
            paintLayers(m_image, layers, top, top + 1, area);
        changed = area;
    } else if (top >= 0) {
        changed = changedTopRows(m_layers.last(), layers.last(), t, area, 1);
        for (const QRect& r : changed) {
            copyRows(m_image, m_under, r);
            paintLayers(m_image, layers, top, top + 1, r);
        }
    }
    m_layers = layers;
    return changed;
}

// One band of rows of the flat picture, copied onto the screen where the renderer repaints.
class FlatMapNode::Band : public QSGRenderNode
{
public:
    Band(FlatMapNode* owner, const QRect& rows, const QRectF& local) : m_owner(owner), m_rows(rows), m_local(local) {}

    void render(const RenderState* state) override
    {
        QQuickWindow* w = m_owner->window();
        auto* painter = w ? static_cast<QPainter*>(w->rendererInterface()->getResource(
                                w, QSGRendererInterface::PainterResource))
                          : nullptr;
        if (!painter)
            return;
        const FlatMapImage& flat = m_owner->prepare(painter, softwareWorldTransform(this));
        QRegion clip = QRegion(m_rows & flat.area());
        if (const QRegion* dirty = state->clipRegion(); dirty && !dirty->isEmpty())
            clip &= *dirty;
        if (clip.isEmpty() || flat.image().isNull())
            return;
        painter->save();
        painter->setTransform(QTransform());
        painter->setOpacity(inheritedOpacity());
        painter->setClipRegion(clip, Qt::ReplaceClip);
        // The picture is opaque: at full opacity a plain copy.
        if (inheritedOpacity() >= 1)
            painter->setCompositionMode(QPainter::CompositionMode_Source);
        const QRect r = clip.boundingRect();
        painter->drawImage(r.topLeft(), flat.image(), r);
        painter->restore();
    }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_local; }
    StateFlags changedStates() const override { return {}; }
    QRect rows() const { return m_rows; }

private:
    FlatMapNode* m_owner;
    QRect m_rows;    // device pixels
    QRectF m_local;  // the same in layer units, a pixel larger all round
};

FlatMapNode::FlatMapNode(QQuickWindow* window) : m_window(window) {}

FlatMapNode::~FlatMapNode() = default;

void FlatMapNode::rebuildBands()
{
    while (QSGNode* c = firstChild())
        delete c;
    m_bands.clear();
    bool ok = false;
    const QTransform back = m_placed.inverted(&ok);
    if (!ok || m_area.isEmpty())
        return;
    for (int y = m_area.top(); y <= m_area.bottom(); y += kBand) {
        const QRect rows(m_area.left(), y, m_area.width(), std::min(kBand, m_area.bottom() + 1 - y));
        // A pixel larger all round: the renderer rounds where the band lies, and a row that no
        // band claims would be left unpainted.
        auto* b = new Band(this, rows, back.mapRect(QRectF(rows.adjusted(-1, -1, 1, 1))));
        b->setFlag(QSGNode::OwnedByParent);
        appendChildNode(b);
        m_bands << b;
    }
}

void FlatMapNode::setInputs(const QColor& backdrop, QList<FlatLayer> layers, const QRect& area, const QTransform& placed)
{
    if (area != m_area || placed != m_placed || m_bands.isEmpty()) {
        m_area = area;
        m_placed = placed;
        rebuildBands();  // new bands are painted whole
    } else if (backdrop != m_backdrop || !FlatMapImage::sameExceptTop(m_layers, layers)) {
        for (Band* b : std::as_const(m_bands))
            b->markDirty(DirtyMaterial);
    } else if (!layers.isEmpty()) {
        // Two pixels of margin: the renderer's transform may differ from the items' by a hair.
        const QRegion rows = FlatMapImage::changedTopRows(m_layers.last(), layers.last(), placed, area, 2);
        for (Band* b : std::as_const(m_bands))
            if (rows.intersects(b->rows()))
                b->markDirty(DirtyMaterial);
    }
    m_backdrop = backdrop;
    m_layers = std::move(layers);
}

const FlatMapImage& FlatMapNode::prepare(QPainter* painter, const QTransform& t)
{
    QImage::Format format = QImage::Format_RGB32;
    if (painter->device()->devType() == QInternal::Image) {
        const QImage::Format f = static_cast<QImage*>(painter->device())->format();
        if (QImage::toPixelFormat(f).bitsPerPixel() == 32)
            format = f;
    }
    m_image.update(m_backdrop, m_layers, t, m_area, format);
    return m_image;
}

FlatMapLayer::FlatMapLayer(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void FlatMapLayer::setActive(bool on)
{
    if (on == m_active)
        return;
    m_active = on;
    update();
}

QSGNode* FlatMapLayer::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (!m_active || !m_source || !window()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<FlatMapNode*>(old);
    if (!node)
        node = new FlatMapNode(window());
    Inputs in = m_source();
    node->setInputs(in.backdrop, std::move(in.layers), in.area, itemTransform(nullptr, nullptr));
    return node;
}

}  // namespace fs
