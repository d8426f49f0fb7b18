"""Rasterises the map pictures: texture atlas, colour-ID image, back map and shadow."""
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import pack
from shapes import parts

SS = 4  # supersampling per axis for antialiased edges

# Colour-ID image: map (0, 0) on pixel (0, 0), map (2867, 2382) on pixel (1912, 1589).
ID_SX, ID_SY = 1912 / 2867, 1589 / 2382
ID_W, ID_H = 1921, 1595
ID_NONE = 255


def _rings(geom):
    for p in parts(geom):
        if p.is_empty:
            continue
        yield list(p.exterior.coords), [list(r.coords) for r in p.interiors]


def coverage(geom, x0, y0, w, h, sx=1.0, sy=1.0, ss=SS, line_width=0.0):
    """Fraction of each pixel covered by geom (float array h x w). Pixel (i, j) spans map
    x in [x0 + i / sx, x0 + (i + 1) / sx). With line_width > 0 also returns the coverage
    of the outline stroked with that width (in pixels)."""
    img = Image.new('L', (w * ss, h * ss), 0)
    d = ImageDraw.Draw(img)
    line = Image.new('L', (w * ss, h * ss), 0) if line_width else None
    dl = ImageDraw.Draw(line) if line else None

    def tr(ring):
        return [((x - x0) * sx * ss, (y - y0) * sy * ss) for x, y in ring]

    for ext, holes in _rings(geom):
        d.polygon(tr(ext), fill=255)
        for h_ in holes:
            d.polygon(tr(h_), fill=0)
    if line:
        lw = max(1, int(round(line_width * ss)))
        for ext, holes in _rings(geom):
            for r in [ext] + holes:
                dl.line(tr(r), fill=255, width=lw, joint='curve')

    def down(im):
        a = np.asarray(im, dtype=np.float32).reshape(h, ss, w, ss)
        return a.mean(axis=(1, 3)) / 255.0

    return (down(img), down(line)) if line else down(img)


def state_picture(shape, x0, y0, w, h):
    """Grey and alpha (uint8) of a state's picture covering map pixels x0.. , y0.. (w x h)."""
    a, l = coverage(shape, x0, y0, w, h, line_width=1.3)
    # Soft inner shade towards the outline gives the states a slight relief.
    blur = np.asarray(Image.fromarray((a * 255).astype(np.uint8)).filter(
        ImageFilter.GaussianBlur(5)), dtype=np.float32) / 255.0
    grey = 255.0 * (1.0 - 0.07 * (1.0 - blur)) * (1.0 - 0.42 * l)
    return np.clip(grey + 0.5, 0, 255).astype(np.uint8), np.clip(a * 255 + 0.5, 0, 255).astype(np.uint8)


def texture(recs):
    grey = np.full((pack.TEX_H, pack.TEX_W), 150, dtype=np.uint8)
    alpha = np.zeros((pack.TEX_H, pack.TEX_W), dtype=np.uint8)
    for r in recs:
        ox, oy = r['offset']
        xs = [p[0] for p in r['poly']]
        ys = [p[1] for p in r['poly']]
        x0, y0, x1, y1 = min(xs), min(ys), max(xs), max(ys)
        g, a = state_picture(r['shape'], x0, y0, x1 - x0 + 1, y1 - y0 + 1)
        u0, v0 = x0 - ox, y0 - oy
        g, a = g[:pack.TEX_H - v0, :pack.TEX_W - u0], a[:pack.TEX_H - v0, :pack.TEX_W - u0]
        sub_a = alpha[v0:v0 + a.shape[0], u0:u0 + a.shape[1]]
        sub_g = grey[v0:v0 + a.shape[0], u0:u0 + a.shape[1]]
        if (sub_a[a > 0] > 0).any():
            raise RuntimeError('pictures overlap at ' + r['name'])
        m = a > 0
        sub_a[m] = a[m]
        sub_g[m] = g[m]
    return Image.fromarray(np.dstack([grey, alpha]), 'LA')


def color_id(recs):
    best = np.zeros((ID_H, ID_W), dtype=np.float32)
    ids = np.full((ID_H, ID_W), ID_NONE, dtype=np.uint8)
    for r in recs:
        bx0, by0, bx1, by1 = r['shape'].bounds
        i0, j0 = max(int(bx0 * ID_SX) - 1, 0), max(int(by0 * ID_SY) - 1, 0)
        i1, j1 = min(int(bx1 * ID_SX) + 2, ID_W), min(int(by1 * ID_SY) + 2, ID_H)
        if i1 <= i0 or j1 <= j0:
            continue
        cov = coverage(r['shape'], i0 / ID_SX, j0 / ID_SY, i1 - i0, j1 - j0, ID_SX, ID_SY, ss=8)
        sub_b, sub_i = best[j0:j1, i0:i1], ids[j0:j1, i0:i1]
        # A pixel the outline passes through goes to the state covering most of it.
        m = cov > sub_b
        sub_b[m] = cov[m]
        sub_i[m] = int(r['colID'])
    return Image.fromarray(ids, 'L')


def save(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, optimize=True)
