#pragma once
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <memory>

#include "map/StatePolygon.h"

class QSGTexture;

namespace fs {

class PictureMask;
class CoverGrid;
struct CulledPicture;
struct OpaquePart;
class PolygonGpuNode;
class PolygonSoftNode;
struct PlacedPicture;

// A map layer of tinted textured polygons, in map units, repeated every `period` units across
// the visible range. Its bases (StateBase, each with StatePolygon children) draw in the order
// they were added.
//
// GPU backends: one geometry node of all polygons with a texture x tint material (one batch);
// a pan only moves the parent transform. Software backend, which ignores custom materials:
// CPU-tinted pictures, re-tinted for a polygon when its tint changes; at rest a state's picture
// is an image node of its own, so a tint change repaints just that state. A layer of whole
// pictures (the back map and shadows) paints them only where they have content and the opaque
// layers above (its cover, set by the map item) leave them something to show; while the view
// moves, every layer paints just the runs of screen tiles where its pictures show.
class PolygonLayer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString texturePath READ texturePath WRITE setTexturePath NOTIFY textureChanged)
    Q_PROPERTY(qreal period READ period WRITE setPeriod NOTIFY periodChanged)
public:
    static constexpr qreal kMapPeriod = 6800;

    explicit PolygonLayer(QQuickItem* parent = nullptr);
    ~PolygonLayer() override;

    QString texturePath() const { return m_texturePath; }
    void setTexturePath(const QString& path);
    void setTextureImage(const QImage& image);
    // The picture's pixels (a shared one's made if they are not there) and its size.
    QImage textureImage() const;
    QSize textureSize() const { return m_imageSize; }
    qreal period() const { return m_period; }
    void setPeriod(qreal p);

    // Takes ownership (QObject parent).
    void addBase(StateBase* base);
    QList<StateBase*> bases() const;
    StateBase* base(const QString& name) const;

    // The range of layer x that is on screen; repeats outside it are not drawn.
    void setVisibleRange(qreal x0, qreal x1);
    // Which period copies (index k: offset k * period) are drawn now.
    QList<int> visiblePeriods() const;
    // Union of the polygons' outlines at their bases' positions, one period.
    QRectF contentBounds() const;

    // Pixel rectangles of the texture that hold all its content. A polygon that shows the whole
    // texture as one rectangle draws just these parts of it (the rest is transparent), which
    // saves the fill of open sea. Empty: draw whole polygons.
    void setContentRuns(const QList<QRect>& runs);
    QList<QRect> contentRuns() const { return m_runs; }

    // The software path on any backend (a diagnostic and a test hook).
    void setForceSoftware(bool on);
    bool usesSoftwarePath() const;

    // The CPU-tinted picture of a polygon (premultiplied), as the software path draws it.
    static QImage tintedPicture(const QImage& texture, const StatePolygon& p, qreal opacity);

    // Every polygon shows the whole texture as one rectangle (a picture layer).
    bool isPictureLayer() const;
    // Where this layer, as it is now, is opaque in every copy (visible, full opacity, opaque
    // tints only), in layer units of one period.
    QList<OpaquePart> opaqueParts();
    // What opaque layers above hide; the software path paints nothing of a picture layer there.
    void setCover(std::shared_ptr<const CoverGrid> cover);
    // Off: a picture layer's pictures are plain image nodes, drawn whole (a test hook).
    void setCulling(bool on);
    // The view moves from frame to frame: a picture layer may cut its rows finer (see
    // CulledPicturesNode::setMoving).
    void setMoving(bool on);
    bool isMoving() const { return m_moving; }

    // Software path: the pictures as the culled painting draws them (every visible copy, in
    // drawing order) and what the layers above hide of them.
    QList<CulledPicture> softwarePictures();
    std::shared_ptr<const CoverGrid> cover() const { return m_cover; }
    // On: the map item shows this layer in its flat picture, and the layer draws nothing itself.
    void setFlattened(bool on);
    bool isFlattened() const { return m_flattened; }

signals:
    void textureChanged();
    void periodChanged();
    // What opaqueParts() gives may have changed.
    void coverInputsChanged();
    // What softwarePictures() gives may have changed.
    void picturesChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void watch(StateBase* b);
    void watchPolygon(StatePolygon* p);
    void geometryDirty();
    void colorDirty(StatePolygon* p = nullptr);
    // The GPU path: one batch of tinted triangles; a texture, then the geometry, as they change.
    QSGNode* updateGpu(QSGNode* old);
    void updateGpuTexture(PolygonGpuNode* node);
    void fillGpuGeometry(PolygonGpuNode* node);
    bool drawsRuns(const StatePolygon* p) const;
    // The software path: culled tiles of pictures (updateCulledPictures), else one image node
    // per polygon and copy, moved in place when the same ones show, else made anew.
    QSGNode* updateSoftware(QSGNode* old);
    void updateCulledPictures(PolygonSoftNode* node);
    QList<std::shared_ptr<QSGTexture>> updateSoftwareTextures(PolygonSoftNode* node);
    QList<PlacedPicture> softwarePlacements(const PolygonSoftNode* node) const;
    static bool samePlacements(const QList<PlacedPicture>& want, const QList<PlacedPicture>& have);
    QRectF placedRect(const PlacedPicture& pl) const;
    void moveImageNodes(PolygonSoftNode* node);
    void rebuildImageNodes(PolygonSoftNode* node, const QList<PlacedPicture>& want);
    bool showsWholeTexture(const StatePolygon* p) const;
    // The software picture of a polygon in its current tint, kept until the tint changes.
    QImage picture(const StatePolygon* p);
    std::shared_ptr<const PictureMask> maskOf(const StatePolygon* p);
    void coverDirty();

    QString m_texturePath;
    QImage m_image;  // a picture of its own (setTextureImage)
    QSize m_imageSize;
    bool m_sharedTexture = false;  // MapImages' picture of m_texturePath, m_image unused
    QList<QRect> m_runs;
    bool m_imageChanged = true;
    qreal m_period = kMapPeriod;
    qreal m_visX0 = 0, m_visX1 = 0;
    bool m_rangeSet = false;
    QList<int> m_periods;
    bool m_forceSoftware = false;
    bool m_geomDirty = true;
    bool m_colorDirty = true;
    QSet<const StatePolygon*> m_tintDirty;
    mutable QRectF m_bounds;
    mutable bool m_boundsDirty = true;
    struct Tinted
    {
        QColor tint;
        QImage image;
        QImage cut;  // what it is tinted from: held, so a shared one is not let go while shown
    };
    QHash<const StatePolygon*, Tinted> m_pictures;
    QHash<const StatePolygon*, std::shared_ptr<const PictureMask>> m_masks;
    QHash<const StatePolygon*, bool> m_opaqueTint;  // as last counted for the cover
    std::shared_ptr<const CoverGrid> m_cover;
    bool m_culling = true;
    bool m_moving = false;
    bool m_flattened = false;
};

}  // namespace fs
