#include "map/MapImages.h"

#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QQuickWindow>
#include <QSGTexture>
#include <QThreadPool>
#include <QWaitCondition>
#include <memory>

#include "data/MapArt.h"
#include "map/ColorPicking.h"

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

}  // namespace

QImage load(const QString& path)
{
    return entry(path)->image;
}

QList<QRect> contentRuns(const QString& path)
{
    return entry(path)->runs;
}

void preload()
{
    Cache& c = cache();
    {
        QMutexLocker lock(&c.mutex);
        if (c.preloading)
            return;
        c.preloading = true;
    }
    for (const char* p : mapart::kAllPictures) {
        const QString path = QString::fromLatin1(p);
        if (path == QLatin1String(mapart::kColorIdPath))
            QThreadPool::globalInstance()->start([] { ColorIdImage::builtIn(); });
        else
            QThreadPool::globalInstance()->start([path] { entry(path); });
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
    // Which blocks hold a pixel with alpha.
    QList<char> inked(qsizetype(bw) * bh, 0);
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        char* brow = inked.data() + qsizetype(y / kRunBlock) * bw;
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(row[x]))
                brow[x / kRunBlock] = 1;
    }
    // A block is drawn when it or a neighbour holds ink: sampling near its edge may reach into
    // the neighbour (kRunPad < kRunBlock). Runs never overlap, so nothing blends twice.
    auto drawn = [&](int bx, int by) {
        for (int y = qMax(0, by - 1); y <= qMin(bh - 1, by + 1); ++y)
            for (int x = qMax(0, bx - 1); x <= qMin(bw - 1, bx + 1); ++x)
                if (inked[qsizetype(y) * bw + x])
                    return true;
        return false;
    };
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
