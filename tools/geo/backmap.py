"""The land around the states (back map) and the soft shadow of all land."""
import os
import subprocess

import numpy as np
from PIL import Image, ImageFilter
from shapely.geometry import Polygon, box
from shapely.ops import unary_union

import raster
from shapes import NODE, parts
from topo import Topology, project, to_shape

# Must match kBackMapRect / kShadowRect in src/data/MapArt.h.
RECT = (0, 300, 3200, 2400)          # x, y, width, height in map units
BACK_SCALE = 0.75                    # pixels per map unit
SHADOW_SCALE = 0.25
LON_W, LON_E, LAT_S, LAT_N = -188.0, -50.0, 5.0, 80.0
LAKE_MIN_KM2 = 400


def _gmt_rings(level):
    """Closed shorelines of one GSHHG level (2 lakes, 3 islands in lakes) as lon/lat rings."""
    cmd = ['gmt', 'coast', '-R-180/%g/%g/%g' % (LON_E, LAT_S, LAT_N), '-Dh',
           '-A%d/%d/%d' % (LAKE_MIN_KM2 if level == 2 else 20, level, level), '-M', '-W']
    out = subprocess.run(cmd, check=True, capture_output=True, text=True).stdout
    segs, cur = [], None
    for line in out.splitlines():
        if line.startswith('>'):
            cur = []
            segs.append(cur)
        elif line.strip():
            lo, la = map(float, line.split()[:2])
            cur.append((lo, la))
    key = lambda p: (round(p[0], 6), round(p[1], 6))
    rings, open_ = [], []
    for s in segs:
        if len(s) > 3 and key(s[0]) == key(s[-1]):
            rings.append(s)
        elif len(s) > 1:
            open_.append(s)
    # Bin pieces join end to start.
    by_start = {}
    for i, s in enumerate(open_):
        by_start.setdefault(key(s[0]), []).append(i)
    used = set()
    for i, s in enumerate(open_):
        if i in used:
            continue
        used.add(i)
        ring = list(s)
        while key(ring[-1]) != key(ring[0]):
            nxt = [j for j in by_start.get(key(ring[-1]), []) if j not in used]
            if not nxt:
                ring = None
                break
            used.add(nxt[0])
            ring.extend(open_[nxt[0]][1:])
        if ring and len(ring) > 3:
            rings.append(ring)
    return rings


def lakes():
    def shape(level):
        polys = []
        for r in _gmt_rings(level):
            p = Polygon([project(lo, la) for lo, la in r])
            polys.append(p if p.is_valid else p.buffer(0))
        return unary_union(polys)
    return shape(2).difference(shape(3))


def neighbours():
    topo = Topology(os.path.join(NODE, 'world-atlas', 'countries-10m.json'))
    shift = lambda lo: lo - 360 if lo > 0 else lo
    geoms = []
    for g in topo.geometries('countries'):
        if g['properties'].get('name') == 'United States of America':
            continue
        polys = topo.polygons(g)
        # Far-eastern Asia joins the map's west edge across the antimeridian.
        east = [p for p in polys if min(lo for lo, _ in p[0]) > 100]
        west = [p for p in polys if max(lo for lo, _ in p[0]) < 0]
        for group, sh in ((east, shift), (west, None)):
            sel = [p for p in group if any(LON_W <= (sh(lo) if sh else lo) <= LON_E and LAT_S <= la <= LAT_N
                                           for lo, la in p[0])]
            if sel:
                geoms.append(to_shape(sel, lon_shift=sh))
    x, y, w, h = RECT
    return unary_union(geoms).intersection(box(x - 20, y - 20, x + w + 20, y + h + 20))


def write(recs, shapes, outdir, want):
    x, y, w, h = RECT
    states = unary_union([r['shape'] for r in recs])
    water = lakes()
    land = neighbours().difference(water)
    # Close hairline gaps where two data sets meet at a land border: the states cover this.
    back = unary_union([land, land.buffer(3, resolution=4).intersection(states.buffer(0.5))])
    if want('backmap'):
        W, H = int(w * BACK_SCALE), int(h * BACK_SCALE)
        a, l = raster.coverage(back, x, y, W, H, BACK_SCALE, BACK_SCALE, line_width=1.2)
        grey = 255.0 * (1.0 - 0.30 * l)
        img = np.dstack([np.clip(grey + 0.5, 0, 255), np.clip(a * 255 + 0.5, 0, 255)]).astype(np.uint8)
        raster.save(Image.fromarray(img, 'LA'), os.path.join(outdir, 'backMap.png'))
    if want('shadow'):
        W, H = int(w * SHADOW_SCALE), int(h * SHADOW_SCALE)
        a = raster.coverage(unary_union([back, states]), x, y, W, H, SHADOW_SCALE, SHADOW_SCALE)
        m = Image.fromarray(np.clip(a * 255 + 0.5, 0, 255).astype(np.uint8), 'L')
        # A wide soft glow plus a tighter, denser rim along the coasts.
        wide = np.asarray(m.filter(ImageFilter.GaussianBlur(6)), dtype=np.float32)
        tight = np.asarray(m.filter(ImageFilter.MaxFilter(3)).filter(ImageFilter.GaussianBlur(1.5)),
                           dtype=np.float32)
        # Lakes keep their water colour: no glow spills into them.
        wet = raster.coverage(water, x, y, W, H, SHADOW_SCALE, SHADOW_SCALE)
        # Capped so narrow bays and rivers between two shores stay water-coloured.
        alpha = np.minimum(0.45 * wide + 0.30 * tight, 150.0) * (1.0 - wet)
        img = np.dstack([np.full_like(alpha, 255), alpha + 0.5]).astype(np.uint8)
        raster.save(Image.fromarray(img, 'LA'), os.path.join(outdir, 'shadow.png'))
