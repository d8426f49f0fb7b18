#pragma once
#include <QPointF>
#include <QString>
#include <cmath>

#include "camera/MapScreen.h"

// A map point inside the state, found through the screen's colour-ID image: rings outward from
// the state's centre, which may lie outside an odd shape.
inline QPointF pointInside(const fs::MapScreen* screen, const QString& state)
{
    const fs::StateRecord* r = screen->record(state);
    const QPointF c(r->ctrx, std::abs(r->ctry));
    for (int ring = 0; ring < 40; ++ring)
        for (int dx = -ring; dx <= ring; ++dx)
            for (int dy = -ring; dy <= ring; ++dy) {
                const QPointF p = c + QPointF(dx * 3, dy * 3);
                if (screen->stateAt(p) == state)
                    return p;
            }
    return c;
}
