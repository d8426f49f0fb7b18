#include "map/PictureCut.h"

#include <QList>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace fs::PictureCut {
namespace {

// Pixels whose centres lie inside the outline (even-odd), the rule the GPU rasterises by, so both
// paths cut a picture along the same pixels.
void maskOutside(QImage& pic, const QPolygonF& poly)
{
    const int n = int(poly.size());
    const int w = pic.width(), h = pic.height();
    QList<double> xs;
    for (int y = 0; y < h; ++y) {
        const double cy = y + 0.5;
        xs.clear();
        for (int i = 0; i < n; ++i) {
            const QPointF a = poly[i], b = poly[(i + 1) % n];
            if ((a.y() <= cy) == (b.y() <= cy))
                continue;
            xs << a.x() + (cy - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
        }
        std::sort(xs.begin(), xs.end());
        auto* row = reinterpret_cast<QRgb*>(pic.scanLine(y));
        int x = 0;
        for (int k = 0; k + 1 < xs.size(); k += 2) {
            const int in0 = qBound(0, int(std::ceil(xs[k] - 0.5)), w);
            const int in1 = qBound(0, int(std::ceil(xs[k + 1] - 0.5)), w);
            for (; x < in0; ++x)
                row[x] = 0;
            x = qMax(x, in1);
        }
        for (; x < w; ++x)
            row[x] = 0;
    }
}

}  // namespace

QImage cutOut(const QImage& texture, const QPolygonF& uv)
{
    const QRect src = uv.boundingRect().toAlignedRect();
    // The texture packs states close together: keep only what lies inside this outline.
    const QPolygonF local = uv.translated(-src.topLeft());
    const bool fullRect = local.size() == 4 && local.boundingRect() == QRectF(QPointF(0, 0), QSizeF(src.size())) &&
                          (local[0].x() == local[3].x() || local[0].y() == local[3].y());
    if (fullRect && src == texture.rect() && texture.format() == QImage::Format_ARGB32_Premultiplied)
        return texture;
    QImage pic = texture.copy(src).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!fullRect)
        maskOutside(pic, local);
    return pic;
}

QImage tinted(const QImage& picture, const QColor& tint, qreal opacity)
{
    const int a = qBound(0, int(std::lround(tint.alphaF() * opacity * 255)), 255);
    auto premul = [a](int v) { return (v * a + 127) / 255; };
    const int r = premul(tint.red()), g = premul(tint.green()), b = premul(tint.blue());
    if (r == 255 && g == 255 && b == 255 && a == 255)
        return picture;
    // Each byte of a premultiplied pixel times its channel's factor, rounded: (x*f + 127) / 255,
    // as (v + (v >> 8)) >> 8 with v = x*f + 128, which is the same for every byte and lets the
    // compiler do many bytes at once. This runs for every state whose tint is animated, on every
    // frame of the animation.
    const QRgb factors = qRgba(r, g, b, a);
    uchar f[4];
    std::memcpy(f, &factors, 4);  // in the bytes' own order
    QImage out(picture.size(), QImage::Format_ARGB32_Premultiplied);
    const QImage src = picture.format() == QImage::Format_ARGB32_Premultiplied
                           ? picture
                           : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int n = src.width() * 4;
    for (int y = 0; y < src.height(); ++y) {
        const uchar* __restrict in = src.constScanLine(y);
        uchar* __restrict to = out.scanLine(y);
        for (int i = 0; i < n; i += 4)
            for (int c = 0; c < 4; ++c) {
                const unsigned v = unsigned(in[i + c]) * f[c] + 128;
                to[i + c] = uchar((v + (v >> 8)) >> 8);
            }
    }
    return out;
}

}  // namespace fs::PictureCut
