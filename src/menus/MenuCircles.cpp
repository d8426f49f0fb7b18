/*
 * Paints the menu's circles ahead on pool threads and hands each over once. prepare() files an
 * entry with the wanted side and starts a worker for it; take() collects that picture, waits for
 * one being painted, or paints it itself. Both sides meet in g_ahead under its mutex, while the
 * painting runs outside it.
 */
#include "menus/MenuCircles.h"

#include <QPainter>
#include <QThreadPool>
#include <cmath>

#include "menus/MadeAhead.h"
#include "menus/MenuRules.h"

namespace fs::menus {
namespace {

struct Stop
{
    double pos;
    QColor color;
};
// Positions must rise: sample() takes the first stop at or past the position and divides by the
// gap before it.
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
            // Position 0.25 lies halfway between the first two stops, so f is 0.5 and green comes
            // out near 220, between 241 and 200.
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

// Pictures painted ahead, by circle, at a side.
MadeAhead<int, int, QImage> g_ahead;

}  // namespace

QColor decorCircleColor(int i, int n)
{
    return sample(gradientPosition(i, n));
}

int decorCircleSide(int i, const QSizeF& screen)
{
    if (i < 0 || i >= kDecorCircleCount)
        return 0;
    // Circle 0 at 1920x1080: 0.34 * 1080 / 2 = 183.6, floored to 183, gives a side of 366. The
    // side is even, so paint() halves it without loss.
    return 2 * int(std::floor(kDecorCircles[i].diameter * std::min(screen.width(), screen.height()) / 2));
}

QImage MenuCircles::take(int i, int side)
{
    std::unique_lock lock(g_ahead.mutex);
    if (std::optional<QImage> made = g_ahead.take(lock, i, side))
        return std::move(*made);
    // Released before painting, so workers can store the other circles meanwhile.
    lock.unlock();
    return paint(i, side);
}

void MenuCircles::prepare(const QSizeF& screen)
{
    for (int i = 0; i < kDecorCircleCount; ++i) {
        {
            const std::lock_guard lock(g_ahead.mutex);
            // A circle still held keeps its first side, even if the screen differs now; take() at
            // another side then drops it.
            if (g_ahead.entries.count(i))
                continue;
            // The side is set under the lock before the worker starts, so the worker finds it
            // ready.
            g_ahead.entries[i].ask = decorCircleSide(i, screen);
        }
        QThreadPool::globalInstance()->start([i] { g_ahead.makeQueued(i, [i](int side) { return paint(i, side); }); });
    }
}

}  // namespace fs::menus
