#include "map/MapImages.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QQuickWindow>
#include <QSGTexture>
#include <QWaitCondition>
#include <atomic>
#include <memory>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "map/CompactPicture.h"
#include "map/PictureCut.h"

namespace fs::MapImages {
namespace {

struct Entry
{
    bool ready = false;      // compact and runs are set and never change again
    bool expanding = false;  // image is being made from compact
    CompactPicture compact;
    QList<QRect> runs;
    QImage image;  // the whole picture, while anything holds it (null for an unreadable one)
};
using EntryPtr = std::shared_ptr<Entry>;

struct Cache
{
    QMutex mutex;
    QWaitCondition done;
    QHash<QString, EntryPtr> entries;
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
// Returns with the cache locked.
EntryPtr entry(const QString& path, QMutexLocker<QMutex>& lock)
{
    Cache& c = cache();
    EntryPtr e = c.entries.value(path);
    if (!e) {
        e = std::make_shared<Entry>();
        c.entries.insert(path, e);
        lock.unlock();
        QImage img = decode(path);
        QList<QRect> runs = findContentRuns(img);
        CompactPicture compact(img);
        lock.relock();
        e->image = std::move(img);
        e->runs = std::move(runs);
        e->compact = std::move(compact);
        e->ready = true;
        c.done.wakeAll();
        return e;
    }
    while (!e->ready)
        c.done.wait(&c.mutex);
    return e;
}

QByteArray outlineKey(const QString& path, const QPolygonF& uv)
{
    QByteArray key = path.toUtf8();
    key += '\0';
    key.append(reinterpret_cast<const char*>(uv.constData()), uv.size() * qsizetype(sizeof(QPointF)));
    return key;
}

// A cut-out's mask is made once and kept (the covers know masks by identity); its picture is
// kept while anything holds it and made again after. A whole picture's cut-out is the picture.
struct CutSlot
{
    bool ready = false;
    bool whole = false;
    QImage image;
    std::shared_ptr<const PictureMask> mask;  // null for an unreadable picture
};

struct Cuts
{
    QMutex mutex;
    QWaitCondition done;
    QHash<QByteArray, std::shared_ptr<CutSlot>> byKey;
};

Cuts& cuts()
{
    static Cuts c;
    return c;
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

}  // namespace

QImage load(const QString& path)
{
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    const EntryPtr e = entry(path, lock);
    while (e->expanding)
        c.done.wait(&c.mutex);
    if (!e->image.isNull() || e->compact.isNull())
        return e->image;
    e->expanding = true;
    lock.unlock();
    QImage img = e->compact.image();
    lock.relock();
    e->image = img;
    e->expanding = false;
    c.done.wakeAll();
    return img;
}

QSize size(const QString& path)
{
    QMutexLocker lock(&cache().mutex);
    return entry(path, lock)->compact.size();
}

QList<QRect> contentRuns(const QString& path)
{
    QMutexLocker lock(&cache().mutex);
    return entry(path, lock)->runs;
}

Cut cutOut(const QString& path, const QPolygonF& uv)
{
    const QByteArray key = outlineKey(path, uv);
    Cuts& c = cuts();
    QMutexLocker lock(&c.mutex);
    std::shared_ptr<CutSlot> s = c.byKey.value(key);
    if (s) {
        while (!s->ready)
            c.done.wait(&c.mutex);
        if (!s->mask)
            return {};
        if (s->whole) {
            lock.unlock();
            return Cut{load(path), s->mask};
        }
        if (!s->image.isNull())
            return Cut{s->image, s->mask};
        s->ready = false;  // its picture is made again below; others wait for it
    } else {
        s = std::make_shared<CutSlot>();
        c.byKey.insert(key, s);
    }
    lock.unlock();
    const QImage img = load(path);
    const QImage cut = img.isNull() ? QImage() : PictureCut::cutOut(img, uv);
    std::shared_ptr<const PictureMask> mask = s->mask;
    if (!cut.isNull() && !mask)
        mask = std::make_shared<const PictureMask>(cut);
    lock.relock();
    s->whole = !cut.isNull() && cut.cacheKey() == img.cacheKey();
    s->image = s->whole ? QImage() : cut;
    s->mask = std::move(mask);
    s->ready = true;
    c.done.wakeAll();
    return cut.isNull() ? Cut{} : Cut{cut, s->mask};
}

void releaseUnused()
{
    // Cut-outs first: a whole picture is free once no cut-out of it is held.
    {
        Cuts& c = cuts();
        QMutexLocker lock(&c.mutex);
        for (const std::shared_ptr<CutSlot>& s : std::as_const(c.byKey))
            if (s->ready && s->image.isDetached())
                s->image = QImage();
    }
    {
        Cache& c = cache();
        QMutexLocker lock(&c.mutex);
        for (const EntryPtr& e : std::as_const(c.entries))
            if (e->ready && !e->expanding && !e->compact.isNull() && e->image.isDetached())
                e->image = QImage();
    }
#if defined(__GLIBC__)
    // Pictures of a few MB come from the heap once a larger one was freed (the allocator raises
    // its threshold for mapping memory of its own): the pages they leave free go back now.
    malloc_trim(0);
#endif
}

void releaseUnusedSoon()
{
    static std::atomic<bool> queued{false};
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || queued.exchange(true))
        return;
    QMetaObject::invokeMethod(app, [app] {
        queued = false;
        releaseUnused();
        // A screen's scene graph nodes, with the pictures they paint, may go only with the
        // window's next frame.
        for (QWindow* win : QGuiApplication::topLevelWindows())
            if (auto* w = qobject_cast<QQuickWindow*>(win); w && w->isVisible())
                QObject::connect(w, &QQuickWindow::frameSwapped, app, [] { releaseUnused(); },
                                 Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }, Qt::QueuedConnection);
}

qsizetype heldBytes()
{
    qsizetype n = 0;
    {
        Cuts& c = cuts();
        QMutexLocker lock(&c.mutex);
        for (const std::shared_ptr<CutSlot>& s : std::as_const(c.byKey))
            n += s->image.sizeInBytes();
    }
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    for (const EntryPtr& e : std::as_const(c.entries))
        n += e->image.sizeInBytes() + e->compact.byteCount();
    return n;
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
    {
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
    }
    // Not under the lock: the picture may still be decoding, and other windows' render threads
    // must not wait for that to look up textures that are ready.
    const QImage img = load(path);
    if (img.isNull())
        return nullptr;
    QSGTexture* t = w->createTextureFromImage(img, QQuickWindow::TextureHasMipmaps);
    if (!t)
        return nullptr;
    t->setFiltering(QSGTexture::Linear);
    t->setMipmapFiltering(QSGTexture::Linear);
    QMutexLocker lock(&wt.mutex);
    QSGTexture*& slot = wt.byWindow[w][path];
    if (slot) {
        delete t;  // another call got there first: keep one texture
        return slot;
    }
    slot = t;
    return t;
}

}  // namespace fs::MapImages
