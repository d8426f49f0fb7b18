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
BACK_SCALE = 0.64                    # pixels per map unit (2048 px wide: phones cap textures there)
SHADOW_SCALE = 0.25
# The detailed pictures fade out over their outer MARGIN units, into the outer ones beneath.
MARGIN = 300

# Must match kOuterRect in src/data/MapArt.h: one whole period of the repeating map (6800 units),
# from pole to pole, so copies of it tile side by side. The states' copies lie 6800 units apart
# while the world is 8591 units round, so 75 degrees of longitude (Europe's east to central Asia)
# are left out: land fades to sea over FADE_E units before the east edge and FADE_W after the west
# edge, and copies meet in open sea. Where the seam lies is out of every portrait view's reach.
PERIOD = 6800
OUTER_RECT = (-2000, -100, PERIOD, 5900)
OUTER_SCALE = 0.2                    # 1360 x 1180 px
OUTER_SHADOW_SCALE = 0.1
FADE_E, FADE_W = 700, 900
# Antarctica fades to sea instead of ending at the data's 84th parallel.
FADE_S = (5050, 5700)
LON_W, LON_E, LAT_S, LAT_N = -188.0, -50.0, 5.0, 80.0
LAKE_MIN_KM2 = 400


# Regions (lon W/E, lat S/N) GSHHG lakes are read from, and the longitude shift each gets.
DETAIL_LAKES = [((-180, LON_E, LAT_S, LAT_N), 0)]
OUTER_LAKES = [((-180, 14, -60, 84), 0), ((89, 180, -60, 84), -360)]


def _gmt_rings(level, region=(-180, LON_E, LAT_S, LAT_N)):
    """Closed shorelines of one GSHHG level (2 lakes, 3 islands in lakes) as lon/lat rings."""
    cmd = ['gmt', 'coast', '-R%g/%g/%g/%g' % region, '-Dh',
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


def lakes(regions=DETAIL_LAKES):
    def shape(level):
        polys = []
        for region, shift in regions:
            for r in _gmt_rings(level, region):
                if len(r) < 4:
                    continue
                p = Polygon([project(lo + shift, la) for lo, la in r])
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


def world(exclude=('United States of America',)):
    """Every country but the excluded ones over one period of the map: longitudes east of the
    window's east edge come round from the west (shifted by 360 degrees)."""
    topo = Topology(os.path.join(NODE, 'world-atlas', 'countries-10m.json'))
    geoms = []
    for g in topo.geometries('countries'):
        if g['properties'].get('name') in exclude:
            continue
        # Drop rings the 1:10m arcs reduce to fewer than three points.
        polys = [[r for r in p if len(r) >= 4] for p in topo.polygons(g)]
        polys = [p for p in polys if p and len(p[0]) >= 4]
        # A ring cut at the antimeridian (Russia, Fiji) jumps across the world: east of it is
        # read as 180 degrees and beyond, so the ring stays whole. Antarctica's ring closes
        # along the pole instead and stays as it is.
        def wraps(ring):
            return g['properties'].get('name') != 'Antarctica' and max(lo for lo, _ in ring) - min(
                lo for lo, _ in ring) > 180
        polys = [[[(lo + 360 if lo < 0 else lo, la) for lo, la in r] for r in p] if wraps(p[0]) else p
                 for p in polys]
        if polys:
            geoms.append(to_shape(polys))
            geoms.append(to_shape(polys, lon_shift=lambda lo: lo - 360))
    x, y, w, h = OUTER_RECT
    return unary_union(geoms).intersection(box(x - 20, y - 20, x + w + 20, y + h + 20))


def _smooth(t):
    t = np.clip(t, 0.0, 1.0)
    return t * t * (3 - 2 * t)


def _grid(rect, scale):
    """Map x (row vector) and y (column vector) of the pixel centres of a picture."""
    x, y, w, h = rect
    W, H = int(round(w * scale)), int(round(h * scale))
    xs = x + (np.arange(W, dtype=np.float64) + 0.5) / scale
    ys = y + (np.arange(H, dtype=np.float64) + 0.5) / scale
    return W, H, xs[None, :], ys[:, None]


def _inset(xs, ys):
    """Distance of each pixel centre inside RECT (negative outside)."""
    x, y, w, h = RECT
    return np.minimum(np.minimum(xs - x, x + w - xs), np.minimum(ys - y, y + h - ys))


def detail_weight(xs, ys):
    """How much of the detailed pictures shows: 0 at their edge, 1 from MARGIN / 2 inward."""
    return _smooth(_inset(xs, ys) / (MARGIN / 2))


def outer_weight(xs, ys):
    """How much of the outer pictures shows: 1 outside RECT and in its outer half margin, 0 from
    MARGIN inward. Where both show, the detailed picture on top covers land fully."""
    return 1.0 - _smooth((_inset(xs, ys) - MARGIN / 2) / (MARGIN / 2))


def seam_fade(xs, ys):
    x, y, w, h = OUTER_RECT
    east = _smooth((x + w - xs) / FADE_E)
    west = _smooth((xs - x) / FADE_W)
    south = 1.0 - _smooth((ys - FADE_S[0]) / (FADE_S[1] - FADE_S[0]))
    return east * west * south


def _la(grey, alpha):
    return Image.fromarray(np.dstack([np.clip(grey + 0.5, 0, 255),
                                      np.clip(alpha * 255 + 0.5, 0, 255)]).astype(np.uint8), 'LA')


def write_outer(states, outdir, want):
    land = world()
    # Outer lakes: the large ones the world data leaves as land (the Great Lakes, Baikal...).
    water = lakes(OUTER_LAKES)
    land = land.difference(water)
    everything = unary_union([land, states])
    if want('outer'):
        W, H, xs, ys = _grid(OUTER_RECT, OUTER_SCALE)
        x, y, w, h = OUTER_RECT
        a, l = raster.coverage(land, x, y, W, H, OUTER_SCALE, OUTER_SCALE, line_width=1.0)
        fade = seam_fade(xs, ys) * outer_weight(xs, ys)
        grey = 255.0 * (1.0 - 0.30 * l * np.clip(BACK_SCALE / OUTER_SCALE * 0.25, 0, 1))
        raster.save(_la(grey, a * fade), os.path.join(outdir, 'backMapOuter.png'))
    if want('outershadow'):
        W, H, xs, ys = _grid(OUTER_RECT, OUTER_SHADOW_SCALE)
        x, y, w, h = OUTER_RECT
        k = OUTER_SHADOW_SCALE / SHADOW_SCALE
        alpha = _shadow_alpha(everything, water, x, y, W, H, OUTER_SHADOW_SCALE, 6 * k, 1.5 * k)
        # Glows add up where both show, so here the two weights are complementary.
        alpha = alpha * seam_fade(xs, ys) * (1.0 - detail_weight(xs, ys))
        raster.save(_la(np.full_like(alpha, 255.0), alpha / 255.0), os.path.join(outdir, 'shadowOuter.png'))


def _shadow_alpha(shape, water, x, y, W, H, scale, wide_r, tight_r):
    a = raster.coverage(shape, x, y, W, H, scale, scale)
    m = Image.fromarray(np.clip(a * 255 + 0.5, 0, 255).astype(np.uint8), 'L')
    # A wide soft glow plus a tighter, denser rim along the coasts.
    wide = np.asarray(m.filter(ImageFilter.GaussianBlur(wide_r)), dtype=np.float32)
    tight = np.asarray(m.filter(ImageFilter.MaxFilter(3)).filter(ImageFilter.GaussianBlur(tight_r)),
                       dtype=np.float32)
    # Lakes keep their water colour: no glow spills into them.
    wet = raster.coverage(water, x, y, W, H, scale, scale)
    # Capped so narrow bays and rivers between two shores stay water-coloured.
    return np.minimum(0.45 * wide + 0.30 * tight, 150.0) * (1.0 - wet)


def write(recs, shapes, outdir, want):
    x, y, w, h = RECT
    states = unary_union([r['shape'] for r in recs])
    if want('outer') or want('outershadow'):
        write_outer(states, outdir, want)
    water = lakes()
    land = neighbours().difference(water)
    # Close hairline gaps where two data sets meet at a land border: the states cover this.
    back = unary_union([land, land.buffer(3, resolution=4).intersection(states.buffer(0.5))])
    if want('backmap'):
        W, H, xs, ys = _grid(RECT, BACK_SCALE)
        a, l = raster.coverage(back, x, y, W, H, BACK_SCALE, BACK_SCALE, line_width=1.2)
        grey = 255.0 * (1.0 - 0.30 * l)
        raster.save(_la(grey, a * detail_weight(xs, ys)), os.path.join(outdir, 'backMap.png'))
    if want('shadow'):
        W, H, xs, ys = _grid(RECT, SHADOW_SCALE)
        alpha = _shadow_alpha(unary_union([back, states]), water, x, y, W, H, SHADOW_SCALE, 6, 1.5)
        alpha = alpha * detail_weight(xs, ys)
        raster.save(_la(np.full_like(alpha, 255.0), alpha / 255.0), os.path.join(outdir, 'shadow.png'))
