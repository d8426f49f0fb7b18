#pragma once
#include <QColor>
#include <QImage>
#include <QPolygonF>

namespace fs::PictureCut {

// What the software map drawing paints of a textured polygon: the box of the texture under its
// outline (uv, texture pixels) with every pixel outside the outline cleared, premultiplied. An
// outline that is the whole texture gives the texture itself (shared, no copy).
QImage cutOut(const QImage& texture, const QPolygonF& uv);

// A premultiplied picture times a tint at an opacity. White at full opacity changes nothing and
// gives the picture itself.
QImage tinted(const QImage& picture, const QColor& tint, qreal opacity);

}  // namespace fs::PictureCut
