#pragma once
#include <QColor>
#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <memory>

#include "map/PictureMask.h"

class QQuickWindow;
class QSGTexture;

namespace fs {

// Map pictures are large and every map screen uses the same ones. Each is decoded once per
// process and kept as a CompactPicture; the whole picture is made from that when asked for and
// shared (QImage is implicitly shared, so screens hold cheap copies) until nothing holds it
// (releaseUnused). Each is uploaded once per window. MapPreload decodes them all on worker
// threads at start-up, so the first map screen only waits for what is not ready yet. The
// software drawing's cut-outs and masks of them are made once per process too, and shared by
// every screen; a cut-out's picture goes like a whole picture when nothing holds it.
namespace MapImages {

// The picture at path, premultiplied when it has alpha; null when it can't be read. Waits for a
// decode of the same path already running on another thread. Thread-safe.
QImage load(const QString& path);

// The size of the picture at path (decoded first if it has not been), without its pixels;
// empty when it can't be read. Thread-safe.
QSize size(const QString& path);

// Lets go of the whole pictures and cut-outs that only the cache holds (no screen shows them):
// what is kept of them is their compact form and masks. Thread-safe.
void releaseUnused();
// The same once the events now queued have run, and again after the next frame of each shown
// window (a screen's scene graph may hold its pictures until then). Call when something that
// held pictures goes; does nothing without an application object.
void releaseUnusedSoon();
// Bytes the cache holds in pictures (whole, compact and cut-out), for the benchmarks.
qsizetype heldBytes();

// Pixel rectangles that together hold every pixel of the picture with any alpha (padded, so
// filtering and mipmaps lose nothing at their edges). Drawing only these skips the empty sea.
// Computed with the decode; empty for a null picture.
QList<QRect> contentRuns(const QString& path);

// Side of the square blocks contentRuns() is made of, and how far sampling may reach past a
// pixel with alpha (a block next to one with alpha is drawn too).
inline constexpr int kRunBlock = 16;
inline constexpr int kRunPad = 4;
// The runs of any image (what contentRuns caches).
QList<QRect> findContentRuns(const QImage& image);

// What the software path draws of a polygon of the picture at path before it is tinted
// (PictureCut::cutOut of the outline uv), and the mask of it. Made once per outline; waits for
// one being made on another thread. Thread-safe. Null for an unreadable picture.
struct Cut
{
    QImage image;
    std::shared_ptr<const PictureMask> mask;
};
Cut cutOut(const QString& path, const QPolygonF& uv);

// The picture at path as a mipmapped texture of window w, created on first use and kept until
// the window's scene graph goes away. Call on the render thread (updatePaintNode); the caller
// does not own it. Null for an unreadable picture.
QSGTexture* texture(QQuickWindow* w, const QString& path);

}  // namespace MapImages

}  // namespace fs
