/*
 * Draws the polygons of its state bases, cut from one picture and repeated once per visible
 * period, as scene graph nodes. The GPU path writes one triangle mesh with the tint in each
 * vertex; the software path uses an image node per polygon and copy, or a single culling node.
 * Setters and the signals of watched bases and polygons mark flags and ask for an update, and
 * updatePaintNode() picks the path, rebuilds what the flags call for and clears them. Separately,
 * coverInputsChanged tells that opaqueParts() may give a new answer, and setCover() takes the grid
 * of what is hidden.
 */
#include "map/PolygonLayer.h"

#include <QMutex>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGRendererInterface>
#include <QSGTransformNode>
#include <algorithm>
#include <cmath>
#include <memory>

#include "map/CoverCache.h"
#include "map/CulledPictures.h"
#include "map/MapImages.h"
#include "map/PictureCut.h"
#include "map/PictureMask.h"
#include "map/TintMaterial.h"

namespace fs {
namespace {

// Many periods on screen only happen far beyond any zoom limit; cap the work anyway.
constexpr int kMaxPeriods = 8;

struct Rgba8
{
    uchar r, g, b, a;
};

// The opacity is folded into the alpha before the colours are multiplied. An opaque tint with red
// 200 at opacity 0.5 gives a = 128 and red (200 * 128 + 127) / 255 = 100.
Rgba8 premultiplied(const QColor& c, qreal opacity)
{
    const int a = qBound(0, int(std::lround(c.alphaF() * opacity * 255)), 255);
    auto mul = [a](int v) { return uchar((v * a + 127) / 255); };
    return {mul(c.red()), mul(c.green()), mul(c.blue()), uchar(a)};
}

}  // namespace

class PolygonGpuNode : public QSGGeometryNode
{
public:
    PolygonGpuNode() : geometry(TintMaterial::attributes(), 0, 0, QSGGeometry::UnsignedIntType)
    {
        geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        setGeometry(&geometry);
        setMaterial(&material);
        // Geometry and material are members of this node, so the scene graph must not delete them.
        setFlag(OwnsGeometry, false);
        setFlag(OwnsMaterial, false);
    }
    QSGGeometry geometry;
    TintMaterial material;
    std::unique_ptr<QSGTexture> ownTexture;
    QSGTexture* texture = nullptr;  // ownTexture, or the window's shared one
};

// One image node per polygon and copy, in drawing order; a base below full opacity puts its
// polygons under an opacity node of their own.
struct PlacedPicture
{
    const StatePolygon* polygon;
    const StateBase* base;
    int copy;
    // Null when the base was at full opacity; samePlacements() compares against that.
    QSGOpacityNode* opacity;
    QSGImageNode* image;
};

// A transform node (identity) rather than a plain node: the software renderer places nodes
// added later by the state it recorded for their parent, and it records none for plain nodes.
class PolygonSoftNode : public QSGTransformNode
{
public:
    struct Texture
    {
        qint64 image = 0;  // cache key of the picture it was made from
        std::shared_ptr<QSGTexture> texture;
    };
    // Keyed by address, so entries of polygons that are gone must be dropped before the address
    // can serve a new one.
    QHash<const StatePolygon*, Texture> textures;
    QList<PlacedPicture> placed;
    // Set while the culling node is the child; null while image nodes are used.
    CulledPicturesNode* culled = nullptr;

    // Removes the child nodes but keeps the textures, which rebuildImageNodes() needs for the new
    // nodes.
    void clear()
    {
        while (QSGNode* c = firstChild())
            delete c;  // leaves its parent on destruction
        placed.clear();
        culled = nullptr;
    }
};

PolygonLayer::PolygonLayer(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

PolygonLayer::~PolygonLayer()
{
    if (m_sharedTexture)
        MapImages::releaseUnusedSoon();
}

void PolygonLayer::setTexturePath(const QString& path)
{
    if (path == m_texturePath)
        return;
    m_texturePath = path;
    // MapImages' picture, by its path: its pixels are asked for only where they are drawn from
    // (the software path's cut-outs, a window's first texture of it).
    setTextureImage(QImage());
    // setTextureImage() has just reset the size and the shared flag, so both must be set after it.
    // A path that gives an empty size leaves the layer drawing nothing.
    m_imageSize = MapImages::size(path);
    m_sharedTexture = !m_imageSize.isEmpty();
    emit textureChanged();
}

// Converts once here, so later cuts start from premultiplied pixels. Cached pictures and masks
// were cut from the old image and go with it.
void PolygonLayer::setTextureImage(const QImage& image)
{
    m_image = image.format() == QImage::Format_ARGB32_Premultiplied
                  ? image
                  : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_imageSize = m_image.size();
    m_sharedTexture = false;
    m_imageChanged = true;
    m_tintDirty.clear();
    m_pictures.clear();
    m_masks.clear();
    geometryDirty();
    coverDirty();
}

// With a shared picture m_image is null, and the pixels come from MapImages.
QImage PolygonLayer::textureImage() const
{
    return m_sharedTexture ? MapImages::load(m_texturePath) : m_image;
}

void PolygonLayer::setContentRuns(const QList<QRect>& runs)
{
    m_runs = runs;
    geometryDirty();
    coverDirty();
}

void PolygonLayer::setPeriod(qreal p)
{
    // visiblePeriods() divides by the period, so zero and negative values are refused.
    if (p == m_period || p <= 0)
        return;
    m_period = p;
    emit periodChanged();
    setVisibleRange(m_visX0, m_visX1);
    geometryDirty();
    coverDirty();
}

void PolygonLayer::addBase(StateBase* base)
{
    if (!base)
        return;
    // The layer becomes the owner, and the order of its children is the drawing order that bases()
    // returns.
    base->setParent(this);
    watch(base);
    m_boundsDirty = true;
    geometryDirty();
    coverDirty();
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
        coverDirty();
    });
    connect(b, &QObject::destroyed, this, [this] {
        m_boundsDirty = true;
        geometryDirty();
        coverDirty();
    });
    for (StatePolygon* p : b->polygons())
        watchPolygon(p);
}

// Keeps the caches in step with one polygon, whose address is their key.
void PolygonLayer::watchPolygon(StatePolygon* p)
{
    connect(p, &StatePolygon::tintChanged, this, [this, p] {
        colorDirty(p);
        // Tint animations change colours every frame; the cover only cares about opacity.
        const auto counted = m_opaqueTint.constFind(p);
        // Compares with the opacity opaqueParts() last recorded. A fade from alpha 255 to 254 asks
        // for a new cover, one from 100 to 50 does not, and a polygon not yet counted never does.
        if (counted != m_opaqueTint.cend() && *counted != (p->tint().alpha() == 255))
            coverDirty();
    });
    // The entries must go with the polygon, or a new one at the same address would be given the
    // old picture and mask.
    connect(p, &QObject::destroyed, this, [this, p] {
        m_tintDirty.insert(p);
        m_pictures.remove(p);
        m_masks.remove(p);
        m_opaqueTint.remove(p);
        geometryDirty();
        coverDirty();
    });
}

void PolygonLayer::geometryDirty()
{
    m_geomDirty = true;
    update();
    emit picturesChanged();
}

// Leaves m_geomDirty alone, yet on the GPU the vertices are still rewritten, because the tint is
// stored in them.
void PolygonLayer::colorDirty(StatePolygon* p)
{
    m_colorDirty = true;
    if (p)
        m_tintDirty.insert(p);
    update();
    emit picturesChanged();
}

// Bounds of copy 0, worked out again only after a base was added, changed or destroyed.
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
    // Panning that leaves the same copies in view needs no new geometry.
    if (ks != m_periods) {
        m_periods = ks;
        geometryDirty();
    }
}

// Copies whose shifted bounds touch the visible range. With bounds 100 to 900, a period of 1000
// and a range of 950 to 2200, k0 = ceil(0.05) = 1 and k1 = floor(2.1) = 2, so copies 1 and 2 are
// drawn. A range of 920 to 1080 falls between two copies and gives an empty list. Until a range is
// set, or without content, copy 0 stands alone.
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
    return drawsInSoftware(window());
}

void PolygonLayer::itemChange(ItemChange change, const ItemChangeData& value)
{
    // Textures belong to the window they were made for, so another window needs its own.
    if (change == ItemSceneChange) {
        m_imageChanged = true;
        m_geomDirty = true;
    }
    // opaqueParts() reports nothing for a layer that is hidden or below full opacity, so these
    // changes alter the cover.
    if (change == ItemVisibleHasChanged || change == ItemOpacityHasChanged || change == ItemSceneChange)
        coverDirty();
    QQuickItem::itemChange(change, value);
}

QImage PolygonLayer::tintedPicture(const QImage& texture, const StatePolygon& p, qreal opacity)
{
    return PictureCut::tinted(PictureCut::cutOut(texture, p.uv()), p.tint(), opacity);
}

void PolygonLayer::setFlattened(bool on)
{
    if (on == m_flattened)
        return;
    m_flattened = on;
    m_geomDirty = true;
    update();
}

// Lists the pictures from back to front: by copy, then base, then polygon. The tint is already in
// the pixels, while the base's opacity is passed along for the painter.
QList<CulledPicture> PolygonLayer::softwarePictures()
{
    QList<CulledPicture> pictures;
    if (m_imageSize.isEmpty())
        return pictures;
    const QList<StateBase*> bs = bases();
    const QList<int> ks = m_periods.isEmpty() ? visiblePeriods() : m_periods;
    for (int k : ks)
        for (StateBase* b : bs)
            for (StatePolygon* p : b->polygons())
                pictures << CulledPicture{picture(p),
                                          p->vert().boundingRect().translated(b->position() + QPointF(k * m_period, 0)),
                                          b->opacity(), maskOf(p)};
    return pictures;
}

QSGNode* PolygonLayer::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // A flattened layer has no node of its own on the software path; on the GPU path the flag
    // makes no difference here.
    if (m_imageSize.isEmpty() || (m_flattened && usesSoftwarePath())) {
        delete old;
        return nullptr;
    }
    const bool soft = usesSoftwarePath();
    // The two updaters cast the old node without checking it, so a node of the other path must be
    // replaced first.
    if (old && ((soft && !dynamic_cast<PolygonSoftNode*>(old)) || (!soft && !dynamic_cast<PolygonGpuNode*>(old)))) {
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
    auto* node = static_cast<PolygonGpuNode*>(old);
    const bool fresh = !node;
    if (fresh)
        node = new PolygonGpuNode;
    if (fresh || m_imageChanged || !node->texture)
        updateGpuTexture(node);
    if (fresh || m_geomDirty || m_colorDirty || m_imageChanged)
        fillGpuGeometry(node);
    return node;
}

void PolygonLayer::updateGpuTexture(PolygonGpuNode* node)
{
    // Any texture of the node's own is freed first, so the material must be given the new pointer
    // below before it is drawn again.
    node->ownTexture.reset();
    node->texture = m_sharedTexture ? MapImages::texture(window(), m_texturePath) : nullptr;
    // Reached with an image set directly, and also when MapImages has no texture to give for the
    // path.
    if (!node->texture) {
        node->ownTexture.reset(window()->createTextureFromImage(textureImage(), QQuickWindow::TextureHasMipmaps));
        node->texture = node->ownTexture.get();
        node->texture->setFiltering(QSGTexture::Linear);
        node->texture->setMipmapFiltering(QSGTexture::Linear);
    }
    node->material.setTexture(node->texture);
    node->markDirty(QSGNode::DirtyMaterial);
}

bool PolygonLayer::drawsRuns(const StatePolygon* p) const
{
    // A whole-picture rectangle with known content draws only its content runs.
    return !m_runs.isEmpty() && showsWholeTexture(p);
}

namespace {
// Writes polygons' vertices and indices into the GPU geometry, one after the other.
struct GpuWriter
{
    TintVertex* v;
    quint32* idx;
    float su, sv;  // texture pixels to texture coordinates
    int vi = 0, ii = 0;

    // The polygon as its own triangles.
    void polygon(const StatePolygon* p, const QPointF& off, const Rgba8& c)
    {
        const QPolygonF& pv = p->vert();
        const QPolygonF& uv = p->uv();
        const int first = vi;
        for (int i = 0; i < pv.size(); ++i) {
            // A vertex without a texture position takes the texture's corner at 0, 0.
            const QPointF t = i < uv.size() ? uv[i] : QPointF();
            v[vi++] = {float(pv[i].x() + off.x()), float(pv[i].y() + off.y()), float(t.x()) * su,
                       float(t.y()) * sv, c.r, c.g, c.b, c.a};
        }
        // Triangles count from their own polygon's first vertex, so they are shifted: after a
        // polygon of 4 vertices, 0 1 2 becomes 4 5 6.
        for (quint16 t : p->triangles())
            idx[ii++] = quint32(first + t);
    }
    // A whole-picture rectangle as a quad per content run of the picture (size `whole`).
    void runs(const StatePolygon* p, const QPointF& off, const Rgba8& c, const QList<QRect>& runs, const QSizeF& whole)
    {
        const QPolygonF& pv = p->vert();
        const QPointF o = pv[0] + off;
        // Map units per texture pixel, from corner 0 to corner 1 across and to corner 3 down, the
        // order showsWholeTexture() has checked. A 2000 pixel picture over 1000 units gives 0.5,
        // so a run at pixel 300 starts 150 units in.
        const qreal kx = (pv[1].x() - pv[0].x()) / whole.width();
        const qreal ky = (pv[3].y() - pv[0].y()) / whole.height();
        for (const QRect& r : runs) {
            const int first = vi;
            // QRect's right() and bottom() are the last pixel inside, QRectF's the edge after it;
            // with the QRect corners each quad would be a pixel short.
            const QRectF rf(r);
            for (const QPointF t : {rf.topLeft(), rf.topRight(), rf.bottomRight(), rf.bottomLeft()})
                v[vi++] = {float(o.x() + t.x() * kx), float(o.y() + t.y() * ky), float(t.x()) * su,
                           float(t.y()) * sv, c.r, c.g, c.b, c.a};
            for (int t : {0, 1, 2, 0, 2, 3})
                idx[ii++] = quint32(first + t);
        }
    }
};
}  // namespace

// Counts first, then writes. Both passes must make the same drawsRuns() choice for each polygon,
// or the writer would run past the buffers or leave entries unset.
void PolygonLayer::fillGpuGeometry(PolygonGpuNode* node)
{
    const QList<StateBase*> bs = bases();
    const QList<int> ks = m_periods.isEmpty() ? visiblePeriods() : m_periods;
    int vcount = 0, icount = 0;
    for (StateBase* b : bs)
        for (StatePolygon* p : b->polygons()) {
            if (drawsRuns(p)) {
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
    // With unchanged counts the buffers are kept and overwritten in place.
    if (g.vertexCount() != vcount || g.indexCount() != icount)
        g.allocate(vcount, icount);
    GpuWriter w{static_cast<TintVertex*>(g.vertexData()), g.indexDataAsUInt(), 1.0f / float(m_imageSize.width()),
                1.0f / float(m_imageSize.height())};
    const QSizeF whole(m_imageSize);
    for (int k : ks) {
        const qreal dx = k * m_period;
        for (StateBase* b : bs) {
            const QPointF off = b->position() + QPointF(dx, 0);
            for (StatePolygon* p : b->polygons()) {
                // The mesh is one node, so a base's opacity can't be an opacity node and goes into
                // the vertex colours.
                const Rgba8 c = premultiplied(p->tint(), b->opacity());
                if (drawsRuns(p))
                    w.runs(p, off, c, m_runs, whole);
                else
                    w.polygon(p, off, c);
            }
        }
    }
    node->markDirty(QSGNode::DirtyGeometry);
}

// The outline must have its corners clockwise from the top left, the order GpuWriter::runs() takes
// its axes from.
bool PolygonLayer::showsWholeTexture(const StatePolygon* p) const
{
    const QRectF whole(QPointF(0, 0), QSizeF(m_imageSize));
    return p->vert().size() == 4 && p->uv().size() == 4 && p->uv()[0] == whole.topLeft() &&
           p->uv()[2] == whole.bottomRight() && p->uv()[1] == whole.topRight() && p->uv()[3] == whole.bottomLeft();
}

// True when each polygon shows the whole texture and the content runs are known; a layer without
// polygons is not one.
bool PolygonLayer::isPictureLayer() const
{
    if (m_runs.isEmpty() || m_imageSize.isEmpty())
        return false;
    bool any = false;
    for (StateBase* b : bases())
        for (StatePolygon* p : b->polygons()) {
            if (!showsWholeTexture(p))
                return false;
            any = true;
        }
    return any;
}

// Makes the picture again only when the tint differs from the cached one. For a shared texture the
// untinted cut is kept too, so an animated tint repeats the multiplication but not the cut.
QImage PolygonLayer::picture(const StatePolygon* p)
{
    Tinted& t = m_pictures[p];
    if (t.image.isNull() || t.tint != p->tint()) {
        t.tint = p->tint();
        if (!m_sharedTexture) {
            t.image = tintedPicture(m_image, *p, 1.0);
        } else {
            if (t.cut.isNull())
                t.cut = MapImages::cutOut(m_texturePath, p->uv()).image;
            t.image = PictureCut::tinted(t.cut, t.tint, 1.0);
        }
    }
    return t.image;
}

// Taken from the untinted cut, so a tint change leaves the mask valid; opaqueParts() checks the
// tint's own alpha.
std::shared_ptr<const PictureMask> PolygonLayer::maskOf(const StatePolygon* p)
{
    if (m_sharedTexture)
        return MapImages::cutOut(m_texturePath, p->uv()).mask;
    auto& m = m_masks[p];
    if (!m)
        m = std::make_shared<const PictureMask>(PictureCut::cutOut(m_image, p->uv()));
    return m;
}

void PolygonLayer::coverDirty()
{
    emit coverInputsChanged();
}

QList<OpaquePart> PolygonLayer::opaqueParts()
{
    QList<OpaquePart> parts;
    const bool shows = !m_imageSize.isEmpty() && isVisible() && opacity() >= 1;
    for (StateBase* b : bases())
        for (StatePolygon* p : b->polygons()) {
            const bool opaque = p->tint().alpha() == 255;
            // Recorded even for polygons left out below, so that watchPolygon() notices when their
            // tint becomes opaque or stops being so.
            m_opaqueTint.insert(p, opaque);
            if (!shows || !opaque || b->opacity() < 1)
                continue;
            // Placed without a period shift: CoverGrid::covers() folds its questions back into one
            // period.
            if (auto mask = maskOf(p))
                parts << OpaquePart{std::move(mask), p->vert().boundingRect().translated(b->position())};
        }
    return parts;
}

void PolygonLayer::setCover(std::shared_ptr<const CoverGrid> cover)
{
    if (cover == m_cover)
        return;
    m_cover = std::move(cover);
    if (isPictureLayer())
        geometryDirty();
}

void PolygonLayer::setCulling(bool on)
{
    if (on == m_culling)
        return;
    m_culling = on;
    geometryDirty();
}

void PolygonLayer::setMoving(bool on)
{
    if (on == m_moving)
        return;
    // Movement changes the choice of nodes on the software path alone, so the GPU path needs no
    // repaint.
    m_moving = on;
    if (usesSoftwarePath())
        update();
}

QSGNode* PolygonLayer::updateSoftware(QSGNode* old)
{
    auto* node = static_cast<PolygonSoftNode*>(old);
    if (!node)
        node = new PolygonSoftNode;
    // The painter that the culling node draws with exists only on the software scene graph.
    // Pictures of states are image nodes at rest (a tint change repaints just that state) and
    // painted by runs of tiles while the view moves.
    if (m_culling && (isPictureLayer() || m_moving) && drawsInSoftware(window())) {
        updateCulledPictures(node);
        return node;
    }
    // Coming back from culling: the culling node must go before image nodes are added. Its setup
    // emptied the textures, so they are made again below.
    if (node->culled)
        node->clear();
    // A texture replaced here stays alive until no node shows it.
    const QList<std::shared_ptr<QSGTexture>> retired = updateSoftwareTextures(node);
    // With the same polygons, copies and kind of opacity the present nodes are adjusted; otherwise
    // the tree is built anew.
    const QList<PlacedPicture> want = softwarePlacements(node);
    if (samePlacements(want, node->placed))
        moveImageNodes(node);
    else
        rebuildImageNodes(node, want);
    return node;
}

void PolygonLayer::updateCulledPictures(PolygonSoftNode* node)
{
    if (!node->culled) {
        // Nodes before textures: the image nodes hold plain pointers to them.
        node->clear();
        node->textures.clear();
        node->culled = new CulledPicturesNode(window());
        node->culled->setFlag(QSGNode::OwnedByParent);
        node->appendChildNode(node->culled);
    }
    node->culled->setPictures(softwarePictures(), m_cover);
    node->culled->setMoving(m_moving);
}

// Returns the replaced textures instead of freeing them, because image nodes still point at them
// until updateSoftware() has moved or rebuilt those nodes.
QList<std::shared_ptr<QSGTexture>> PolygonLayer::updateSoftwareTextures(PolygonSoftNode* node)
{
    // Pictures in their current tints.
    QList<std::shared_ptr<QSGTexture>> retired;
    QSet<const StatePolygon*> alive;
    for (StateBase* b : bases())
        for (StatePolygon* p : b->polygons()) {
            alive.insert(p);
            const QImage img = picture(p);
            PolygonSoftNode::Texture& t = node->textures[p];
            // A picture made again has a new cache key, so an unchanged tint keeps its texture.
            if (!t.texture || t.image != img.cacheKey()) {
                retired << std::move(t.texture);
                t.image = img.cacheKey();
                t.texture.reset(window()->createTextureFromImage(img));
            }
        }
    // The keys may be addresses of destroyed polygons; they are compared here, never followed.
    for (auto it = node->textures.begin(); it != node->textures.end();) {
        if (alive.contains(it.key())) {
            ++it;
        } else {
            retired << std::move(it->texture);
            it = node->textures.erase(it);
        }
    }
    return retired;
}

QList<PlacedPicture> PolygonLayer::softwarePlacements(const PolygonSoftNode* node) const
{
    const QList<StateBase*> bs = bases();
    const QList<int> ks = m_periods.isEmpty() ? visiblePeriods() : m_periods;
    QList<PlacedPicture> want;
    for (int k : ks)
        for (StateBase* b : bs)
            for (StatePolygon* p : b->polygons())
                if (node->textures.value(p).texture)
                    want << PlacedPicture{p, b, k, nullptr, nullptr};
    return want;
}

// Follows pointers of the wanted list only, since the polygons and bases of the old one may be
// gone.
bool PolygonLayer::samePlacements(const QList<PlacedPicture>& want, const QList<PlacedPicture>& have)
{
    bool same = want.size() == have.size();
    for (qsizetype i = 0; same && i < want.size(); ++i) {
        const PlacedPicture& w = want[i];
        const PlacedPicture& h = have[i];
        // An opacity going from 0.8 to 0.5 keeps the nodes; going from 1 to 0.5 needs an opacity
        // node that isn't there, so the tree is rebuilt.
        same = w.polygon == h.polygon && w.base == h.base && w.copy == h.copy &&
               (w.base->opacity() < 1) == (h.opacity != nullptr);
    }
    return same;
}

QRectF PolygonLayer::placedRect(const PlacedPicture& pl) const
{
    // Texture coordinates are whole pixels, so the picture is exactly the outline's box
    // (stretched when the outline is larger than its picture).
    return pl.polygon->vert().boundingRect().translated(pl.base->position() + QPointF(pl.copy * m_period, 0));
}

void PolygonLayer::moveImageNodes(PolygonSoftNode* node)
{
    // The same polygons in the same order: the nodes are updated in place, so the renderer
    // repaints only what changed (a state whose tint animates, a base that slides).
    for (const PlacedPicture& pl : std::as_const(node->placed)) {
        // Polygons of one base and copy share this node, so after the first of them the values
        // agree. The tests here skip setters that would mark a node for repainting.
        if (pl.opacity && pl.opacity->opacity() != pl.base->opacity())
            pl.opacity->setOpacity(pl.base->opacity());
        QSGTexture* t = node->textures.value(pl.polygon).texture.get();
        if (pl.image->texture() != t)
            pl.image->setTexture(t);
        const QRectF r = placedRect(pl);
        if (pl.image->rect() != r)
            pl.image->setRect(r);
    }
}

void PolygonLayer::rebuildImageNodes(PolygonSoftNode* node, const QList<PlacedPicture>& want)
{
    node->clear();
    QSGOpacityNode* on = nullptr;
    const StateBase* onBase = nullptr;
    int onCopy = 0;
    for (PlacedPicture pl : want) {
        QSGNode* parent = node;
        if (pl.base->opacity() < 1) {
            // Neighbours in the list with the same base and copy share one opacity node: a base of
            // three polygons at 0.5, shown in two copies, gets two nodes with three images each.
            if (!on || onBase != pl.base || onCopy != pl.copy) {
                on = new QSGOpacityNode;
                on->setOpacity(pl.base->opacity());
                on->setFlag(QSGNode::OwnedByParent);
                node->appendChildNode(on);
                onBase = pl.base;
                onCopy = pl.copy;
            }
            parent = on;
            pl.opacity = on;
        } else {
            on = nullptr;
        }
        QSGImageNode* in = window()->createImageNode();
        in->setTexture(node->textures.value(pl.polygon).texture.get());
        // node->textures owns the texture, which may serve several copies, so an image node must
        // not delete it.
        in->setOwnsTexture(false);
        in->setFiltering(QSGTexture::Linear);
        // The same box PictureCut::cutOut() copies, so the source rectangle, starting at 0, 0,
        // spans the whole cut picture.
        const QRectF uvr = pl.polygon->uv().boundingRect().toAlignedRect();
        in->setRect(placedRect(pl));
        in->setSourceRect(QRectF(0, 0, uvr.width(), uvr.height()));
        in->setFlag(QSGNode::OwnedByParent);
        parent->appendChildNode(in);
        pl.image = in;
        node->placed << pl;
    }
}

}  // namespace fs
