#include "menus/MenuIcons.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace fs::menus {
namespace {

// In the symbol's square (side 1, the font size it stood for as text) with its ink centred
// vertically: placed where the symbol font put it, so the menu's layout around it holds.

// A five-pointed star standing on its two lower points; horizontally where a symbol font sets it
// from the text's start.
QPainterPath star()
{
    static constexpr double kPoints[][2] = {{0.065, 0.278}, {0.357, 0.278}, {0.448, 0.0},   {0.540, 0.278},
                                            {0.832, 0.278}, {0.595, 0.450}, {0.686, 0.728}, {0.448, 0.556},
                                            {0.211, 0.728}, {0.301, 0.450}};
    QPainterPath p;
    const double top = (1 - 0.728) / 2;
    p.moveTo(kPoints[0][0], kPoints[0][1] + top);
    for (const auto& pt : kPoints)
        p.lineTo(pt[0], pt[1] + top);
    p.closeSubpath();
    return p;
}

// A gear of ten teeth around a ring with a hub, centred.
QPainterPath gear()
{
    constexpr int kTeeth = 10;
    constexpr double kTip = 0.372, kRoot = 0.283, kHole = 0.215, kHub = 0.076;
    // Half the angle a tooth's tip and its root span, in degrees.
    constexpr double kTipHalf = 6.6, kRootHalf = 11.2;
    const QPointF c(0.5, 0.5);
    auto at = [&c](double r, double deg) {
        const double a = deg * std::numbers::pi / 180;
        return QPointF(c.x() + r * std::sin(a), c.y() - r * std::cos(a));
    };
    auto box = [&c](double r) { return QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r); };
    QPainterPath p;
    p.setFillRule(Qt::OddEvenFill);
    const double step = 360.0 / kTeeth;
    p.moveTo(at(kRoot, -kRootHalf));
    for (int i = 0; i < kTeeth; ++i) {
        const double mid = i * step;
        p.lineTo(at(kTip, mid - kTipHalf));
        // arcTo counts degrees anticlockwise from three o'clock; these angles run clockwise from twelve.
        p.arcTo(box(kTip), 90 - (mid - kTipHalf), -2 * kTipHalf);
        p.lineTo(at(kRoot, mid + kRootHalf));
        p.arcTo(box(kRoot), 90 - (mid + kRootHalf), -(step - 2 * kRootHalf));
    }
    p.closeSubpath();
    p.addEllipse(box(kHole));
    p.addEllipse(box(kHub));
    return p;
}

}  // namespace

QPainterPath menuIconPath(const QString& name)
{
    if (name == QLatin1String("star"))
        return star();
    if (name == QLatin1String("gear"))
        return gear();
    return {};
}

QImage paintMenuIcon(const QString& name, const QColor& color, const QSize& size)
{
    const QPainterPath path = menuIconPath(name);
    if (path.isEmpty() || size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width(), size.height());
    p.fillPath(path, color);
    return image;
}

}  // namespace fs::menus
