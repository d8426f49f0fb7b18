"""State shapes in map units and their enclosing polygons."""
import csv
import math
import os

import numpy as np
from shapely.geometry import MultiPoint, MultiPolygon, Point, Polygon, box
from shapely.geometry.polygon import orient
from shapely.ops import unary_union

from topo import Topology, to_shape

HERE = os.path.dirname(os.path.abspath(__file__))
NODE = os.path.join(HERE, '..', 'node_modules')

# Bounds every outline vertex must respect.
XMIN, XMAX, YMIN, YMAX = 188, 2890, 655, 2403
MAX_VERTS = 21


def read_csv(name):
    with open(os.path.join(HERE, name), newline='') as f:
        return [r for r in csv.DictReader(row for row in f if not row.startswith('#'))]


def read_fixed():
    fixed = {}
    with open(os.path.join(HERE, 'fixed.csv')) as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            kind, name, field, value = line.strip().split(',')
            fixed[(kind, name, field)] = value  # kept as text: written to C++ verbatim
    return fixed


def state_shapes():
    """English name -> shapely geometry in map units."""
    topo = Topology(os.path.join(NODE, 'us-atlas', 'states-10m.json'))
    shapes = {}
    for g in topo.geometries('states'):
        name = g['properties']['name']
        polys = topo.polygons(g)
        # Alaska's islands beyond the antimeridian would land on the far side of the map.
        shapes[name] = to_shape(polys, keep=lambda ring: max(lo for lo, _ in ring) < 0)
    # The District is drawn as part of Maryland, so no hole shows between Maryland and Virginia.
    shapes['Maryland'] = unary_union([shapes['Maryland'], shapes['District of Columbia']]).buffer(0)
    return shapes


def parts(geom):
    return list(geom.geoms) if isinstance(geom, MultiPolygon) else [geom]


def _line_meet(a, b, c, d):
    """Intersection of line a->b with line c->d, or None when parallel."""
    x1, y1 = a; x2, y2 = b; x3, y3 = c; x4, y4 = d
    den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
    if abs(den) < 1e-12:
        return None
    t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
    return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))


def _in_bounds(p):
    return XMIN <= p[0] <= XMAX and YMIN <= p[1] <= YMAX


def reduce_convex(pts, k, pinned=()):
    """Shrinks a convex polygon to k vertices by repeatedly dropping the edge whose removal
    (extending its two neighbouring edges to meet) adds the least area. The result still
    encloses the input. Vertices in pinned are kept."""
    pts = list(pts)
    while len(pts) > k:
        n = len(pts)
        best = None
        for i in range(n):
            a, p, q, b = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
            if p in pinned or q in pinned:
                continue
            m = _line_meet(a, p, b, q)
            if m is None or not _in_bounds(m):
                continue
            # m must lie beyond edge p-q (the two edges converge outward).
            ex, ey = q[0] - p[0], q[1] - p[1]
            cross = ex * (m[1] - p[1]) - ey * (m[0] - p[0])
            if cross >= 0:  # counter-clockwise: outside is to the right
                continue
            # ... and on the forward sides of both extended edges.
            if (m[0] - p[0]) * (p[0] - a[0]) + (m[1] - p[1]) * (p[1] - a[1]) < 0:
                continue
            if (m[0] - q[0]) * (q[0] - b[0]) + (m[1] - q[1]) * (q[1] - b[1]) < 0:
                continue
            area = -cross / 2
            if best is None or area < best[0]:
                best = (area, i, m)
        if best is None:
            return None
        _, i, m = best
        n = len(pts)
        if i + 1 < n:
            pts[i:i + 2] = [m]
        else:  # edge wraps from the last vertex to the first
            pts = [m] + pts[1:-1]
    return pts


def _ccw_screen(pts):
    """Orders vertices clockwise on screen (y down), i.e. counter-clockwise in maths axes."""
    p = orient(Polygon(pts), sign=1.0)
    return list(p.exterior.coords)[:-1]


def _round_ok(pts, shape):
    ipts = [(int(round(x)), int(round(y))) for x, y in pts]
    # Drop repeated neighbours that rounding can produce.
    out = []
    for p in ipts:
        if not out or out[-1] != p:
            out.append(p)
    if len(out) > 1 and out[0] == out[-1]:
        out.pop()
    if len(out) < 4 or len(out) > MAX_VERTS:
        return None
    poly = Polygon(out)
    if not poly.is_valid or not poly.contains(shape) or not all(_in_bounds(p) for p in out):
        return None
    return out


def hull_outline(shape, pin=None, k=MAX_VERTS, exact=False):
    for margin in (1.0, 1.5, 2.0, 3.0, 4.0, 6.0, 0.8, 1.2, 1.8, 2.5):
        g = shape.buffer(margin, resolution=4)
        hull = g.convex_hull
        if pin is not None:
            hull = MultiPoint(list(hull.exterior.coords) + [pin]).convex_hull
        pts = _ccw_screen(list(hull.exterior.coords)[:-1])
        pinned = ()
        if pin is not None:
            j = min(range(len(pts)), key=lambda i: math.dist(pts[i], pin))
            pts[j] = pin  # the hull's vertex there is the pin, up to float noise
            pinned = (pin,)
        red = reduce_convex(pts, k, pinned)
        if red is None:
            continue
        # Keep clear of the bounds: clamp would cut into the shape, so reject instead.
        out = _round_ok(red, shape)
        if out is not None and (not exact or len(out) == k):
            return out
    return None


def buffered_outline(shape):
    best = None
    bounds = box(XMIN + 0.5, YMIN + 0.5, XMAX - 0.5, YMAX - 0.5)
    for d in (1.5, 2.0, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0, 13.0, 16.0, 20.0, 25.0, 30.0):
        g = shape.buffer(d, resolution=4).intersection(bounds)
        if isinstance(g, MultiPolygon):
            continue
        g = Polygon(g.exterior)  # holes (lakes, enclaves) don't matter for an enclosure
        lo, hi = 0.05, d - 0.8
        if hi <= lo:
            continue
        s = g.simplify(hi, preserve_topology=True)
        if len(s.exterior.coords) - 1 > MAX_VERTS:
            continue
        for _ in range(25):  # smallest tolerance that still gives few enough vertices
            mid = (lo + hi) / 2
            if len(g.simplify(mid, preserve_topology=True).exterior.coords) - 1 > MAX_VERTS:
                lo = mid
            else:
                hi = mid
        s = g.simplify(hi, preserve_topology=True)
        out = _round_ok(_ccw_screen(list(s.exterior.coords)[:-1]), shape)
        if out is not None and (best is None or Polygon(out).area < Polygon(best).area):
            best = out
    return best


def prune(pts, shape, keep=()):
    """Drops vertices that add next to nothing (rounding leaves near-duplicates) while the
    polygon stays valid and still encloses the shape."""
    pts = list(pts)
    area = Polygon(pts).area
    changed = True
    while changed and len(pts) > 4:
        changed = False
        for i in range(len(pts)):
            if pts[i] in keep:
                continue
            cand = pts[:i] + pts[i + 1:]
            p = Polygon(cand)
            if p.is_valid and p.area - area < 4 and p.contains(shape):
                pts = cand
                changed = True
                break
    return pts


def enclosing_polygon(shape, pin=None, k=MAX_VERTS):
    """Integer polygon of 4..k vertices that encloses the shape, smallest of the candidates."""
    cands = [hull_outline(shape, pin, k, exact=pin is not None)]
    if pin is None:
        cands.append(buffered_outline(shape))
    cands = [prune(c, shape) for c in cands if c] if pin is None else [c for c in cands if c]
    if not cands:
        raise RuntimeError('no enclosing polygon')
    best = min(cands, key=lambda c: Polygon(c).area)
    if pin is not None:
        j = best.index(pin)
        best = best[j:] + best[:j]
    return best
