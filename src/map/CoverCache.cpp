/*
 * Works out what the opaque parts of higher layers hide from each picture layer, and keeps one
 * result for reuse. When the inputs differ from the kept ones, layers are added to a single grid
 * from the top down, with a finished copy taken at each picture layer. One mutex guards the kept
 * inputs and covers, which are replaced together.
 */
#include "map/CoverCache.h"

#include <QMutex>
#include <optional>

namespace fs {
namespace {

// Compares exactly, where QRectF's own == is fuzzy.
bool same(const QRectF& a, const QRectF& b)
{
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

struct Kept
{
    QMutex mutex;
    std::optional<CoverInputs> inputs;  // holds its masks, so none is freed and its address reused
    QList<std::shared_ptr<const CoverGrid>> covers;
};

Kept& kept()
{
    static Kept k;
    return k;
}

}  // namespace

bool CoverInputs::operator==(const CoverInputs& o) const
{
    if (!same(area, o.area) || period != o.period || layers.size() != o.layers.size())
        return false;
    for (qsizetype i = 0; i < layers.size(); ++i) {
        const Layer &a = layers[i], &b = o.layers[i];
        if (a.picture != b.picture || a.parts.size() != b.parts.size())
            return false;
        for (qsizetype j = 0; j < a.parts.size(); ++j)
            if (a.parts[j].mask != b.parts[j].mask || !same(a.parts[j].target, b.parts[j].target))
                return false;
    }
    return true;
}

QList<std::shared_ptr<const CoverGrid>> coversOf(const CoverInputs& in, bool keep)
{
    Kept& k = kept();
    {
        QMutexLocker lock(&k.mutex);
        if (k.inputs && *k.inputs == in)
            return k.covers;
    }
    // Built without the lock: two threads may build at once, and the last to keep its covers wins.
    QList<std::shared_ptr<const CoverGrid>> covers;
    CoverGrid grid(in.area, in.period);
    for (const CoverInputs::Layer& l : in.layers) {
        if (l.picture && !grid.isEmpty()) {
            // Only a copy is finished, so the grid can go on taking the parts of this layer and
            // those below.
            auto cover = std::make_shared<CoverGrid>(grid);
            cover->finish();
            covers << std::move(cover);
        } else {
            covers << nullptr;
        }
        for (const OpaquePart& p : l.parts)
            if (p.mask)
                grid.addOpaque(*p.mask, p.target);
    }
    if (keep) {
        QMutexLocker lock(&k.mutex);
        k.inputs = in;
        k.covers = covers;
    }
    return covers;
}

}  // namespace fs
