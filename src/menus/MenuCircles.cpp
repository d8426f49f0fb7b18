#include "menus/MenuCircles.h"

#include <QPainter>
#include <QQmlEngine>
#include <QThreadPool>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>

#include "menus/MenuRules.h"

namespace fs::menus {
namespace {

const QString kProviderId = QStringLiteral("circles");

struct Stop
{
    double pos;
    QColor color;
};
const Stop kGradient[] = {{0.0, QColor(0xff, 0xf1, 0xa8)}, {0.5, QColor(0xff, 0xc8, 0x6b)}, {1.0, QColor(0xff, 0x8a, 0x7a)}};

QColor sample(double pos)
{
    const auto& first = kGradient[0];
    if (pos <= first.pos)
        return first.color;
    for (size_t i = 1; i < std::size(kGradient); ++i) {
        const auto& a = kGradient[i - 1];
        const auto& b = kGradient[i];
        if (pos <= b.pos) {
            const double f = (pos - a.pos) / (b.pos - a.pos);
            auto mix = [f](double x, double y) { return x + (y - x) * f; };
            return QColor::fromRgbF(mix(a.color.redF(), b.color.redF()), mix(a.color.greenF(), b.color.greenF()),
                                    mix(a.color.blueF(), b.color.blueF()));
        }
    }
    return std::end(kGradient)[-1].color;
}

// As the software scene graph paints a Rectangle's corners: the whole circle, antialiased, into a
// premultiplied picture of its side.
QImage paint(int i, int side)
{
    if (i < 0 || i >= kDecorCircleCount || side <= 0)
        return {};
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setPen(Qt::NoPen);
    p.setBrush(decorCircleColor(i, kDecorCircleCount));
    p.drawRoundedRect(QRectF(0, 0, side, side), side / 2, side / 2);
    return image;
}

// Pictures painted ahead, by circle: queued, being painted (by a worker or by take()), done.
struct Ahead
{
    enum class State { Queued, Running, Done };
    int side = 0;
    State state = State::Queued;
    bool dropped = false;  // asked for at another side meanwhile: no one will take it
    QImage image;
};
std::mutex g_mutex;
std::condition_variable g_changed;
std::map<int, Ahead> g_ahead;

void paintAhead(int i)
{
    int side = 0;
    {
        const std::lock_guard lock(g_mutex);
        const auto it = g_ahead.find(i);
        if (it == g_ahead.end() || it->second.state != Ahead::State::Queued)
            return;
        it->second.state = Ahead::State::Running;
        side = it->second.side;
    }
    QImage image = paint(i, side);
    {
        const std::lock_guard lock(g_mutex);
        const auto it = g_ahead.find(i);
        if (it == g_ahead.end())
            return;
        if (it->second.dropped) {
            g_ahead.erase(it);
        } else {
            it->second.image = std::move(image);
            it->second.state = Ahead::State::Done;
        }
    }
    g_changed.notify_all();
}

}  // namespace

QColor decorCircleColor(int i, int n)
{
    return sample(gradientPosition(i, n));
}

int decorCircleSide(int i, const QSizeF& screen)
{
    if (i < 0 || i >= kDecorCircleCount)
        return 0;
    return 2 * int(std::floor(kDecorCircles[i].diameter * std::min(screen.width(), screen.height()) / 2));
}

QImage MenuCircles::take(int i, int side)
{
    std::unique_lock lock(g_mutex);
    const auto it = g_ahead.find(i);
    if (it != g_ahead.end() && !it->second.dropped) {
        Ahead& a = it->second;
        if (a.side != side) {
            // Painted for a layout that did not last.
            if (a.state == Ahead::State::Running)
                a.dropped = true;
            else
                g_ahead.erase(it);
        } else if (a.state == Ahead::State::Queued) {
            g_ahead.erase(it);  // not begun: painted here, the worker finds nothing left to do
        } else {
            g_changed.wait(lock, [i] {
                const auto f = g_ahead.find(i);
                return f == g_ahead.end() || f->second.state == Ahead::State::Done;
            });
            const auto done = g_ahead.find(i);
            if (done != g_ahead.end()) {
                QImage image = std::move(done->second.image);
                g_ahead.erase(done);
                return image;
            }
        }
    }
    lock.unlock();
    return paint(i, side);
}

void MenuCircles::prepare(const QSizeF& screen)
{
    for (int i = 0; i < kDecorCircleCount; ++i) {
        {
            const std::lock_guard lock(g_mutex);
            if (g_ahead.count(i))
                continue;
            g_ahead[i].side = decorCircleSide(i, screen);
        }
        QThreadPool::globalInstance()->start([i] { paintAhead(i); });
    }
}

QImage MenuCircleProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    bool ok = false;
    const int i = id.toInt(&ok);
    QImage image = ok ? MenuCircles::take(i, requestedSize.width()) : QImage();
    if (size)
        *size = image.size();
    return image;
}

void installMenuCircles(QQmlEngine* engine)
{
    if (engine && !engine->imageProvider(kProviderId))
        engine->addImageProvider(kProviderId, new MenuCircleProvider);
}

}  // namespace fs::menus
