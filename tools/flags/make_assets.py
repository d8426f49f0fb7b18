#!/usr/bin/python3
"""Makes the flag sheets, single flags, marker and button pictures and the sounds.

Run tools/flags/fetch-inputs.sh once, then /usr/bin/python3 tools/flags/make_assets.py from
anywhere. Deterministic: the same inputs give the same bytes. Pictures are drawn at several
times their size and scaled down with a Lanczos filter, so every edge is antialiased.
"""

import io
import json
import math
import os
import struct
import subprocess
import sys
import wave

import numpy as np
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SVG_DIR = os.path.join(ROOT, "tools", "node_modules", "region-flags", "svg")
# Flags that changed after the upstream set was made, drawn here.
OVERRIDE_DIR = os.path.join(HERE, "overrides")
sys.path.insert(0, HERE)
from tables import (LANG_FLAGS, LANG_FRAMES, LANG_H, LANG_SHEET_SIZE, LANG_W,  # noqa: E402
                    US_FRAMES, US_SHEET_SIZE)

SINGLE_W = 400   # single flag pictures: 400 wide, height from the flag's frame
SS = 4           # supersampling factor for everything drawn here


def out(*parts):
    p = os.path.join(ROOT, *parts)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    return p


def save_png(img, path):
    # No timestamps or text chunks, so reruns give identical files.
    img.save(path, format="PNG", optimize=True)


# ---------------------------------------------------------------- rasterising

def rsvg(svg_path_or_bytes, w=None, h=None):
    args = ["rsvg-convert", "--format=png"]
    if w:
        args += ["-w", str(w)]
    if h:
        args += ["-h", str(h)]
    if isinstance(svg_path_or_bytes, bytes):
        res = subprocess.run(args, input=svg_path_or_bytes, capture_output=True, check=True)
    else:
        res = subprocess.run(args + [svg_path_or_bytes], capture_output=True, check=True)
    return Image.open(io.BytesIO(res.stdout)).convert("RGBA")


def svg_ratio(path):
    im = rsvg(path, w=200)
    return im.width / im.height


def render_contain(path, tw, th):
    """The flag at its own proportions inside tw x th, the rest filled by repeating its edge
    rows or columns (a plain field or stripes running across the gap continue seamlessly)."""
    r = svg_ratio(path)
    if tw / th > r:
        h = th
        w = max(1, round(th * r))
        im = rsvg(path, h=h)
    else:
        w = tw
        h = max(1, round(tw / r))
        im = rsvg(path, w=w)
    a = np.asarray(im)
    # The outermost rows and columns are part-covered (antialiased): repeat from further in.
    if a.shape[0] < th and a.shape[0] > 8:
        a = a[3:-3]
    if a.shape[1] < tw and a.shape[1] > 8:
        a = a[:, 3:-3]
    py, px = th - a.shape[0], tw - a.shape[1]
    if py < 0 or px < 0:
        a = a[:th, :tw]
        py, px = max(py, 0), max(px, 0)
    a = np.pad(a, ((py // 2, py - py // 2), (px // 2, px - px // 2), (0, 0)), mode="edge")
    return Image.fromarray(a, "RGBA")


def render_cover(path, tw, th):
    """The flag filling tw x th at its own proportions, cut evenly at the overflowing sides."""
    r = svg_ratio(path)
    if tw / th > r:
        im = rsvg(path, w=tw)
    else:
        im = rsvg(path, h=th)
    x0 = (im.width - tw) // 2
    y0 = (im.height - th) // 2
    return im.crop((x0, y0, x0 + tw, y0 + th))


def down(img, w, h):
    return img.resize((w, h), Image.LANCZOS)


# ---------------------------------------------------------------- flags

def flag_svg(code):
    own = os.path.join(OVERRIDE_DIR, f"{code}.svg")
    return own if os.path.exists(own) else os.path.join(SVG_DIR, f"{code}.svg")


def make_state_flags():
    sheet = Image.new("RGBA", US_SHEET_SIZE, (0, 0, 0, 0))
    for key, (x, y, w, h) in US_FRAMES.items():
        svg = flag_svg(f"US-{key.upper()}")
        big = render_contain(svg, SINGLE_W * SS, 2 * h * SS)
        save_png(down(big, SINGLE_W, 2 * h), out("assets", "flags", "usFlag", f"{key}.png"))
        sheet.paste(down(big, w, h), (x, y))
    save_png(sheet, out("assets", "flags", "usFlagsSheet.png"))


def make_lang_flags():
    sheet = Image.new("RGBA", LANG_SHEET_SIZE, (0, 0, 0, 0))
    for key, code in LANG_FLAGS.items():
        x, y, w, h = LANG_FRAMES[key]
        big = render_cover(flag_svg(code), w * 8, h * 8)
        small = np.asarray(down(big, w, h)).astype(np.float32)
        # A faint edge keeps white flags (Japan, Finland) distinct on a light panel.
        edge = np.zeros((h, w), np.float32)
        edge[0, :] = edge[-1, :] = edge[:, 0] = edge[:, -1] = 0.18
        small[..., :3] *= (1 - edge[..., None])
        sheet.paste(Image.fromarray(small.round().astype(np.uint8), "RGBA"), (x, y))
    save_png(sheet, out("assets", "flags", "flagLangSheet.png"))


def write_tables():
    frames = {k: {"frame": {"x": x, "y": y, "w": w, "h": h}}
              for k, (x, y, w, h) in US_FRAMES.items()}
    with open(out("assets", "flags", "usFlagsSheet.json"), "w") as f:
        json.dump({"frames": frames}, f, indent=1)
        f.write("\n")
    with open(out("src", "data", "FlagSheets.inc"), "w") as f:
        f.write("// Generated by tools/flags/make_assets.py: key, x, y, w, h.\n")
        f.write("// State flags, alphabetical by postal code.\n")
        f.write("static constexpr FlagFrameRow kUsFlagRows[] = {\n")
        for k in sorted(US_FRAMES):
            x, y, w, h = US_FRAMES[k]
            f.write(f'    {{"{k}", {x}, {y}, {w}, {h}}},\n')
        f.write("};\n// Language flags, in the language table's alphabetical order.\n")
        f.write("static constexpr FlagFrameRow kLangFlagRows[] = {\n")
        for k, (x, y, w, h) in LANG_FRAMES.items():
            f.write(f'    {{"{k}", {x}, {y}, {w}, {h}}},\n')
        f.write("};\n")


# ---------------------------------------------------------------- markers and buttons

def svg_png(svg, w, h):
    """An SVG drawn at SS times the size, then scaled down."""
    doc = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
           f'viewBox="0 0 {w} {h}">{svg}</svg>').encode()
    return down(rsvg(doc, w=w * SS, h=h * SS), w, h)


SHADOW = ('<filter id="sh" x="-30%" y="-30%" width="160%" height="160%">'
          '<feGaussianBlur in="SourceAlpha" stdDeviation="{sd}"/>'
          '<feOffset dx="0" dy="{dy}"/>'
          '<feComponentTransfer><feFuncA type="linear" slope="{a}"/></feComponentTransfer>'
          '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def make_markers():
    # Circle pointer: both rings white with a dark halo, so the outer one tints cleanly (red for
    # a wrong answer) and both read on any map colour. Same canvas: the inner is shown at 0.6.
    for name, r, sw in (("circlePointerOuter", 100, 18), ("circlePointerInner", 92, 12)):
        svg = (f'<defs><filter id="g" x="-20%" y="-20%" width="140%" height="140%">'
               f'<feGaussianBlur stdDeviation="5"/></filter></defs>'
               f'<circle cx="128" cy="128" r="{r}" fill="none" stroke="#000" '
               f'stroke-opacity="0.45" stroke-width="{sw + 10}" filter="url(#g)"/>'
               f'<circle cx="128" cy="128" r="{r}" fill="none" stroke="#fff" stroke-width="{sw}"/>')
        save_png(svg_png(svg, 256, 256), out("assets", "markers", f"{name}.png"))

    # Capital icon: a gold star on a white disc with a dark rim (drawn at 0.2 of its size).
    pts = []
    for i in range(10):
        rr = 40 if i % 2 == 0 else 17
        a = -math.pi / 2 + i * math.pi / 5
        pts.append(f"{64 + rr * math.cos(a):.3f},{66 + rr * math.sin(a):.3f}")
    svg = ('<defs>' + SHADOW.format(sd=3, dy=2, a=0.5) + '</defs>'
           '<g filter="url(#sh)"><circle cx="64" cy="64" r="54" fill="#ffffff" '
           'stroke="#3a3a3a" stroke-width="8"/></g>'
           f'<polygon points="{" ".join(pts)}" fill="#e8a317" stroke="#7a4a00" '
           'stroke-width="4" stroke-linejoin="round"/>')
    save_png(svg_png(svg, 128, 128), out("assets", "markers", "capitalIcon.png"))

    # City dot: white with a grey rim, tinted per style (capitals dark grey).
    svg = ('<defs>' + SHADOW.format(sd=2, dy=1, a=0.35) + '</defs>'
           '<circle cx="32" cy="32" r="24" fill="#ffffff" stroke="#b4b4b4" stroke-width="5" '
           'filter="url(#sh)"/>')
    save_png(svg_png(svg, 64, 64), out("assets", "markers", "cityDot.png"))

    # Wrong-answer overlay over a candidate flag: red field with a white cross.
    svg = ('<rect width="400" height="240" fill="#f9352c"/>'
           '<path d="M150,70 L250,170 M250,70 L150,170" stroke="#fff" stroke-width="30" '
           'stroke-linecap="round"/>')
    save_png(svg_png(svg, 400, 240), out("assets", "markers", "wrongOverlay.png"))

    # Flag shadows: a long shadow falling down-right from the flag, which sits in the picture's
    # top-left corner. The picture is stretched to (flag size x kx, x ky) by its users.
    long_shadow("flagShadow", 3.2, 4.05)
    long_shadow("flagMarkerShadow", 3.3, 3.85)
    soft_shadow("flagSoftShadow", 3.2, 4.01)


def long_shadow(name, kx, ky, flag_ratio=1.5, width=512):
    fw = width / kx                     # flag's width in the picture
    fh = fw / flag_ratio                # drawn for a 3:2 flag; others stretch it a little
    height = round(fh * ky)
    n = SS
    ys, xs = np.mgrid[0:height * n, 0:width * n].astype(np.float64)
    xs = (xs + 0.5) / n
    ys = (ys + 0.5) / n
    # Shadow of the flag rectangle swept along (1, 1): t is how far the shadow has travelled.
    t = np.maximum(np.maximum(xs - fw, ys - fh), 0)
    inside = t <= np.minimum(xs, ys)
    # Fade along the fall direction only, so lines of equal shade run across the shadow.
    u = np.maximum((xs + ys - (fw + fh) / 2) / 2, 0)
    # Faded out before the shadow reaches the picture's right or bottom edge.
    edge = inside & ((xs > width - 2) | (ys > height - 2))
    length = u[edge].min()
    alpha = np.where(inside, 0.3 * np.clip(1 - u / length, 0, 1) ** 1.5, 0)
    a = alpha.reshape(height, n, width, n).mean(axis=(1, 3))
    # A faint gradient over few alpha levels bands; an ordered dither hides the steps.
    bayer = np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) / 16 - 0.47
    dither = np.tile(bayer, (height // 4 + 1, width // 4 + 1))[:height, :width]
    rgba = np.zeros((height, width, 4), np.uint8)
    rgba[..., 3] = np.clip(np.floor(a * 255 + 0.5 + dither * (a > 0)), 0, 255).astype(np.uint8)
    save_png(Image.fromarray(rgba, "RGBA"), out("assets", "markers", f"{name}.png"))


def soft_shadow(name, kx, ky, flag_ratio=1.5, width=512):
    """A soft drop shadow for a flag that sits in the picture's top-left corner, for a box of
    flag size x kx by x ky: the flag's outline moved a little down and right and blurred, so it
    fades out just beyond the flag and the rest of the box stays clear."""
    fw = width / kx
    fh = fw / flag_ratio
    height = round(fh * ky)
    x0, x1 = 0.02 * fw, 1.02 * fw
    y0, y1 = 0.05 * fh, 1.06 * fh
    sd = 0.05 * fh
    erf = np.vectorize(math.erf)
    xs = np.arange(width) + 0.5
    ys = np.arange(height) + 0.5
    # A blurred box is the product of two blurred edges.
    cover_x = 0.5 * (erf((xs - x0) / (sd * math.sqrt(2))) - erf((xs - x1) / (sd * math.sqrt(2))))
    cover_y = 0.5 * (erf((ys - y0) / (sd * math.sqrt(2))) - erf((ys - y1) / (sd * math.sqrt(2))))
    a = 0.4 * np.outer(cover_y, cover_x)
    rgba = np.zeros((height, width, 4), np.uint8)
    rgba[..., 3] = np.clip(np.floor(a * 255 + 0.5), 0, 255).astype(np.uint8)
    save_png(Image.fromarray(rgba, "RGBA"), out("assets", "markers", f"{name}.png"))


def make_buttons():
    # Sound icons: white speaker with a soft shadow, for the settings screen's coloured panel.
    speaker = 'M22,48 H40 L66,24 V104 L40,80 H22 Z'
    waves = ('<path d="M80,44 Q92,64 80,84" fill="none" stroke="#fff" stroke-width="9" '
             'stroke-linecap="round"/>'
             '<path d="M92,30 Q114,64 92,98" fill="none" stroke="#fff" stroke-width="9" '
             'stroke-linecap="round"/>')
    cross = ('<path d="M82,48 L110,80 M110,48 L82,80" stroke="#fff" stroke-width="10" '
             'stroke-linecap="round"/>')
    for name, extra in (("soundOn", waves), ("soundOff", cross)):
        svg = ('<defs>' + SHADOW.format(sd=3, dy=2, a=0.45) + '</defs>'
               f'<g filter="url(#sh)"><path d="{speaker}" fill="#fff" stroke="#fff" '
               f'stroke-width="4" stroke-linejoin="round"/>{extra}</g>')
        save_png(svg_png(svg, 128, 128), out("assets", "ui", f"{name}.png"))

    # Zoom buttons: white discs with a dark plus or minus.
    bar = '<rect x="38" y="58" width="52" height="12" rx="6" fill="#3a3a3a"/>'
    vbar = '<rect x="58" y="38" width="12" height="52" rx="6" fill="#3a3a3a"/>'
    for name, sign in (("zoomIn", bar + vbar), ("zoomOut", bar)):
        svg = ('<defs>' + SHADOW.format(sd=4, dy=3, a=0.4) + '</defs>'
               '<circle cx="64" cy="62" r="52" fill="#fff" stroke="#d6d6d6" stroke-width="2" '
               f'filter="url(#sh)"/>{sign}')
        save_png(svg_png(svg, 128, 128), out("assets", "ui", f"{name}.png"))


# ---------------------------------------------------------------- sounds

RATE = 44100


def tone(freq, dur, attack=0.004, decay=8.0, harmonics=((1, 1.0),)):
    t = np.arange(int(RATE * dur)) / RATE
    env = np.minimum(t / attack, 1.0) * np.exp(-decay * t)
    s = sum(a * np.sin(2 * np.pi * freq * k * t) for k, a in harmonics)
    return s * env


def place(buf, sig, at):
    i = int(at * RATE)
    buf[i:i + len(sig)] += sig[:max(0, len(buf) - i)]


def write_wav(path, sig, peak=0.7):
    sig = sig / np.max(np.abs(sig)) * peak
    n = len(sig)
    fade = min(n, int(0.01 * RATE))
    sig[-fade:] *= np.linspace(1, 0, fade)  # no click at the end
    data = np.round(sig * 32767).astype("<i2").tobytes()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def make_sounds():
    bell = ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.05))
    # Yes: a bright rising major third, bell-like.
    yes = np.zeros(int(RATE * 0.34))
    place(yes, tone(1046.5, 0.22, decay=14, harmonics=bell), 0.0)
    place(yes, tone(1318.5, 0.26, decay=12, harmonics=bell), 0.07)
    write_wav(out("assets", "sounds", "yes.wav"), yes)
    # No: a soft, low falling "bonk", never harsh.
    t = np.arange(int(RATE * 0.30)) / RATE
    f = 220 * np.exp(-2.2 * t)           # pitch glides down
    phase = 2 * np.pi * np.cumsum(f) / RATE
    no = (np.sin(phase) + 0.3 * np.sin(2 * phase)) * np.minimum(t / 0.006, 1) * np.exp(-9 * t)
    write_wav(out("assets", "sounds", "no.wav"), no, peak=0.75)
    # Sample: one clear blip to judge the volume by.
    sample = np.zeros(int(RATE * 0.22))
    place(sample, tone(880.0, 0.22, decay=16, harmonics=bell), 0.0)
    write_wav(out("assets", "sounds", "sample.wav"), sample)


def main():
    if not os.path.isdir(SVG_DIR):
        sys.exit("flag SVGs missing: run tools/flags/fetch-inputs.sh first")
    write_tables()
    make_state_flags()
    make_lang_flags()
    make_markers()
    make_buttons()
    make_sounds()


if __name__ == "__main__":
    main()
