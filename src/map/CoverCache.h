#pragma once
#include <QList>
#include <QRectF>
#include <memory>

#include "map/PictureMask.h"

namespace fs {

// An opaque picture of a layer as CoverGrid::addOpaque takes it: its mask, stretched over
// target (map units).
struct OpaquePart
{
    std::shared_ptr<const PictureMask> mask;
    QRectF target;
};

// What decides the covers of a map's picture layers: the grid's area and period, and from the
// top layer down, whether each is a picture layer (one that gets a cover) and its opaque parts.
struct CoverInputs
{
    struct Layer
    {
        bool picture = false;
        QList<OpaquePart> parts;
    };
    QRectF area;
    qreal period = 0;
    QList<Layer> layers;

    // Exact: the same masks (by identity) over the same rectangles.
    bool operator==(const CoverInputs& o) const;
};

// The cover of each layer, top down as in the inputs: what the opaque parts of the layers above
// hide, finished; null for a layer that is no picture layer or has nothing above it. Every map
// screen opens with the same layers over the same shared masks, so the covers a map opens with
// are kept (keep) and handed to any map whose inputs are the same. Thread-safe.
QList<std::shared_ptr<const CoverGrid>> coversOf(const CoverInputs& in, bool keep);

}  // namespace fs
