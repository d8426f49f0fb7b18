#include "map/FlatMap.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QThreadPool>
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

QTransform FlatMapImage::imageTransform() const
{
    return m_margin ? m_t * QTransform::fromTranslate(m_margin, m_margin) : m_t;
}

QTransform FlatMapImage::toDevice() const
{
    return QTransform::fromTranslate(-m_margin, -m_margin);
}

void FlatMapImage::begin(const QColor& backdrop, const QList<FlatLayer>& layers, const QTransform& t,
                         const QRect& area, int margin, QImage::Format format)
{
    m_backdrop = backdrop;
    m_layers = layers;
    m_t = t;
    m_area = area;
    m_margin = margin;
    m_paint = QRect();
    m_next = 0;
    if (area.isEmpty() || area.left() < 0 || area.top() < 0) {
        m_image = m_under = QImage();
        return;
    }
    const QSize size(area.right() + 1 + 2 * margin, area.bottom() + 1 + 2 * margin);
    if (m_image.size() != size || m_image.format() != format) {
        m_under = QImage(size, format);
        m_image = QImage(size, format);
    }
    m_paint = area.translated(margin, margin).adjusted(-margin, -margin, margin, margin) & QRect(QPoint(0, 0), size);
    m_next = m_paint.top();
}

bool FlatMapImage::fits(const QRect& area, int margin, QImage::Format format) const
{
    return !m_image.isNull() && m_image.format() == format &&
           m_image.size() == QSize(area.right() + 1 + 2 * margin, area.bottom() + 1 + 2 * margin);
}

void FlatMapImage::paintRows(const QRect& rows, bool under)
{
    const QTransform t = imageTransform();
    const qsizetype top = m_layers.size() - 1;
    auto paintLayer = [&](QPainter& painter, const FlatLayer& l) {
        for (const CulledPicture& p : l.pictures)
            CulledPicturesNode::paint(&painter, p, l.cover.get(), t, rows, nullptr, l.opacity * p.opacity, false);
    };
    if (under) {
        QPainter painter(&m_under);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rows, m_backdrop);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        for (qsizetype i = 0; i < top; ++i)
            paintLayer(painter, m_layers[i]);
    }
    copyRows(m_image, m_under, rows);
    if (top >= 0) {
        QPainter painter(&m_image);
        paintLayer(painter, m_layers[top]);
    }
}

bool FlatMapImage::paintSome(double budgetMs)
{
    constexpr int kRows = 32;
    QElapsedTimer timer;
    timer.start();
    while (!m_image.isNull() && m_next <= m_paint.bottom()) {
        const QRect rows(m_paint.left(), m_next, m_paint.width(), std::min(kRows, m_paint.bottom() + 1 - m_next));
        paintRows(rows, true);
        m_next += rows.height();
        if (budgetMs >= 0 && timer.nsecsElapsed() / 1e6 >= budgetMs)
            break;
    }
    return isDone();
}

bool FlatMapImage::refresh(const QColor& backdrop, const QList<FlatLayer>& layers, QRegion* changed)
{
    if (!isDone() || backdrop != m_backdrop || !sameExceptTop(m_layers, layers))
        return false;
    QRegion rows;
    if (!layers.isEmpty())
        rows = changedTopRows(m_layers.last(), layers.last(), imageTransform(), m_paint, 1);
    m_layers = layers;
    for (const QRect& r : rows)
        paintRows(r, false);
    if (changed)
        *changed = rows.translated(-m_margin, -m_margin);
    return true;
}

bool FlatMapImage::isExact(const QTransform& t, const QRect& area) const
{
    return isDone() && m_margin == 0 && m_t == t && m_area == area;
}

bool FlatMapImage::reaches(const QTransform& t, const QRect& area, qreal maxScale) const
{
    if (m_paint.isEmpty() || t.type() > QTransform::TxScale || m_t.type() > QTransform::TxScale)
        return false;
    bool ok = false;
    const QTransform r = toDevice() * m_t.inverted(&ok) * t;  // image pixels to device pixels under t
    if (!ok)
        return false;
    const qreal s = std::abs(r.m11());
    return s <= maxScale && s >= 1 / maxScale && (area.isEmpty() || r.mapRect(QRectF(m_paint)).contains(QRectF(area)));
}

bool FlatMapState::prepare(const QTransform& t, QImage::Format f)
{
    lastT = t;
    format = f;
    rendered = true;
    if (moving)
        prepareMoving(t);
    else
        prepareAtRest(t);
    return false;
}

void FlatMapState::prepareAtRest(const QTransform& t)
{
    // The picture is exact: the one painted in slices for this view, else one now.
    if (painting && next.margin() == 0 && next.transform() == t && next.area() == area) {
        next.paintSome(-1);
        std::swap(shown, next);
        painting = restWanted = false;
    }
    if (!shown.isExact(t, area) || !shown.refresh(backdrop, layers)) {
        painting = restWanted = false;
        beginPicture(shown, t, 0);
        shown.paintSome(-1);
    }
    // The worker paints this view with its margin (unless the last moving picture already
    // reaches well round it), so a move that starts here has the screen's edges at once instead
    // of the backdrop there for its first frames.
    if (!job || job->image.area() != area || !reachesAhead(job->image, t))
        startJob(t);
}

void FlatMapState::prepareMoving(const QTransform& t)
{
    // A view that moved on since its picture at rest was begun: that picture's slices stop. A
    // frame drawn for something else meanwhile leaves them be.
    if (painting && (next.transform() != t || next.area() != area))
        painting = restWanted = false;
    // The last picture moved and scaled, while it covers the screen sharply enough; the next is
    // painted on a worker meanwhile.
    if (job && job->finished)
        showJobPicture();
    switch (plan(t)) {
    case Plan::MovedEdges:
        if (!job)
            startJob(t);
        return;
    case Plan::WaitJob:
        kick();
        job->done.acquire();
        showJobPicture();
        break;
    case Plan::Exact:
        beginPicture(shown, t, 0);
        shown.paintSome(-1);
        startJob(t);
        return;
    case Plan::Moved:
        break;
    }
    const bool current = shown.refresh(backdrop, layers);
    if (!job && (!current || !reachesAhead(shown, t)))
        startJob(t);
}

void FlatMapState::showJobPicture()
{
    std::swap(shown, job->image);
    keepSpare(std::move(job->image));
    job.reset();
}

bool FlatMapState::reachesAhead(const FlatMapImage& image, const QTransform& t) const
{
    const int ahead = kMargin / 2;
    return image.reaches(t, area.adjusted(-ahead, -ahead, ahead, ahead), kRefreshScale);
}

FlatMapState::Plan FlatMapState::plan(const QTransform& t) const
{
    const bool jobDone = job && job->finished;
    const FlatMapImage& last = jobDone ? job->image : shown;
    if (last.isDone() && last.reaches(t, area, kMaxScale))
        return Plan::Moved;
    const QRect inner = area.adjusted(kEdge, kEdge, -kEdge, -kEdge);
    const bool jobReaches = job && !jobDone && job->image.reaches(t, area, kMaxScale);
    // A view that has just started to move: the last picture, with the backdrop where it does
    // not reach at the edges, until the next is there.
    if (last.isDone() && last.reaches(t, inner, kMaxScale) && (!job || jobDone || jobReaches))
        return Plan::MovedEdges;
    return jobReaches ? Plan::WaitJob : Plan::Exact;
}

bool FlatMapState::covers(const QTransform& t, const QRect& area) const
{
    return rendered && area == this->area && plan(t) != Plan::Exact;
}

void FlatMapState::beginPicture(FlatMapImage& image, const QTransform& t, int margin)
{
    if (!image.fits(area, margin, format)) {
        // Buffers of this size from a spare, if one has them; the ones that do not fit are kept.
        FlatMapImage fit;
        for (qsizetype i = 0; i < spares.size(); ++i)
            if (spares[i].fits(area, margin, format)) {
                fit = std::move(spares[i]);
                spares.removeAt(i);
                break;
            }
        std::swap(image, fit);
        keepSpare(std::move(fit));
    }
    image.begin(backdrop, layers, t, area, margin, format);
}

void FlatMapState::keepSpare(FlatMapImage&& image)
{
    // Enough for the pictures that take turns (the shown, the worker's, the one at rest); more
    // are left after a resize only.
    constexpr qsizetype kSpares = 2;
    if (!image.hasBuffers())
        return;
    spares.prepend(std::move(image));
    while (spares.size() > kSpares)
        spares.removeLast();
}

void FlatMapState::startJob(const QTransform& t)
{
    // The job keeps what it paints and what it paints from: it may outlive this state. A job
    // it replaces that has finished or not started gives its buffers to the next; one still
    // painting frees them on the worker. It starts once the frame is drawn (kick): a worker
    // that sets off while the frame is drawn made that frame's copy two or three times slower.
    if (job && (job->finished || job == pending))
        keepSpare(std::move(job->image));
    job = std::make_shared<Job>();
    beginPicture(job->image, t, kMargin);
    pending = job;
}

void FlatMapState::kick()
{
    if (std::shared_ptr<Job> j = std::exchange(pending, nullptr))
        workers().start([j] {
            j->image.paintSome(-1);
            j->finished = true;
            j->done.release();
        });
}

QThreadPool& FlatMapState::workers()
{
    static QThreadPool pool;
    static const bool once = [] {
        pool.setMaxThreadCount(1);
        return true;
    }();
    Q_UNUSED(once);
    return pool;
}

bool FlatMapState::slice(bool* frame)
{
    if (!painting || next.isDone())
        return false;
    if (next.paintSome(kSliceMs)) {
        *frame = restWanted;
        restWanted = false;
        return false;
    }
    return true;
}

bool FlatMapState::startRest()
{
    if (!rendered || area.isEmpty() || shown.isExact(lastT, area))
        return false;
    beginPicture(next, lastT, 0);
    painting = restWanted = true;
    return true;
}

// One band of rows of the flat picture, copied onto the screen where the renderer repaints.
class FlatMapNode::Band : public QSGRenderNode
{
public:
    Band(FlatMapNode* owner, const QRect& rows, const QRectF& local, const QRectF& exact)
        : m_owner(owner), m_rows(rows), m_local(local), m_exact(exact)
    {
    }

    void render(const RenderState* state) override
    {
        QQuickWindow* w = m_owner->window();
        auto* painter = w ? static_cast<QPainter*>(w->rendererInterface()->getResource(
                                w, QSGRendererInterface::PainterResource))
                          : nullptr;
        if (!painter)
            return;
        const QTransform t = softwareWorldTransform(this);
        QMutexLocker lock(&m_owner->state().mutex);
        const FlatMapImage& flat = m_owner->prepare(painter, t);
        // Opaque at full opacity, a band paints all the renderer asks of it, rows the rounding
        // gave it from the next band included: the renderer then paints nothing else there, and
        // what lies above would be blended twice over the last frame. Translucent, it keeps to
        // its own rows, which it must blend once.
        const QRect area = m_owner->state().area;
        QRegion clip = QRegion(m_rows & area);
        if (const QRegion* dirty = state->clipRegion(); dirty && !dirty->isEmpty())
            clip = (m_opaque && inheritedOpacity() >= 1 ? QRegion(area) : clip) & *dirty;
        if (clip.isEmpty() || (!flat.isDone() && !m_opaque))
            return;
        painter->save();
        painter->setTransform(QTransform());
        painter->setOpacity(inheritedOpacity());
        painter->setClipRegion(clip, Qt::ReplaceClip);
        if (!flat.isDone()) {
            // Nothing under an opaque band is painted: its rows must not keep the last frame.
            painter->fillRect(clip.boundingRect(), m_owner->state().backdrop);
            painter->restore();
            return;
        }
        // The picture is opaque: at full opacity a plain copy.
        if (inheritedOpacity() >= 1)
            painter->setCompositionMode(QPainter::CompositionMode_Source);
        if (flat.isExact(t, m_owner->state().area)) {
            const QRect r = clip.boundingRect();
            painter->drawImage(r.topLeft(), flat.image(), r);
        } else {
            // A view on the move: the last picture, moved and scaled to where it now shows.
            if (!flat.reaches(t, m_owner->state().area, FlatMapState::kMaxScale))
                painter->fillRect(clip.boundingRect(), m_owner->state().backdrop);
            painter->setTransform(flat.toDevice() * flat.transform().inverted() * t);
            painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
            painter->drawImage(QPointF(0, 0), flat.image());
        }
        painter->restore();
    }
    // Opaque: the renderer paints nothing under a band (its clear colour filled the whole dirty
    // area first, as much as the copy itself costs).
    RenderingFlags flags() const override
    {
        return m_opaque ? RenderingFlags(BoundedRectRendering | OpaqueRendering) : BoundedRectRendering;
    }
    // Translucent, a pixel larger all round: the renderer rounds where a band lies, and a row
    // that no band claims would be left unpainted. Opaque, its own rows: the renderer paints
    // nothing under an opaque node, the next band's first row included, and the rounding then
    // only lets it paint the backdrop under an edge row first.
    QRectF rect() const override { return m_opaque ? m_exact : m_local; }
    StateFlags changedStates() const override { return {}; }
    QRect rows() const { return m_rows; }
    void setOpaque(bool on)
    {
        if (on == m_opaque)
            return;
        m_opaque = on;
        markDirty(DirtyMaterial);  // the renderer reads the flags again
    }

private:
    FlatMapNode* m_owner;
    QRect m_rows;    // device pixels
    QRectF m_local;  // the same in layer units, a pixel larger all round
    QRectF m_exact;  // the rows in layer units
    bool m_opaque = false;
};

FlatMapNode::FlatMapNode(QQuickWindow* window, std::shared_ptr<FlatMapState> state, std::function<void()> wantSlices)
    : m_window(window), m_state(std::move(state)), m_wantSlices(std::move(wantSlices))
{
    // Where the frame is drawn, once it is drawn.
    m_kick = QObject::connect(window, &QQuickWindow::afterRendering, window, [s = m_state] {
        QMutexLocker lock(&s->mutex);
        s->kick();
    }, Qt::DirectConnection);
}

FlatMapNode::~FlatMapNode()
{
    QObject::disconnect(m_kick);
}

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
        auto* b = new Band(this, rows, back.mapRect(QRectF(rows.adjusted(-1, -1, 1, 1))), back.mapRect(QRectF(rows)));
        b->setFlag(QSGNode::OwnedByParent);
        appendChildNode(b);
        m_bands << b;
    }
}

void FlatMapNode::setInputs(const QColor& backdrop, QList<FlatLayer> layers, const QRect& area,
                            const QTransform& placed, bool moving)
{
    if (area != m_area || placed != m_placed || m_bands.isEmpty()) {
        m_area = area;
        m_placed = placed;
        rebuildBands();  // new bands are painted whole
    } else if (moving || moving != m_moving || backdrop != m_backdrop ||
               !FlatMapImage::sameExceptTop(m_layers, layers)) {
        if (moving != m_moving || backdrop != m_backdrop || m_layers.size() != layers.size() ||
            !std::equal(m_layers.cbegin(), m_layers.cend(), layers.cbegin(), FlatMapImage::sameLayer))
            for (Band* b : std::as_const(m_bands))
                b->markDirty(DirtyMaterial);
    } else if (!layers.isEmpty()) {
        // Two pixels of margin: the renderer's transform may differ from the items' by a hair.
        const QRegion rows = FlatMapImage::changedTopRows(m_layers.last(), layers.last(), placed, area, 2);
        for (Band* b : std::as_const(m_bands))
            if (rows.intersects(b->rows()))
                b->markDirty(DirtyMaterial);
    }
    // Every pixel of a band is painted, from an opaque picture over an opaque backdrop. A map
    // partly off the window has no picture (see FlatMapImage::begin).
    const bool opaque = backdrop.alpha() == 255 && !area.isEmpty() && area.left() >= 0 && area.top() >= 0;
    for (Band* b : std::as_const(m_bands))
        b->setOpaque(opaque);
    m_backdrop = backdrop;
    m_layers = layers;
    m_moving = moving;
    QMutexLocker lock(&m_state->mutex);
    m_state->backdrop = backdrop;
    m_state->layers = std::move(layers);
    m_state->area = area;
    m_state->moving = moving;
}

const FlatMapImage& FlatMapNode::prepare(QPainter* painter, const QTransform& t)
{
    QImage::Format format = QImage::Format_RGB32;
    if (painter->device()->devType() == QInternal::Image) {
        const QImage::Format f = static_cast<QImage*>(painter->device())->format();
        if (QImage::toPixelFormat(f).bitsPerPixel() == 32)
            format = f;
    }
    if (m_state->prepare(t, format) && m_wantSlices)
        m_wantSlices();
    return m_state->shown;
}

namespace {
double g_longestSliceMs = 0;
}

FlatMapLayer::FlatMapLayer(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

FlatMapLayer::~FlatMapLayer()
{
    // A picture still painted on the worker paints with the application's painting threads:
    // it ends with the screen, well before the application does.
    FlatMapState::workers().waitForDone();
}

double FlatMapLayer::longestSliceMs()
{
    return g_longestSliceMs;
}

void FlatMapLayer::setActive(bool on)
{
    if (on == m_active)
        return;
    m_active = on;
    update();
}

void FlatMapLayer::setMoving(bool on)
{
    if (on == m_moving)
        return;
    m_moving = on;
    update();
}

bool FlatMapLayer::rest()
{
    bool want = false;
    {
        QMutexLocker lock(&m_state->mutex);
        want = m_state->startRest();
    }
    if (want)
        wantSlices();
    return want;
}

bool FlatMapLayer::covers(const QRect& area) const
{
    if (!m_active || !window())
        return false;
    const QTransform t = itemTransform(nullptr, nullptr);
    QMutexLocker lock(&m_state->mutex);
    return m_state->covers(t, area);
}

void FlatMapLayer::wantSlices()
{
    if (m_sliceQueued)
        return;
    m_sliceQueued = true;
    QMetaObject::invokeMethod(this, [this] { slice(); }, Qt::QueuedConnection);
}

void FlatMapLayer::slice()
{
    m_sliceQueued = false;
    bool frame = false, more = false;
    {
        QMutexLocker lock(&m_state->mutex);
        QElapsedTimer timer;
        timer.start();
        more = m_state->slice(&frame);
        g_longestSliceMs = std::max(g_longestSliceMs, timer.nsecsElapsed() / 1e6);
    }
    if (frame && m_onRested)
        m_onRested();
    else if (frame && window())
        window()->update();
    if (more)
        wantSlices();
}

QSGNode* FlatMapLayer::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (!m_active || !m_source || !window()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<FlatMapNode*>(old);
    if (!node) {
        // Asked from the render, which may run on a thread of its own: slices are queued here.
        QPointer<FlatMapLayer> self(this);
        node = new FlatMapNode(window(), m_state, [self] {
            if (FlatMapLayer* l = self.data())
                QMetaObject::invokeMethod(l, [l] { l->wantSlices(); }, Qt::QueuedConnection);
        });
    }
    Inputs in = m_source();
    node->setInputs(in.backdrop, std::move(in.layers), in.area, itemTransform(nullptr, nullptr), m_moving);
    return node;
}

}  // namespace fs
