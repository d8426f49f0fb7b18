#pragma once
#include <QColor>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QRegion>
#include <QSGRenderNode>
#include <QSGTransformNode>
#include <QTransform>
#include <functional>
#include <memory>

#include "map/CulledPictures.h"

class QQuickWindow;

namespace fs {

// One picture layer of the flat map: its pictures in drawing order, what the layers above hide
// of it, and its own opacity.
struct FlatLayer
{
    QList<CulledPicture> pictures;
    std::shared_ptr<const CoverGrid> cover;
    qreal opacity = 1;
};

// The map's backdrop and picture layers flattened into one picture of the screen, painted with
// the operations the software renderer would paint them with one by one, so it is the same to
// the pixel. The layers under the top one (the states) are kept as a picture of their own: a
// change of some states' pictures (a tint) repaints only the rows they cover, from that copy.
class FlatMapImage
{
public:
    // Brings the picture up to date with the inputs seen through t (layer units to device
    // pixels) within area (device pixels), on pictures of the given format. Returns the device
    // pixels that changed.
    QRegion update(const QColor& backdrop, const QList<FlatLayer>& layers, const QTransform& t, const QRect& area,
                   QImage::Format format);
    // Device pixels from (0, 0); only area holds the map.
    const QImage& image() const { return m_image; }
    QRect area() const { return m_area; }

    // Rows (device pixels, full width of area) of the top layer's pictures that differ between
    // two lists of the same pictures in other tints; empty when nothing differs. Whether the
    // lists are alike otherwise is sameExceptTop's question.
    static QRegion changedTopRows(const FlatLayer& was, const FlatLayer& now, const QTransform& t, const QRect& area,
                                  int margin);
    static bool sameLayer(const FlatLayer& a, const FlatLayer& b);
    // Alike but for the top layer's pictures' images (same count, places and opacities).
    static bool sameExceptTop(const QList<FlatLayer>& a, const QList<FlatLayer>& b);

private:
    void paintLayers(QImage& onto, const QList<FlatLayer>& layers, qsizetype from, qsizetype to,
                     const QRect& rows) const;

    QImage m_under, m_image;
    QColor m_backdrop;
    QList<FlatLayer> m_layers;
    QTransform m_t;
    QRect m_area;
};

// The flat map in the scene: full-width bands of the picture, each a render node of its own, so
// the renderer repaints (copies) only the bands that changed or that something above dirtied.
// A transform node, as the software renderer places nodes added later by the state it recorded
// for their parent.
class FlatMapNode : public QSGTransformNode
{
public:
    static constexpr int kBand = 64;  // device pixels

    explicit FlatMapNode(QQuickWindow* window);
    ~FlatMapNode() override;

    // At synchronisation: the inputs, the map's area in device pixels and the transform to
    // device pixels as the items place it (used to know which bands change; the picture is
    // painted with the renderer's own transform).
    void setInputs(const QColor& backdrop, QList<FlatLayer> layers, const QRect& area, const QTransform& placed);

    // From a band's render: brings the picture up to date for the renderer's transform t.
    const FlatMapImage& prepare(QPainter* painter, const QTransform& t);
    QQuickWindow* window() const { return m_window; }

private:
    class Band;
    void rebuildBands();

    QPointer<QQuickWindow> m_window;
    FlatMapImage m_image;
    QColor m_backdrop;
    QList<FlatLayer> m_layers;
    QTransform m_placed;
    QRect m_area;
    QList<Band*> m_bands;
};

// The item that shows the flat map, first under the map root, at its origin: placed as the
// picture layers are, which then draw nothing themselves. Its source gathers the inputs at
// synchronisation; update() it when they change.
class FlatMapLayer : public QQuickItem
{
public:
    struct Inputs
    {
        QColor backdrop;
        QList<FlatLayer> layers;
        QRect area;  // device pixels
    };
    explicit FlatMapLayer(QQuickItem* parent = nullptr);
    void setSource(std::function<Inputs()> source) { m_source = std::move(source); }
    void setActive(bool on);
    bool isActive() const { return m_active; }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    std::function<Inputs()> m_source;
    bool m_active = false;
};

}  // namespace fs
