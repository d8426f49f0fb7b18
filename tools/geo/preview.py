#!/usr/bin/python3
"""Renders the map as the game composes it (texture x tint) to docs/map-flat.png and
docs/map-colors.png, to judge the pictures by eye."""
import os
import re
import sys

import numpy as np
from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
sys.path.insert(0, HERE)
from backmap import OUTER_RECT, RECT  # noqa: E402

PALETTE = [
    (235, 125, 131), (175, 161, 163), (248, 232, 240), (182, 167, 201), (167, 159, 178),
    (226, 226, 248), (128, 138, 185), (183, 192, 224), (95, 139, 182), (136, 174, 211),
    (85, 106, 112), (142, 220, 229), (81, 190, 197), (230, 248, 248), (50, 158, 148),
    (231, 248, 231), (127, 184, 105), (105, 185, 71), (150, 200, 126), (185, 215, 146),
    (220, 241, 186), (167, 201, 89), (216, 232, 151), (184, 198, 70), (216, 216, 88),
    (200, 199, 85), (248, 248, 230), (219, 215, 107), (246, 244, 167), (229, 216, 55),
    (232, 216, 73), (248, 232, 107), (243, 231, 142), (247, 222, 87), (156, 155, 151),
    (213, 185, 119), (248, 201, 104), (248, 233, 208), (156, 115, 56), (247, 170, 72),
    (142, 119, 91), (135, 94, 52), (216, 176, 143), (247, 137, 56), (247, 141, 83),
    (247, 167, 120), (247, 185, 151), (237, 208, 192), (235, 186, 170), (214, 182, 173)]

VIEW = (150, 600, 2900, 1850)  # x, y, w, h of the map shown
OUT_W = 1400


def hexc(s):
    s = s.lstrip('#')
    return tuple(int(s[i:i + 2], 16) for i in range(0, 6, 2))


def states():
    """(uv list, vert list) per state, read back from the generated table."""
    recs, lists = [], []
    for line in open(os.path.join(ROOT, 'src', 'data', 'StateData.inc')):
        if line.startswith(' {{'):
            lists.append([tuple(map(int, p)) for p in re.findall(r'\{(-?\d+), (-?\d+)\}', line)])
            if len(lists) == 2:
                recs.append(tuple(lists))
                lists = []
    return recs


def layer(canvas, rgb, alpha):
    a = alpha[..., None]
    canvas *= 1 - a
    canvas += rgb * a


def render(state_tints, back_tint, backdrop, shadow_tint, shadow_alpha, path):
    x0, y0, w, h = VIEW
    canvas = np.empty((h, w, 3), np.float32)
    canvas[...] = np.array(backdrop, np.float32) / 255

    def place(name, rect):
        rx, ry, rw, rh = rect
        im = Image.open(os.path.join(ROOT, 'assets', 'map', name)).convert('LA').resize((rw, rh), Image.BILINEAR)
        im = im.crop((x0 - rx, y0 - ry, x0 - rx + w, y0 - ry + h))
        a = np.asarray(im, np.float32) / 255
        return a[..., 0], a[..., 1]

    # Bottom to top, as the game draws them: the outer pictures beneath the detailed ones.
    for name, rect in (('shadowOuter.png', OUTER_RECT), ('shadow.png', RECT)):
        g, a = place(name, rect)
        layer(canvas, g[..., None] * np.array(shadow_tint, np.float32) / 255, a * shadow_alpha)
    for name, rect in (('backMapOuter.png', OUTER_RECT), ('backMap.png', RECT)):
        g, a = place(name, rect)
        layer(canvas, g[..., None] * np.array(back_tint, np.float32) / 255, a)

    tex = np.asarray(Image.open(os.path.join(ROOT, 'assets', 'map', 'mapTexture.png')).convert('LA'),
                     np.float32) / 255
    for k, (uv, vert) in enumerate(states()):
        ox, oy = vert[0][0] - uv[0][0], vert[0][1] - uv[0][1]
        xs, ys = [p[0] for p in vert], [p[1] for p in vert]
        bx0, by0, bx1, by1 = min(xs), min(ys), max(xs) + 1, max(ys) + 1
        mask = Image.new('L', (bx1 - bx0, by1 - by0), 0)
        ImageDraw.Draw(mask).polygon([(x - bx0, y - by0) for x, y in vert], fill=255)
        m = np.asarray(mask, np.float32) / 255
        t = tex[by0 - oy:by1 - oy, bx0 - ox:bx1 - ox]
        sub = canvas[by0 - y0:by1 - y0, bx0 - x0:bx1 - x0]
        layer(sub, t[..., 0:1] * np.array(state_tints[k], np.float32) / 255, t[..., 1] * m)
    img = Image.fromarray(np.clip(canvas * 255 + 0.5, 0, 255).astype(np.uint8), 'RGB')
    img = img.resize((OUT_W, round(h * OUT_W / w)), Image.LANCZOS)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, optimize=True)


def main():
    docs = os.path.join(ROOT, 'docs')
    render([hexc('ebd497')] * 50, hexc('bbcfd7'), hexc('80c2d2'), (255, 255, 255), 1.0,
           os.path.join(docs, 'map-flat.png'))
    render(PALETTE, hexc('e0e8e9'), hexc('c0e0dd'), (255, 255, 255), 0xb8 / 255,
           os.path.join(docs, 'map-colors.png'))


if __name__ == '__main__':
    main()
