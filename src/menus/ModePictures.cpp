#include "menus/ModePictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QStringList>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/ScreenLayout.h"
#include "menus/MadeAhead.h"
#include "menus/MenuRules.h"
#include "menus/ModePictureCache.h"

namespace fs::menus {
namespace {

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

// A picture decoded ahead and the size of its file.
struct Decoded
{
    QImage image;
    QSize original;
};
// Pictures decoded ahead, one per mode, at a size; Waiting while the cache is read.
using Ahead = MadeAhead<QString, QSize, Decoded>;
Ahead g_ahead;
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
    g_ahead.makeQueued(
        key,
        [&key](const QSize& requested) {
            Decoded d;
            d.image = readPicture(key, requested, &d.original);
            return d;
        },
        [](const QString& k, const QSize& requested, const Decoded& d) { decoded(k, requested, d.original, d.image); });
}

bool g_loadBegun = false;  // the cache's read for the Waiting pictures has begun

// The cache's pictures for `side` if it has them all, else a decode of each on the pool. Once per
// prepare(): by a worker, or by take() when it needs a picture before any worker has begun.
void loadAhead(int side)
{
    {
        const std::lock_guard lock(g_ahead.mutex);
        const bool waiting = std::any_of(g_ahead.entries.begin(), g_ahead.entries.end(),
                                         [](const auto& a) { return a.second.state == Ahead::State::Waiting; });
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
        const std::lock_guard lock(g_ahead.mutex);
        g_loadBegun = false;
        if (!cached)
            g_store = Store{side, wanted};
        for (qsizetype i = 0; i < wanted.size(); ++i) {
            const auto it = g_ahead.entries.find(wanted[i].key);
            if (it == g_ahead.entries.end() || it->second.state != Ahead::State::Waiting)
                continue;
            Ahead::Entry& a = it->second;
            if (a.dropped) {
                g_ahead.entries.erase(it);
            } else if (cached && a.ask == QSize(side, side)) {
                a.made = {(*cached)[i].image, (*cached)[i].original};
                a.state = Ahead::State::Done;
            } else {
                a.state = Ahead::State::Queued;
                queued << wanted[i].key;
            }
        }
    }
    g_ahead.changed.notify_all();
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
    std::unique_lock lock(g_ahead.mutex);
    const auto it = g_ahead.entries.find(key);
    if (it != g_ahead.entries.end() && !it->second.dropped && it->second.ask == requested
        && it->second.state == Ahead::State::Waiting && !g_loadBegun) {
        // No worker has come to it yet: the cache is read here.
        const int side = requested.width();
        lock.unlock();
        loadAhead(side);
        return take(key, requested, originalSize);
    }
    if (std::optional<Decoded> made = g_ahead.take(lock, key, requested)) {
        if (originalSize)
            *originalSize = made->original;
        return std::move(made->image);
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
        const std::lock_guard lock(g_ahead.mutex);
        for (const auto& m : kModes)
            if (!g_ahead.entries.count(keyOf(m))) {
                Ahead::Entry& e = g_ahead.entries[keyOf(m)];
                e.ask = QSize(side, side);
                e.state = Ahead::State::Waiting;
            }
    }
    // Ahead of the pool's other waiting work: the menu's build needs it first.
    QThreadPool::globalInstance()->start([side] { loadAhead(side); }, 1);
}

void ModePictures::storeDecoded()
{
    std::optional<Store> store;
    {
        const std::lock_guard lock(g_ahead.mutex);
        store.swap(g_store);
    }
    if (!store || std::any_of(store->pictures.begin(), store->pictures.end(),
                              [](const CachedPicture& p) { return p.image.isNull(); }))
        return;
    QThreadPool::globalInstance()->start([s = std::move(*store)] { ModePictureCache::write(s.side, s.pictures); });
}

}  // namespace fs::menus
