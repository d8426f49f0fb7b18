#include "map/PolygonLayer.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGRendererInterface>
#include <QSGTransformNode>
#include <algorithm>
#include <cmath>
#include <memory>

#include "map/MapImages.h"
#include "map/TintMaterial.h"

namespace fs {
namespace {

// Many periods on screen only happen far beyond any zoom limit; cap the work anyway.
constexpr int kMaxPeriods = 8;

struct Rgba8
{
    uchar r, g, b, a;
};

Rgba8 premultiplied(const QColor& c, qreal opacity)
{
    const int a = qBound(0, int(std::lround(c.alphaF() * opacity * 255)), 255);
    auto mul = [a](int v) { return uchar((v * a + 127) / 255); };
    return {mul(c.red()), mul(c.green()), mul(c.blue()), uchar(a)};
}

class GpuNode : public QSGGeometryNode
{
public:
    GpuNode() : geometry(TintMaterial::attributes(), 0, 0, QSGGeometry::UnsignedIntType)
    {
        geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        setGeometry(&geometry);
        setMaterial(&material);
        setFlag(OwnsGeometry, false);
        setFlag(OwnsMaterial, false);
    }
    QSGGeometry geometry;
    TintMaterial material;
    std::unique_ptr<QSGTexture> ownTexture;
    QSGTexture* texture = nullptr;  // ownTexture, or the window's shared one
};

struct Picture
{
    QColor tint;
    qreal opacity = 1;
    std::shared_ptr<QSGTexture> texture;
};

// A transform node (identity) rather than a plain node: the software renderer places nodes
// added later by the state it recorded for their parent, and it records none for plain nodes.
class SoftNode : public QSGTransformNode
{
public:
    QHash<const StatePolygon*, Picture> pictures;
};

}  // namespace

PolygonLayer::PolygonLayer(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

PolygonLayer::~PolygonLayer() = default;

void PolygonLayer::setTexturePath(const QString& path)
{
    if (path == m_texturePath)
        return;
    m_texturePath = path;
    const QImage shared = MapImages::load(path);
    setTextureImage(shared);
    // Unconverted, the picture is MapImages' own and so is its per-window texture.
    m_sharedTexture = !m_image.isNull() && m_image.cacheKey() == shared.cacheKey();
    emit textureChanged();
}

void PolygonLayer::setTextureImage(const QImage& image)
{
    m_image = image.format() == QImage::Format_ARGB32_Premultiplied
                  ? image
                  : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_sharedTexture = false;
    m_imageChanged = true;
    m_tintDirty.clear();
    geometryDirty();
}

void PolygonLayer::setContentRuns(const QList<QRect>& runs)
{
    m_runs = runs;
    geometryDirty();
}

void PolygonLayer::setPeriod(qreal p)
{
    if (p == m_period || p <= 0)
        return;
    m_period = p;
    emit periodChanged();
    setVisibleRange(m_visX0, m_visX1);
    geometryDirty();
}

void PolygonLayer::addBase(StateBase* base)
{
    if (!base)
        return;
    base->setParent(this);
    watch(base);
    m_boundsDirty = true;
    geometryDirty();
}

QList<StateBase*> PolygonLayer::bases() const
{
    return findChildren<StateBase*>(QString(), Qt::FindDirectChildrenOnly);
}

StateBase* PolygonLayer::base(const QString& name) const
{
    return findChild<StateBase*>(name, Qt::FindDirectChildrenOnly);
}

void PolygonLayer::watch(StateBase* b)
{
    connect(b, &StateBase::changed, this, [this] {
        m_boundsDirty = true;
        geometryDirty();
    });
    connect(b, &QObject::destroyed, this, [this] {
        m_boundsDirty = true;
        geometryDirty();
    });
    for (StatePolygon* p : b->polygons())
        watchPolygon(p);
}

void PolygonLayer::watchPolygon(StatePolygon* p)
{
    connect(p, &StatePolygon::tintChanged, this, [this, p] { colorDirty(p); });
    connect(p, &QObject::destroyed, this, [this, p] {
        m_tintDirty.insert(p);
        geometryDirty();
    });
}

void PolygonLayer::geometryDirty()
{
    m_geomDirty = true;
    update();
}

void PolygonLayer::colorDirty(StatePolygon* p)
{
    m_colorDirty = true;
    if (p)
        m_tintDirty.insert(p);
    update();
}

QRectF PolygonLayer::contentBounds() const
{
    if (m_boundsDirty) {
        QRectF r;
        for (StateBase* b : bases())
            for (StatePolygon* p : b->polygons())
                r |= p->vert().boundingRect().translated(b->position());
        m_bounds = r;
        m_boundsDirty = false;
    }
    return m_bounds;
}

void PolygonLayer::setVisibleRange(qreal x0, qreal x1)
{
    m_visX0 = x0;
    m_visX1 = x1;
    m_rangeSet = true;
    const QList<int> ks = visiblePeriods();
    if (ks != m_periods) {
        m_periods = ks;
        geometryDirty();
    }
}

QList<int> PolygonLayer::visiblePeriods() const
{
    const QRectF b = contentBounds();
    if (!m_rangeSet || b.isNull())
        return {0};
    const int k0 = int(std::ceil((m_visX0 - b.right()) / m_period));
    const int k1 = int(std::floor((m_visX1 - b.left()) / m_period));
    QList<int> ks;
    for (int k = k0; k <= k1 && ks.size() < kMaxPeriods; ++k)
        ks << k;
    return ks;
}

void PolygonLayer::setForceSoftware(bool on)
{
    if (on == m_forceSoftware)
        return;
    m_forceSoftware = on;
    m_imageChanged = true;
    geometryDirty();
}

bool PolygonLayer::usesSoftwarePath() const
{
    if (m_forceSoftware)
        return true;
    const QQuickWindow* w = window();
    return w && w->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

void PolygonLayer::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemSceneChange) {
        m_imageChanged = true;
        m_geomDirty = true;
    }
    QQuickItem::itemChange(change, value);
}

namespace {

// Pixels whose centres lie inside the outline (even-odd), the rule the GPU rasterises by, so both
// paths cut a picture along the same pixels.
void maskOutside(QImage& pic, const QPolygonF& poly)
{
    const int n = int(poly.size());
    QList<double> xs;
    for (int y = 0; y < pic.height(); ++y) {
        const double cy = y + 0.5;
        xs.clear();
        for (int i = 0; i < n; ++i) {
            const QPointF a = poly[i], b = poly[(i + 1) % n];
            if ((a.y() <= cy) == (b.y() <= cy))
                continue;
            xs << a.x() + (cy - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
        }
        std::sort(xs.begin(), xs.end());
        auto* row = reinterpret_cast<QRgb*>(pic.scanLine(y));
        int x = 0;
        for (int k = 0; k + 1 < xs.size(); k += 2) {
            const int in0 = qBound(0, int(std::ceil(xs[k] - 0.5)), pic.width());
            const int in1 = qBound(0, int(std::ceil(xs[k + 1] - 0.5)), pic.width());
            for (; x < in0; ++x)
                row[x] = 0;
            x = qMax(x, in1);
        }
        for (; x < pic.width(); ++x)
            row[x] = 0;
    }
}

}  // namespace

QImage PolygonLayer::tintedPicture(const QImage& texture, const StatePolygon& p, qreal opacity)
{
    const QRect src = p.uv().boundingRect().toAlignedRect();
    QImage pic = texture.copy(src).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The texture packs states close together: keep only what lies inside this outline.
    const QPolygonF local = p.uv().translated(-src.topLeft());
    const bool fullRect = local.size() == 4 && local.boundingRect() == QRectF(QPointF(0, 0), QSizeF(src.size())) &&
                          (local[0].x() == local[3].x() || local[0].y() == local[3].y());
    if (!fullRect)
        maskOutside(pic, local);
    const Rgba8 c = premultiplied(p.tint(), opacity);
    // ARGB32 premultiplied: one 32-bit word per pixel, alpha in the top byte.
    auto mul = [](int a, int b) { return (a * b + 127) / 255; };
    for (int y = 0; y < pic.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(pic.scanLine(y));
        for (int x = 0; x < pic.width(); ++x) {
            const QRgb t = row[x];
            if (t)
                row[x] = qRgba(mul(qRed(t), c.r), mul(qGreen(t), c.g), mul(qBlue(t), c.b), mul(qAlpha(t), c.a));
        }
    }
    return pic;
}

QSGNode* PolygonLayer::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (m_image.isNull()) {
        delete old;
        return nullptr;
    }
    const bool soft = usesSoftwarePath();
    if (old && ((soft && !dynamic_cast<SoftNode*>(old)) || (!soft && !dynamic_cast<GpuNode*>(old)))) {
        delete old;
        old = nullptr;
    }
    QSGNode* n = soft ? updateSoftware(old) : updateGpu(old);
    m_geomDirty = m_colorDirty = m_imageChanged = false;
    m_tintDirty.clear();
    return n;
}

QSGNode* PolygonLayer::updateGpu(QSGNode* old)
{
    auto* node = static_cast<GpuNode*>(old);
    const bool fresh = !node;
    if (fresh)
        node = new GpuNode;
    if (fresh || m_imageChanged || !node->texture) {
        node->ownTexture.reset();
        node->texture = m_sharedTexture ? MapImages::texture(window(), m_texturePath) : nullptr;
        if (!node->texture) {
            node->ownTexture.reset(window()->createTextureFromImage(m_image, QQuickWindow::TextureHasMipmaps));
            node->texture = node->ownTexture.get();
            node->texture->setFiltering(QSGTexture::Linear);
            node->texture->setMipmapFiltering(QSGTexture::Linear);
        }
        node->material.setTexture(node->texture);
        node->markDirty(QSGNode::DirtyMaterial);
    }
    if (!fresh && !m_geomDirty && !m_colorDirty && !m_imageChanged)
        return node;

    const QList<StateBase*> bs = bases();
    const QList<int> ks = m_periods.isEmpty() ? visiblePeriods() : m_periods;
    const QRectF whole(QPointF(0, 0), QSizeF(m_image.size()));
    // A whole-picture rectangle with known content draws only its content runs.
    auto runsOf = [&](const StatePolygon* p) {
        return !m_runs.isEmpty() && p->vert().size() == 4 && p->uv().size() == 4 && p->uv()[0] == whole.topLeft() &&
               p->uv()[2] == whole.bottomRight() && p->uv()[1] == whole.topRight() &&
               p->uv()[3] == whole.bottomLeft();
    };
    int vcount = 0, icount = 0;
    for (StateBase* b : bs)
        for (StatePolygon* p : b->polygons()) {
            if (runsOf(p)) {
                vcount += 4 * int(m_runs.size());
                icount += 6 * int(m_runs.size());
            } else {
                vcount += int(p->vert().size());
                icount += int(p->triangles().size());
            }
        }
    vcount *= int(ks.size());
    icount *= int(ks.size());
    QSGGeometry& g = node->geometry;
    if (g.vertexCount() != vcount || g.indexCount() != icount)
        g.allocate(vcount, icount);
    auto* v = static_cast<TintVertex*>(g.vertexData());
    auto* idx = g.indexDataAsUInt();
    const float su = 1.0f / float(m_image.width()), sv = 1.0f / float(m_image.height());
    int vi = 0, ii = 0;
    for (int k : ks) {
        const qreal dx = k * m_period;
        for (StateBase* b : bs) {
            const QPointF off = b->position() + QPointF(dx, 0);
            for (StatePolygon* p : b->polygons()) {
                const Rgba8 c = premultiplied(p->tint(), b->opacity());
                const QPolygonF& pv = p->vert();
                const QPolygonF& uv = p->uv();
                if (runsOf(p)) {
                    const QPointF o = pv[0] + off;
                    const qreal kx = (pv[1].x() - pv[0].x()) / whole.width();
                    const qreal ky = (pv[3].y() - pv[0].y()) / whole.height();
                    for (const QRect& r : std::as_const(m_runs)) {
                        const int first = vi;
                        const QRectF rf(r);
                        for (const QPointF t : {rf.topLeft(), rf.topRight(), rf.bottomRight(), rf.bottomLeft()})
                            v[vi++] = {float(o.x() + t.x() * kx), float(o.y() + t.y() * ky), float(t.x()) * su,
                                       float(t.y()) * sv, c.r, c.g, c.b, c.a};
                        for (int t : {0, 1, 2, 0, 2, 3})
                            idx[ii++] = quint32(first + t);
                    }
                    continue;
                }
                const int first = vi;
                for (int i = 0; i < pv.size(); ++i) {
                    const QPointF t = i < uv.size() ? uv[i] : QPointF();
                    v[vi++] = {float(pv[i].x() + off.x()), float(pv[i].y() + off.y()), float(t.x()) * su,
                               float(t.y()) * sv, c.r, c.g, c.b, c.a};
                }
                for (quint16 t : p->triangles())
                    idx[ii++] = quint32(first + t);
            }
        }
    }
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

QSGNode* PolygonLayer::updateSoftware(QSGNode* old)
{
    auto* node = static_cast<SoftNode*>(old);
    if (!node)
        node = new SoftNode;
    if (m_imageChanged)
        node->pictures.clear();
    for (const StatePolygon* p : std::as_const(m_tintDirty))
        node->pictures.remove(p);

    while (QSGNode* c = node->firstChild())
        delete c;  // leaves its parent on destruction
    const QList<StateBase*> bs = bases();
    const QList<int> ks = m_periods.isEmpty() ? visiblePeriods() : m_periods;
    QSet<const StatePolygon*> alive;
    for (StateBase* b : bs) {
        for (StatePolygon* p : b->polygons()) {
            alive.insert(p);
            Picture& pic = node->pictures[p];
            if (!pic.texture || pic.tint != p->tint()) {
                pic.tint = p->tint();
                pic.texture.reset(window()->createTextureFromImage(tintedPicture(m_image, *p, 1.0)));
            }
        }
    }
    for (auto it = node->pictures.begin(); it != node->pictures.end();)
        it = alive.contains(it.key()) ? std::next(it) : node->pictures.erase(it);

    for (int k : ks) {
        const QPointF shift(k * m_period, 0);
        for (StateBase* b : bs) {
            QSGNode* parent = node;
            if (b->opacity() < 1) {
                auto* on = new QSGOpacityNode;
                on->setOpacity(b->opacity());
                on->setFlag(QSGNode::OwnedByParent);
                node->appendChildNode(on);
                parent = on;
            }
            for (StatePolygon* p : b->polygons()) {
                QSGTexture* t = node->pictures.value(p).texture.get();
                if (!t)
                    continue;
                QSGImageNode* in = window()->createImageNode();
                in->setTexture(t);
                in->setOwnsTexture(false);
                in->setFiltering(QSGTexture::Linear);
                // Texture coordinates are whole pixels, so the picture is exactly the outline's
                // box (stretched when the outline is larger than its picture).
                const QRectF uvr = p->uv().boundingRect().toAlignedRect();
                const QRectF vr = p->vert().boundingRect();
                in->setRect(vr.translated(b->position() + shift));
                in->setSourceRect(QRectF(0, 0, uvr.width(), uvr.height()));
                in->setFlag(QSGNode::OwnedByParent);
                parent->appendChildNode(in);
            }
        }
    }
    return node;
}

}  // namespace fs
