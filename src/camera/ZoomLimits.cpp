#include "camera/ZoomLimits.h"

#include <algorithm>
#include <cmath>

#include "camera/MapCamera.h"

namespace fs {

namespace {
double remap(double v, double a, double b, double c, double d)
{
    return c + (v - a) * (d - c) / (b - a);
}
}  // namespace

double ZoomCurve::at(double t) const
{
    if (points.empty())
        return 0.0;
    if (!(t > points.front().t))  // also catches NaN
        return points.front().z;
    if (t >= points.back().t)
        return points.back().z;
    auto hi = std::upper_bound(points.begin(), points.end(), t,
                               [](double v, const Point& p) { return v < p.t; });
    auto lo = hi - 1;
    return remap(t, lo->t, hi->t, lo->z, hi->z);
}

CurveInput curveInputFor(double aspect)
{
    if (aspect >= 1)
        return {true, std::clamp(remap(aspect, 1, 5, 0, 1), 0.0, 1.0)};
    return {false, std::clamp(remap(aspect, 1, 0.2, 0, 1), 0.0, 1.0)};
}

const ZoomCurves& stateMapZoomCurves()
{
    // Values are (1.15 / 0.6) x max(2702 / w, 1748 / h) for a 1080-unit shorter side, rounded up.
    static const ZoomCurves curves{
        {{{0.0, 4.796}, {0.025, 4.360}, {0.05, 3.997}, {0.075, 3.689}, {0.1, 3.426},
          {0.13645, 3.103}, {1.0, 3.103}}},
        {{{0.0, 4.796}, {1.0, 4.796}}},
    };
    return curves;
}

double maxZoomFor(const ZoomCurves& curves, QSizeF size)
{
    const CurveInput in = curveInputFor(size.width() / size.height());
    const double z = in.landscape ? curves.plus.at(in.t) : curves.minus.at(in.t);
    return z * kReferenceShortSide / std::min(size.width(), size.height());
}

double applyZoomLimits(MapCamera* camera, QSizeF size, const ZoomCurves& curves)
{
    if (!camera || !(size.width() > 0) || !(size.height() > 0))
        return 0.0;
    const double z = maxZoomFor(curves, size);
    camera->setMaxZoom(z);
    camera->setLimits(stateMapLimitsFor(size * z));
    camera->setZoom(kStartZoomShare * z);
    return size.width() / size.height();
}

QRectF stateMapLimitsFor(QSizeF widestView)
{
    // Centred on the states and just large enough for the widest view: that view is never
    // refused, and a magnified view can't wander off into empty sea.
    constexpr double kSlack = 2.0;  // keeps the widest view clear of float rounding at the edge
    const double w = std::max(kStatesBounds.width(), widestView.width()) + kSlack;
    const double h = std::max(kStatesBounds.height(), widestView.height()) + kSlack;
    const QPointF c = kStatesBounds.center();
    return {c.x() - w / 2, c.y() - h / 2, w, h};
}

double frameZoom(QSizeF box, QSizeF area)
{
    if (!(area.width() > 0) || !(area.height() > 0))
        return 0.0;
    return kFrameMargin * std::max(box.width() / area.width(), box.height() / area.height());
}

void frameStates(MapCamera* camera, QRectF area)
{
    frameBox(camera, area, kStatesBounds);
}

void frameBox(MapCamera* camera, QRectF area, QRectF box)
{
    const double fit = camera ? frameZoom(box.size(), area.size()) : 0.0;
    if (!(fit > 0))
        return;
    const double z = std::clamp(fit, camera->minZoom(), camera->maxZoom());
    camera->setZoom(z);
    const QSizeF visible = camera->visibleSize();
    const QPointF viewCentre(visible.width() / 2, visible.height() / 2);
    const QPointF at = box.center() - (area.center() - viewCentre) * z;
    // A room off the view's centre (controls down one side) asks for a view a little off the
    // states' centre: the limits take it in, so the framed view is never clamped away.
    const QSizeF extent = visible * z;
    camera->setLimits(camera->limits().united(QRectF(at - QPointF(extent.width() / 2, extent.height() / 2), extent)));
    camera->setPositionClamped(at);
}

QRectF freeAreaFor(QRectF bounds, const QList<QRectF>& keepOff, QSizeF box, double gap)
{
    QList<QRectF> inside;
    for (const QRectF& k : keepOff) {
        const QRectF g = k.adjusted(-gap, -gap, gap, gap);
        if (!k.isEmpty() && g.intersects(bounds))
            inside << g;
    }
    if (inside.isEmpty() || !(box.width() > 0) || !(box.height() > 0))
        return bounds;
    QList<double> lefts{bounds.left()}, rights{bounds.right()}, tops{bounds.top()}, bottoms{bounds.bottom()};
    for (const QRectF& k : inside) {
        lefts << k.right();
        rights << k.left();
        tops << k.bottom();
        bottoms << k.top();
    }
    QRectF best;
    double bestScale = 0;
    for (double l : lefts)
        for (double r : rights) {
            if (r <= l || l < bounds.left() || r > bounds.right() || (r - l) / box.width() < bestScale)
                continue;
            for (double t : tops)
                for (double b : bottoms) {
                    if (b <= t || t < bounds.top() || b > bounds.bottom())
                        continue;
                    const double scale = std::min((r - l) / box.width(), (b - t) / box.height());
                    const QRectF c(QPointF(l, t), QPointF(r, b));
                    // Of two that show the box alike, the roomier one centres it better.
                    if (scale < bestScale || (scale == bestScale && c.width() * c.height() <= best.width() * best.height()))
                        continue;
                    const bool clear = std::none_of(inside.begin(), inside.end(),
                                                    [&](const QRectF& k) { return k.intersects(c); });
                    if (clear) {
                        best = c;
                        bestScale = scale;
                    }
                }
        }
    return best;
}

double zoomButtonStep(double longerSidePx)
{
    return std::max(kMinButtonStep, remap(longerSidePx, 100, 2600, 8, 2));
}

}  // namespace fs
