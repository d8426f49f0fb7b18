#include "map/MapImages.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QQuickWindow>
#include <QSGTexture>
#include <QWaitCondition>
#include <memory>

#include "map/PictureCut.h"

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

// Values made once per key: the first thread to ask makes it, others wait for that one.
template <class V>
class MadeOnce
{
public:
    template <class Make>
    V get(const QByteArray& key, Make make)
    {
        QMutexLocker lock(&m_mutex);
        std::shared_ptr<Slot> s = m_slots.value(key);
        if (!s) {
            s = std::make_shared<Slot>();
            m_slots.insert(key, s);
            lock.unlock();
            V v = make();
            lock.relock();
            s->value = std::move(v);
            s->ready = true;
            m_done.wakeAll();
            return s->value;
        }
        while (!s->ready)
            m_done.wait(&m_mutex);
        return s->value;
    }

private:
    struct Slot
    {
        bool ready = false;
        V value;
    };
    QMutex m_mutex;
    QWaitCondition m_done;
    QHash<QByteArray, std::shared_ptr<Slot>> m_slots;
};

QByteArray outlineKey(const QString& path, const QPolygonF& uv)
{
    QByteArray key = path.toUtf8();
    key += '\0';
    key.append(reinterpret_cast<const char*>(uv.constData()), uv.size() * qsizetype(sizeof(QPointF)));
    return key;
}

MadeOnce<Cut>& cuts()
{
    static MadeOnce<Cut> c;
    return c;
}

struct Tinted
{
    QMutex mutex;
    QHash<QByteArray, std::pair<QColor, QImage>> byOutline;
};

Tinted& tintedCache()
{
    static Tinted t;
    return t;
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

Cut cutOut(const QString& path, const QPolygonF& uv)
{
    return cuts().get(outlineKey(path, uv), [&] {
        const QImage img = load(path);
        if (img.isNull())
            return Cut{};
        QImage cut = PictureCut::cutOut(img, uv);
        auto mask = std::make_shared<const PictureMask>(cut);
        return Cut{std::move(cut), std::move(mask)};
    });
}

QImage tinted(const QString& path, const QPolygonF& uv, const QColor& tint)
{
    const QByteArray key = outlineKey(path, uv);
    Tinted& t = tintedCache();
    {
        QMutexLocker lock(&t.mutex);
        const auto it = t.byOutline.constFind(key);
        if (it != t.byOutline.cend() && it->first == tint)
            return it->second;
    }
    const QImage img = PictureCut::tinted(cutOut(path, uv).image, tint, 1.0);
    QMutexLocker lock(&t.mutex);
    t.byOutline.insert(key, {tint, img});
    return img;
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
