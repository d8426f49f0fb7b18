#include "menus/ModePictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QStringList>
#include <QQmlEngine>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>

#include "core/ScreenLayout.h"
#include "menus/MenuRules.h"
#include "menus/ModePictureCache.h"

namespace fs::menus {
namespace {

const QString kProviderId = QStringLiteral("modes");

bool isMode(const QString& key)
{
    for (const auto& m : kModes)
        if (key == QLatin1String(m.key))
            return true;
    return false;
}

// The size Qt Quick's Image decodes a picture file of `original` pixels at for a sourceSize:
// scaled down (never up) to the tighter of the sides asked for, keeping its shape.
QSize decodeSize(const QSize& original, const QSize& requested)
{
    if (original.isEmpty())
        return {};
    qreal ratio = 0;
    if (requested.width() > 0 && requested.width() < original.width())
        ratio = qreal(requested.width()) / original.width();
    if (requested.height() > 0 && requested.height() < original.height()) {
        const qreal r = qreal(requested.height()) / original.height();
        if (ratio == 0 || r < ratio)
            ratio = r;
    }
    if (ratio <= 0)
        return {};
    return QSize(qRound(original.width() * ratio), qRound(original.height() * ratio));
}

// As an Image reads the file: the image reader on the open file, told the decode size (the PNG
// reader then shrinks the rows as it reads them, which QImage::scaled does not match).
QImage readPicture(const QString& key, const QSize& requested, QSize* original)
{
    QFile file(QStringLiteral(":/assets/ui/modes/") + key + QStringLiteral(".png"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&file);
    const QSize full = reader.size();
    if (original)
        *original = full;
    const QSize at = decodeSize(full, requested);
    if (at.isValid())
        reader.setScaledSize(at);
    return reader.read();
}

QString keyOf(const QuizMode& m)
{
    return QString::fromLatin1(m.key);
}

// Pictures decoded ahead, one per mode: being read from the cache, queued for a decode, being
// decoded (by a worker or by take()), done.
struct Ahead
{
    enum class State { Loading, Queued, Running, Done };
    QSize requested;
    State state = State::Loading;
    bool dropped = false;  // asked for at another size meanwhile: no one will take it
    QImage image;
    QSize original;
};
std::mutex g_mutex;
std::condition_variable g_changed;
std::map<QString, Ahead> g_ahead;
// What the cache lacked: the pictures decoded at this side, gathered to be stored.
struct Store
{
    int side = 0;
    QList<CachedPicture> pictures;  // every mode's key and source; images as they are decoded
};
std::optional<Store> g_store;

// A picture decoded at `requested`: kept for the cache if it is one the cache lacked.
void decoded(const QString& key, const QSize& requested, const QSize& original, const QImage& image)
{
    if (!g_store || requested != QSize(g_store->side, g_store->side) || image.isNull())
        return;
    for (CachedPicture& p : g_store->pictures)
        if (p.key == key) {
            p.original = original;
            p.image = image;  // shared with the one shown: no copy
        }
}

void decodeAhead(const QString& key)
{
    QSize requested;
    {
        const std::lock_guard lock(g_mutex);
        const auto it = g_ahead.find(key);
        if (it == g_ahead.end() || it->second.state != Ahead::State::Queued)
            return;
        it->second.state = Ahead::State::Running;
        requested = it->second.requested;
    }
    QSize original;
    QImage image = readPicture(key, requested, &original);
    {
        const std::lock_guard lock(g_mutex);
        decoded(key, requested, original, image);
        const auto it = g_ahead.find(key);
        if (it == g_ahead.end())
            return;
        if (it->second.dropped) {
            g_ahead.erase(it);
        } else {
            it->second.image = std::move(image);
            it->second.original = original;
            it->second.state = Ahead::State::Done;
        }
    }
    g_changed.notify_all();
}

bool g_loadBegun = false;  // the cache's read for the pictures in Loading

// The cache's pictures for `side` if it has them all, else a decode of each on the pool. Once per
// prepare(): by a worker, or by take() when it needs a picture before any worker has begun.
void loadAhead(int side)
{
    {
        const std::lock_guard lock(g_mutex);
        const bool waiting = std::any_of(g_ahead.begin(), g_ahead.end(),
                                         [](const auto& a) { return a.second.state == Ahead::State::Loading; });
        if (g_loadBegun || !waiting)
            return;  // read already, or being read
        g_loadBegun = true;
    }
    QList<CachedPicture> wanted;
    for (const auto& m : kModes) {
        QFile file(QStringLiteral(":/assets/ui/modes/") + keyOf(m) + QStringLiteral(".png"));
        wanted.append({keyOf(m), file.open(QIODevice::ReadOnly) ? ModePictureCache::sourceHash(file.readAll()) : 0});
    }
    const std::optional<QList<CachedPicture>> cached = ModePictureCache::read(side, wanted);
    QStringList queued;
    {
        const std::lock_guard lock(g_mutex);
        g_loadBegun = false;
        if (!cached)
            g_store = Store{side, wanted};
        for (qsizetype i = 0; i < wanted.size(); ++i) {
            const auto it = g_ahead.find(wanted[i].key);
            if (it == g_ahead.end() || it->second.state != Ahead::State::Loading)
                continue;
            Ahead& a = it->second;
            if (a.dropped) {
                g_ahead.erase(it);
            } else if (cached && a.requested == QSize(side, side)) {
                a.image = (*cached)[i].image;
                a.original = (*cached)[i].original;
                a.state = Ahead::State::Done;
            } else {
                a.state = Ahead::State::Queued;
                queued << wanted[i].key;
            }
        }
    }
    g_changed.notify_all();
    for (const QString& key : std::as_const(queued))
        QThreadPool::globalInstance()->start([key] { decodeAhead(key); });
}

}  // namespace

int modePictureSide(qreal unit)
{
    return int(std::ceil(120 * unit));
}

QImage ModePictures::take(const QString& key, const QSize& requested, QSize* originalSize)
{
    if (!isMode(key))
        return {};
    std::unique_lock lock(g_mutex);
    auto it = g_ahead.find(key);
    if (it != g_ahead.end() && !it->second.dropped) {
        Ahead& a = it->second;
        if (a.requested != requested) {
            // Made for a layout that did not last.
            if (a.state == Ahead::State::Running || a.state == Ahead::State::Loading)
                a.dropped = true;
            else
                g_ahead.erase(it);
        } else if (a.state == Ahead::State::Queued) {
            g_ahead.erase(it);  // not begun: decoded here, the worker finds nothing left to do
        } else {
            if (a.state == Ahead::State::Loading && !g_loadBegun) {
                // No worker has come to it yet: the cache is read here.
                const int side = a.requested.width();
                lock.unlock();
                loadAhead(side);
                return take(key, requested, originalSize);
            }
            // Read from the cache or decoded by a worker in a moment.
            g_changed.wait(lock, [&key] {
                const auto f = g_ahead.find(key);
                return f == g_ahead.end() || f->second.state == Ahead::State::Done
                       || f->second.state == Ahead::State::Queued;
            });
            it = g_ahead.find(key);
            if (it != g_ahead.end() && it->second.state == Ahead::State::Done) {
                QImage image = std::move(it->second.image);
                if (originalSize)
                    *originalSize = it->second.original;
                g_ahead.erase(it);
                return image;
            }
            if (it != g_ahead.end())
                g_ahead.erase(it);  // the cache lacked it and no worker has begun: decoded here
        }
    }
    lock.unlock();
    QSize original;
    QImage image = readPicture(key, requested, &original);
    if (originalSize)
        *originalSize = original;
    lock.lock();
    decoded(key, requested, original, image);
    return image;
}

void ModePictures::prepare(const QSizeF& area)
{
    // The image reader looks for its plugins through the application object.
    if (!QCoreApplication::instance())
        return;
    const int side = modePictureSide(layout::scaleFor(area));
    {
        const std::lock_guard lock(g_mutex);
        for (const auto& m : kModes)
            if (!g_ahead.count(keyOf(m)))
                g_ahead[keyOf(m)].requested = QSize(side, side);
    }
    // Ahead of the pool's other waiting work: the menu's build needs it first.
    QThreadPool::globalInstance()->start([side] { loadAhead(side); }, 1);
}

void ModePictures::storeDecoded()
{
    std::optional<Store> store;
    {
        const std::lock_guard lock(g_mutex);
        store.swap(g_store);
    }
    if (!store || std::any_of(store->pictures.begin(), store->pictures.end(),
                              [](const CachedPicture& p) { return p.image.isNull(); }))
        return;
    QThreadPool::globalInstance()->start([s = std::move(*store)] { ModePictureCache::write(s.side, s.pictures); });
}

QImage ModePictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    return ModePictures::take(id, requestedSize, size);
}

void installModePictures(QQmlEngine* engine)
{
    if (engine && !engine->imageProvider(kProviderId))
        engine->addImageProvider(kProviderId, new ModePictureProvider);
}

}  // namespace fs::menus
