"""Packs the states' enclosing polygons into the map texture."""
import numpy as np
from PIL import Image, ImageDraw, ImageFilter

TEX_W, TEX_H = 2048, 1256
# Padded masks may reach one pixel past the last row used by texture coordinates.
CANVAS_W, CANVAS_H = TEX_W, TEX_H + 1


def footprint(poly):
    """Mask of the pixels a polygon touches, grown by one pixel (the gap), with a one-pixel pad.
    Returns (mask, x0, y0): mask[0, 0] is map pixel (x0 - 1, y0 - 1)."""
    xs = [p[0] for p in poly]
    ys = [p[1] for p in poly]
    x0, y0 = min(xs), min(ys)
    w, h = max(xs) - x0 + 1, max(ys) - y0 + 1
    img = Image.new('L', (w + 2, h + 2), 0)
    ImageDraw.Draw(img).polygon([(x - x0 + 1, y - y0 + 1) for x, y in poly], fill=255, outline=255)
    img = img.filter(ImageFilter.MaxFilter(3))
    return np.asarray(img) > 0, x0, y0


def _overlaps(occ, mask):
    """overlap[v, u] = number of occupied pixels under mask placed with its corner at (u, v)."""
    H, W = occ.shape
    mh, mw = mask.shape
    fh, fw = H + mh, W + mw
    fo = np.fft.rfft2(occ.astype(np.float32), s=(fh, fw))
    fm = np.fft.rfft2(mask[::-1, ::-1].astype(np.float32), s=(fh, fw))
    full = np.fft.irfft2(fo * fm, s=(fh, fw))
    # full[v + mh - 1, u + mw - 1] is the correlation at offset (u, v).
    return full[mh - 1:H, mw - 1:W]


def pack(polys, order, fixed_offsets):
    """polys: name -> integer polygon (map units). fixed_offsets: name -> (ox, oy) with
    uv = vert - offset. Returns name -> (ox, oy)."""
    occ = np.zeros((CANVAS_H, CANVAS_W), dtype=bool)
    offsets = {}

    def place(name, pu, pv, mask, x0, y0):
        mh, mw = mask.shape
        assert not (occ[pv:pv + mh, pu:pu + mw] & mask).any(), name
        occ[pv:pv + mh, pu:pu + mw] |= mask
        offsets[name] = (x0 - (pu + 1), y0 - (pv + 1))

    for name, (ox, oy) in fixed_offsets.items():
        mask, x0, y0 = footprint(polys[name])
        place(name, x0 - ox - 1, y0 - oy - 1, mask, x0, y0)

    for name in order:
        if name in offsets:
            continue
        mask, x0, y0 = footprint(polys[name])
        ov = _overlaps(occ, mask)
        free = np.argwhere(ov < 0.5)
        if len(free) == 0:
            raise RuntimeError('texture full at ' + name)
        pv, pu = free[0]  # topmost, then leftmost
        place(name, int(pu), int(pv), mask, x0, y0)
    return offsets, occ
