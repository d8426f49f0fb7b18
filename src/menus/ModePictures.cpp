#include "menus/ModePictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QQmlEngine>
#include <QThreadPool>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>

#include "core/ScreenLayout.h"
#include "menus/MenuRules.h"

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

// Pictures decoded ahead, one per mode: queued, being decoded (by a worker or by take()), done.
struct Ahead
{
    enum class State { Queued, Running, Done };
    QSize requested;
    State state = State::Queued;
    bool dropped = false;  // asked for at another size meanwhile: no one will take it
    QImage image;
    QSize original;
};
std::mutex g_mutex;
std::condition_variable g_decoded;
std::map<QString, Ahead> g_ahead;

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
    g_decoded.notify_all();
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
            // Decoded for a layout that did not last.
            if (a.state == Ahead::State::Running)
                a.dropped = true;
            else
                g_ahead.erase(it);
        } else if (a.state == Ahead::State::Queued) {
            g_ahead.erase(it);  // not begun: decoded here, the worker finds nothing left to do
        } else {
            g_decoded.wait(lock, [&key] {
                const auto f = g_ahead.find(key);
                return f == g_ahead.end() || f->second.state == Ahead::State::Done;
            });
            it = g_ahead.find(key);
            if (it != g_ahead.end()) {
                QImage image = std::move(it->second.image);
                if (originalSize)
                    *originalSize = it->second.original;
                g_ahead.erase(it);
                return image;
            }
        }
    }
    lock.unlock();
    return readPicture(key, requested, originalSize);
}

void ModePictures::prepare(const QSizeF& area)
{
    // The image reader looks for its plugins through the application object.
    if (!QCoreApplication::instance())
        return;
    const int side = modePictureSide(layout::scaleFor(area));
    for (const auto& m : kModes) {
        const QString key = QString::fromLatin1(m.key);
        {
            const std::lock_guard lock(g_mutex);
            if (g_ahead.count(key))
                continue;
            g_ahead[key].requested = QSize(side, side);
        }
        QThreadPool::globalInstance()->start([key] { decodeAhead(key); });
    }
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
