#pragma once
#include <QColor>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QSemaphore>
#include <QPointer>
#include <QQuickItem>
#include <QRegion>
#include <QSGRenderNode>
#include <QSGTransformNode>
#include <QTransform>
#include <atomic>
#include <functional>
#include <memory>

#include "map/CulledPictures.h"

class QQuickWindow;
class QThreadPool;

namespace fs {

// One picture layer of the flat map: its pictures in drawing order, what the layers above hide
// of it, and its own opacity.
struct FlatLayer
{
    QList<CulledPicture> pictures;
    std::shared_ptr<const CoverGrid> cover;
    qreal opacity = 1;
};

// The map's backdrop and picture layers flattened into one picture, painted with the
// operations the software renderer would paint them with one by one, so it is the same to the
// pixel. The layers under the top one (the states) are kept as a picture of their own: a change
// of some states' pictures (a tint) repaints only the rows they cover, from that copy.
//
// A picture may be painted in slices of full-width rows, each exactly as the whole picture
// paints them, and may reach a margin beyond the screen.
class FlatMapImage
{
public:
    // Starts a picture of the inputs seen through t (layer units to device pixels) over area
    // (device pixels) and margin device pixels around it.
    void begin(const QColor& backdrop, const QList<FlatLayer>& layers, const QTransform& t, const QRect& area,
               int margin, QImage::Format format);
    // Paints rows until the picture is done or budgetMs has passed (< 0: no limit). True when done.
    bool paintSome(double budgetMs);
    bool isDone() const { return !m_image.isNull() && m_next > m_paint.bottom(); }
    // Repaints the rows of the top layer's pictures that changed, if that is all that changed.
    // Returns false (and changes nothing) when more changed.
    bool refresh(const QColor& backdrop, const QList<FlatLayer>& layers, QRegion* changed = nullptr);

    // The picture exactly as the screen shows it: done, no margin, seen through t over area.
    bool isExact(const QTransform& t, const QRect& area) const;
    // Seen through t, the picture (done or not) covers area and is scaled by at most maxScale
    // either way.
    bool reaches(const QTransform& t, const QRect& area, qreal maxScale) const;

    // The picture's buffers are the size a picture of area with margin needs.
    bool fits(const QRect& area, int margin, QImage::Format format) const;
    bool hasBuffers() const { return !m_image.isNull(); }

    // Pixel (0, 0) is device pixel (-margin, -margin).
    const QImage& image() const { return m_image; }
    int margin() const { return m_margin; }
    const QTransform& transform() const { return m_t; }
    QRect area() const { return m_area; }
    // Image pixels to device pixels.
    QTransform toDevice() const;

    // Rows (device pixels, full width of area) of the top layer's pictures that differ between
    // two lists of the same pictures in other tints; empty when nothing differs.
    static QRegion changedTopRows(const FlatLayer& was, const FlatLayer& now, const QTransform& t, const QRect& area,
                                  int margin);
    static bool sameLayer(const FlatLayer& a, const FlatLayer& b);
    // Alike but for the top layer's pictures' images (same count, places and opacities).
    static bool sameExceptTop(const QList<FlatLayer>& a, const QList<FlatLayer>& b);

private:
    void paintRows(const QRect& rows, bool under);  // image pixels
    QTransform imageTransform() const;

    QImage m_under, m_image;
    QColor m_backdrop;
    QList<FlatLayer> m_layers;
    QTransform m_t;
    QRect m_area;
    int m_margin = 0;
    QRect m_paint;  // image pixels that hold the map
    int m_next = 0;  // first row not yet painted
};

// What the flat map's item and its nodes share: the picture on screen, the one being painted
// in slices between frames, and the latest inputs.
struct FlatMapState
{
    static constexpr double kSliceMs = 3;        // painting between frames, at a time
    static constexpr int kMargin = 160;          // device pixels around a picture for a moving view
    static constexpr qreal kRefreshScale = 1.1;  // a moving view's next picture starts beyond this
    static constexpr qreal kMaxScale = 1.25;     // and must be there beyond this
    static constexpr int kEdge = 96;             // the most of the screen's edges a picture may miss meanwhile

    // A moving view's next picture, painted on a worker.
    struct Job
    {
        FlatMapImage image;
        std::atomic<bool> finished = false;
        QSemaphore done;
    };
    static QThreadPool& workers();
    void startJob(const QTransform& t);
    std::shared_ptr<Job> job;
    std::shared_ptr<Job> pending;  // the job, until the frame it was begun in is drawn
    void kick();                   // starts the pending job on the worker

    // How a moving view is shown.
    enum class Plan {
        Moved,       // the last picture, moved and scaled
        MovedEdges,  // the same with the backdrop at the edges it misses, until the next is there
        WaitJob,     // the next picture, once the worker has finished it
        Exact,       // too far from anything painted (a jump): this view painted now
    };
    Plan plan(const QTransform& t) const;
    // A view seen through t would be shown moved from what is painted, not painted anew.
    bool covers(const QTransform& t, const QRect& area) const;

    QMutex mutex;
    FlatMapImage shown, next;
    // Buffers of pictures no longer shown, for the next pictures of their size: a picture's
    // buffers are neither made nor freed in a frame (tens of MB each time).
    QList<FlatMapImage> spares;
    void beginPicture(FlatMapImage& image, const QTransform& t, int margin);
    void keepSpare(FlatMapImage&& image);
    // The picture reaches well round the screen seen through t: half its margin, sharp enough.
    bool reachesAhead(const FlatMapImage& image, const QTransform& t) const;
    bool painting = false;    // next is being painted
    bool restWanted = false;  // next is the view at rest: a frame is wanted once it is done
    QColor backdrop;
    QList<FlatLayer> layers;
    QRect area;
    bool moving = false;
    QTransform lastT;  // the renderer's transform of the last frame
    QImage::Format format = QImage::Format_RGB32;
    bool rendered = false;

    // At render: brings `shown` up to date for t. Returns whether slices are wanted.
    bool prepare(const QTransform& t, QImage::Format f);
    // At rest: the exact picture, and the worker's with a margin for a move that starts here.
    void prepareAtRest(const QTransform& t);
    // On the move: the picture shown by plan(t).
    void prepareMoving(const QTransform& t);
    // The worker's finished picture becomes the one shown.
    void showJobPicture();
    // Between frames: one slice. Returns whether more are wanted; *frame: a frame is wanted.
    bool slice(bool* frame);
    // The view has stopped: paints its exact picture in slices. Returns whether slices are wanted.
    bool startRest();
};

// The flat map in the scene: full-width bands of the picture, each a render node of its own, so
// the renderer repaints (copies) only the bands that changed or that something above dirtied.
// A transform node, as the software renderer places nodes added later by the state it recorded
// for their parent.
class FlatMapNode : public QSGTransformNode
{
public:
    static constexpr int kBand = 64;  // device pixels

    FlatMapNode(QQuickWindow* window, std::shared_ptr<FlatMapState> state, std::function<void()> wantSlices);
    ~FlatMapNode() override;

    // At synchronisation: the inputs, the map's area in device pixels, the transform to device
    // pixels as the items place it (used to know which bands change; the picture is painted
    // with the renderer's own transform) and whether the view moves.
    void setInputs(const QColor& backdrop, QList<FlatLayer> layers, const QRect& area, const QTransform& placed,
                   bool moving);

    // From a band's render, with the state locked: the picture brought up to date for the
    // renderer's transform t.
    const FlatMapImage& prepare(QPainter* painter, const QTransform& t);
    QQuickWindow* window() const { return m_window; }
    FlatMapState& state() const { return *m_state; }

private:
    class Band;
    void rebuildBands();

    QPointer<QQuickWindow> m_window;
    std::shared_ptr<FlatMapState> m_state;
    std::function<void()> m_wantSlices;
    QMetaObject::Connection m_kick;
    QColor m_backdrop;
    QList<FlatLayer> m_layers;
    QTransform m_placed;
    QRect m_area;
    bool m_moving = false;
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
    ~FlatMapLayer() override;
    void setSource(std::function<Inputs()> source) { m_source = std::move(source); }
    // Called once the picture asked for by rest() is painted (instead of asking for a frame).
    void setOnRested(std::function<void()> f) { m_onRested = std::move(f); }
    void setActive(bool on);
    bool isActive() const { return m_active; }
    // While the view moves, the last picture is shown moved and scaled, and the next one is
    // painted on a worker.
    void setMoving(bool on);
    // The view has stopped: its exact picture is painted in slices, then a frame is asked for.
    // False when there is nothing to paint (the frame may be asked for at once).
    bool rest();
    // The view as the items now place it, over area (device pixels), would be shown moved from
    // what is painted (the last picture with its margin, in its band of zoom), not painted anew.
    bool covers(const QRect& area) const;
    // The longest slice painted between frames so far, in ms (for the benchmarks).
    static double longestSliceMs();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void wantSlices();
    void slice();

    std::function<Inputs()> m_source;
    std::function<void()> m_onRested;
    std::shared_ptr<FlatMapState> m_state = std::make_shared<FlatMapState>();
    bool m_active = false;
    bool m_moving = false;
    bool m_sliceQueued = false;
};

}  // namespace fs
