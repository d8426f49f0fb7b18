#pragma once
#include <QImage>
#include <QPointer>
#include <QQuickItem>

#include "map/StatePolygon.h"

namespace fs {

// A map layer of tinted textured polygons, in map units, repeated every `period` units across
// the visible range. Its bases (StateBase, each with StatePolygon children) draw in the order
// they were added.
//
// GPU backends: one geometry node of all polygons with a texture x tint material (one batch);
// a pan only moves the parent transform. Software backend, which ignores custom materials:
// per-polygon image nodes of CPU-tinted pictures, rebuilt for a polygon when its tint changes.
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
    QImage textureImage() const { return m_image; }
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

signals:
    void textureChanged();
    void periodChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void watch(StateBase* b);
    void watchPolygon(StatePolygon* p);
    void geometryDirty();
    void colorDirty(StatePolygon* p = nullptr);
    QSGNode* updateGpu(QSGNode* old);
    QSGNode* updateSoftware(QSGNode* old);

    QString m_texturePath;
    QImage m_image;
    bool m_sharedTexture = false;  // m_image is MapImages' picture of m_texturePath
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
};

}  // namespace fs
