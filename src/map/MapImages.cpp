#include "map/MapImages.h"

#include <QGuiApplication>
#include <QHash>
#include <QQuickItem>
#include <QSGGeometryNode>
#include <QSGRendererInterface>
#include <atomic>
#include <QMutex>
#include <QPointer>
#include <QQuickWindow>
#include <QSGTexture>
#include <QThreadPool>
#include <QWaitCondition>
#include <memory>

#include "data/MapArt.h"
#include "map/ColorPicking.h"
#include "map/TintMaterial.h"

namespace fs::MapImages {
namespace {

struct Entry
{
    bool ready = false;  // image and runs are set and never change again
    QImage image;
    QList<QRect> runs;
};
using EntryPtr = std::shared_ptr<Entry>;

struct Cache
{
    QMutex mutex;
    QWaitCondition done;
    QHash<QString, EntryPtr> entries;
    bool preloading = false;
};

Cache& cache()
{
    static Cache c;
    return c;
}

QImage decode(const QString& path)
{
    QImage img(path);
    if (!img.isNull() && img.hasAlphaChannel() && img.format() != QImage::Format_ARGB32_Premultiplied)
        img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return img;
}

// The ready entry of path: decodes it on this thread, or waits for the thread that already is.
EntryPtr entry(const QString& path)
{
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    EntryPtr e = c.entries.value(path);
    if (!e) {
        e = std::make_shared<Entry>();
        c.entries.insert(path, e);
        lock.unlock();
        QImage img = decode(path);
        QList<QRect> runs = findContentRuns(img);
        lock.relock();
        e->image = std::move(img);
        e->runs = std::move(runs);
        e->ready = true;
        c.done.wakeAll();
        return e;
    }
    while (!e->ready)
        c.done.wait(&c.mutex);
    return e;
}

// The per-window textures. Created and used on the render thread, so nothing here may be a
// child of the window (it lives on the GUI thread); dropped with the window's scene graph.
struct WindowTextures
{
    QMutex mutex;
    QHash<QQuickWindow*, QHash<QString, QSGTexture*>> byWindow;

    void clear(QQuickWindow* w)
    {
        QHash<QString, QSGTexture*> gone;
        {
            QMutexLocker lock(&mutex);
            gone = byWindow.take(w);
        }
        qDeleteAll(gone);
    }
};

WindowTextures& windowTextures()
{
    static WindowTextures t;
    return t;
}

// Draws every map texture once, invisibly (one transparent pixel each), so the window uploads
// them and builds their mipmaps while the menu shows instead of when a map screen opens. It goes
// after its first frame.
class TextureWarmUp : public QQuickItem
{
public:
    explicit TextureWarmUp(QQuickWindow* w) : QQuickItem(w->contentItem())
    {
        setObjectName(QStringLiteral("mapTextureWarmUp"));
        setFlag(ItemHasContents);
        setSize(QSizeF(1, 1));
        setZ(-1e6);
        connect(w, &QQuickWindow::frameSwapped, this, &QObject::deleteLater, Qt::QueuedConnection);
        update();
    }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override
    {
        if (old)
            return old;
        auto* root = new QSGNode;
        for (const char* p : mapart::kAllPictures) {
            if (QLatin1String(p) == QLatin1String(mapart::kColorIdPath))
                continue;  // read on the CPU only
            QSGTexture* t = MapImages::texture(window(), QString::fromLatin1(p));
            if (!t)
                continue;
            auto* n = new QSGGeometryNode;
            auto* g = new QSGGeometry(TintMaterial::attributes(), 4, 6, QSGGeometry::UnsignedShortType);
            auto* v = static_cast<TintVertex*>(g->vertexData());
            v[0] = {0, 0, 0, 0, 0, 0, 0, 0};
            v[1] = {1, 0, 1, 0, 0, 0, 0, 0};
            v[2] = {1, 1, 1, 1, 0, 0, 0, 0};
            v[3] = {0, 1, 0, 1, 0, 0, 0, 0};
            quint16* idx = g->indexDataAsUShort();
            const quint16 tri[] = {0, 1, 2, 0, 2, 3};
            std::copy(std::begin(tri), std::end(tri), idx);
            n->setGeometry(g);
            n->setMaterial(new TintMaterial(t));
            n->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial | QSGNode::OwnedByParent);
            root->appendChildNode(n);
        }
        return root;
    }
};

std::atomic<bool> g_decoded{false};
bool g_warmed = false;  // GUI thread only

// Warms the first quick window that can render once every picture is decoded.
bool warmUp(QWindow* win)
{
    auto* w = qobject_cast<QQuickWindow*>(win);
    if (g_warmed || !g_decoded || !w || !w->isExposed() || !w->contentItem() ||
        w->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        return false;
    g_warmed = true;
    new TextureWarmUp(w);
    return true;
}

void warmAnyWindow()
{
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (warmUp(w))
            return;
}

// Catches a window that becomes exposed before or after the decode finishes.
class WarmUpWatch : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Expose && o->isWindowType()) {
            // After the expose is handled, when the window can render.
            QMetaObject::invokeMethod(this, [this, win = QPointer<QWindow>(static_cast<QWindow*>(o))] {
                if (win)
                    warmUp(win);
                if (g_warmed)
                    deleteLater();
            }, Qt::QueuedConnection);
        }
        return false;
    }
};

// On the GUI thread, with the application object in place.
void watchWindows()
{
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        app->installEventFilter(new WarmUpWatch(app));
}

void decodedAll()
{
    g_decoded = true;
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] { warmAnyWindow(); }, Qt::QueuedConnection);
}

}  // namespace

QImage load(const QString& path)
{
    return entry(path)->image;
}

QList<QRect> contentRuns(const QString& path)
{
    return entry(path)->runs;
}

namespace {

// Decodes run on a pool of their own. A decode task may wait for another thread's decode of the
// same picture, while that thread's QImage conversion hands its slices to Qt's global pool: were
// the waiting tasks on the global pool too, with as few threads as a two-core machine has, no
// thread would be left to run the slices.
QThreadPool* decodePool()
{
    static QThreadPool* pool = new QThreadPool(QCoreApplication::instance());  // ends with the app
    return pool;
}

void startDecodes()
{
    static std::atomic<int> left{int(std::size(mapart::kAllPictures))};
    for (const char* p : mapart::kAllPictures) {
        const QString path = QString::fromLatin1(p);
        decodePool()->start([path] {
            if (path == QLatin1String(mapart::kColorIdPath))
                ColorIdImage::builtIn();
            else
                entry(path);
            if (--left == 0)
                decodedAll();
        });
    }
}

// Image decoding reads the application's plugin paths, which are not safe to read while the
// application object is being made: without one yet, start once its event loop runs. A window
// shown by then has its first frame to draw: the decodes follow it, so on a phone's few cores
// they never hold back the first sight of the game.
void startWhenRunning()
{
    watchWindows();
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] {
        for (QWindow* win : QGuiApplication::topLevelWindows()) {
            auto* w = qobject_cast<QQuickWindow*>(win);
            if (w && w->isVisible() && !w->isSceneGraphInitialized()) {
                QObject::connect(w, &QQuickWindow::frameSwapped, w, [] { startDecodes(); },
                                 Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
                return;
            }
        }
        startDecodes();
    }, Qt::QueuedConnection);
}

}  // namespace

void preload()
{
    Cache& c = cache();
    {
        QMutexLocker lock(&c.mutex);
        if (c.preloading)
            return;
        c.preloading = true;
    }
    if (QCoreApplication::instance()) {
        watchWindows();
        startDecodes();
    } else {
        qAddPreRoutine(startWhenRunning);
    }
}

QList<QRect> findContentRuns(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage img = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied) : image;
    if (!img.hasAlphaChannel())
        return {img.rect()};
    const int bw = (img.width() + kRunBlock - 1) / kRunBlock;
    const int bh = (img.height() + kRunBlock - 1) / kRunBlock;
    // A block is drawn when a pixel with alpha lies in it or within kRunPad of it: sampling near
    // its edge may reach that far. Runs are whole blocks and never overlap, so nothing blends twice.
    QList<char> used(qsizetype(bw) * bh, 0);
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        const int by0 = qMax(0, y - kRunPad) / kRunBlock, by1 = qMin(img.height() - 1, y + kRunPad) / kRunBlock;
        for (int x = 0; x < img.width(); ++x) {
            if (!qAlpha(row[x]))
                continue;
            const int bx0 = qMax(0, x - kRunPad) / kRunBlock, bx1 = qMin(img.width() - 1, x + kRunPad) / kRunBlock;
            for (int by = by0; by <= by1; ++by)
                for (int bx = bx0; bx <= bx1; ++bx)
                    used[qsizetype(by) * bw + bx] = 1;
        }
    }
    auto drawn = [&](int bx, int by) { return used[qsizetype(by) * bw + bx] != 0; };
    QList<QRect> runs;
    for (int by = 0; by < bh; ++by) {
        for (int bx = 0; bx < bw;) {
            if (!drawn(bx, by)) {
                ++bx;
                continue;
            }
            const int start = bx;
            while (bx < bw && drawn(bx, by))
                ++bx;
            runs << QRect(start * kRunBlock, by * kRunBlock, (bx - start) * kRunBlock, kRunBlock).intersected(img.rect());
        }
    }
    return runs;
}

QSGTexture* texture(QQuickWindow* w, const QString& path)
{
    if (!w)
        return nullptr;
    WindowTextures& wt = windowTextures();
    QMutexLocker lock(&wt.mutex);
    auto win = wt.byWindow.find(w);
    if (win == wt.byWindow.end()) {
        win = wt.byWindow.insert(w, {});
        // The textures are render-thread objects: they go when the scene graph does (both
        // signals come on the thread that owns the textures, or after it is gone).
        QObject::connect(w, &QQuickWindow::sceneGraphInvalidated, w, [w] { windowTextures().clear(w); },
                         Qt::DirectConnection);
        QObject::connect(w, &QObject::destroyed, [w] { windowTextures().clear(w); });
    }
    if (QSGTexture* t = win->value(path))
        return t;
    const QImage img = load(path);
    if (img.isNull())
        return nullptr;
    QSGTexture* t = w->createTextureFromImage(img, QQuickWindow::TextureHasMipmaps);
    if (!t)
        return nullptr;
    t->setFiltering(QSGTexture::Linear);
    t->setMipmapFiltering(QSGTexture::Linear);
    win->insert(path, t);
    return t;
}

}  // namespace fs::MapImages
