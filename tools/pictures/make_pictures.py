#!/usr/bin/python3
"""The menu's pictures: one small picture per quiz mode for the main menu's cards
(assets/ui/modes/<mode key>.png) and the three app icons of the other-apps screen
(assets/ui/apps/app<n>.png), 256 px, drawn in the game's flat style and colours.

States are cut from the game's own map texture (assets/map/mapTexture.png, whose alpha is each
state's true shape, at the texture place tools/geo gave it in src/data/StateData.inc), and flags
are the game's own state flags (assets/flags/usFlag), so the pictures match what the modes show.
Drawn at four times the size and scaled down for smooth edges. Needs Debian's python3-pil.
The outputs are committed; running it twice gives the same files.

    /usr/bin/python3 tools/pictures/make_pictures.py [output folder, default assets/ui]
"""
import math
import pathlib
import re
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter

ROOT = pathlib.Path(__file__).resolve().parents[2]
SIZE = 256
SS = 4  # supersampling
S = SIZE * SS

CREAM = (253, 251, 246, 255)
TEAL = (63, 143, 168, 255)
DEEP = (47, 117, 144, 255)
NAVY = (31, 78, 96, 255)
GOLD = (242, 177, 52, 255)
RED = (204, 82, 56, 255)
GREEN = (81, 181, 121, 255)
DARKGREEN = (54, 138, 107, 255)
LAND = (158, 224, 122, 255)
SKY = (143, 211, 247, 255)
DISC = (223, 238, 242, 255)
WHITE = (255, 255, 255, 255)


def canvas():
    return Image.new("RGBA", (S, S), (0, 0, 0, 0))


def finish(img, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    img.resize((SIZE, SIZE), Image.LANCZOS).save(path, optimize=True)


def disc(img, color=DISC):
    ImageDraw.Draw(img).ellipse((S * 0.04, S * 0.04, S * 0.96, S * 0.96), fill=color)


def state_masks():
    """State name -> its enclosing polygon in the map texture (neighbours' pictures may lie
    inside its bounding box)."""
    text = (ROOT / "src/data/StateData.inc").read_text()
    boxes = {}
    for m in re.finditer(r'\{QStringLiteral\("([^"]+)"\).*?\n.*?\n \{(.*?)\},\n', text):
        pts = [tuple(map(int, p)) for p in re.findall(r"\{(\d+), (\d+)\}", m.group(2))]
        boxes[m.group(1)] = pts
    return boxes


TEXTURE = Image.open(ROOT / "assets/map/mapTexture.png").convert("RGBA")
BOXES = state_masks()


def state_shape(name, box, color, edge=NAVY, edge_width=0.018):
    """The state's true shape filled with `color` inside `box` (x0, y0, x1, y1 in canvas units)."""
    pts = BOXES[name]
    keep = Image.new("L", TEXTURE.size, 0)
    ImageDraw.Draw(keep).polygon(pts, fill=255)
    alpha = ImageChops.multiply(TEXTURE.getchannel("A"), keep)
    alpha = alpha.crop(alpha.getbbox())
    bw, bh = box[2] - box[0], box[3] - box[1]
    k = min(bw / alpha.width, bh / alpha.height)
    w, h = max(1, round(alpha.width * k)), max(1, round(alpha.height * k))
    alpha = alpha.resize((w, h), Image.LANCZOS)
    x, y = round(box[0] + (bw - w) / 2), round(box[1] + (bh - h) / 2)
    layer = canvas()
    mask = Image.new("L", (S, S), 0)
    mask.paste(alpha, (x, y))
    grown = mask.filter(ImageFilter.MaxFilter(2 * round(S * edge_width / 2) + 1))
    layer.paste(Image.new("RGBA", (S, S), edge), (0, 0), grown)
    layer.paste(Image.new("RGBA", (S, S), color), (0, 0), mask)
    return layer, (x, y, x + w, y + h)


def shadow(layer, offset=0.025, blur=0.02, strength=70):
    a = layer.getchannel("A").filter(ImageFilter.GaussianBlur(S * blur))
    a = a.point(lambda v: v * strength // 255)
    sh = canvas()
    sh.paste(Image.new("RGBA", (S, S), (20, 50, 64, 255)), (round(S * offset * 0.4), round(S * offset)), a)
    return sh


def over(img, *layers):
    for layer in layers:
        img.alpha_composite(layer)
    return img


def star_points(cx, cy, r_out, r_in, n=5, turn=-math.pi / 2):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = turn + i * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def flag_image(postal, width):
    f = Image.open(ROOT / f"assets/flags/usFlag/{postal}.png").convert("RGBA")
    return f.resize((width, round(f.height * width / f.width)), Image.LANCZOS)


def framed_flag(img, postal, x, y, width, tilt=0.0):
    """A flag with a white edge and a soft shadow, its top-left corner at (x, y)."""
    f = flag_image(postal, width)
    pad = round(S * 0.014)
    card = Image.new("RGBA", (f.width + 2 * pad, f.height + 2 * pad), (0, 0, 0, 0))
    ImageDraw.Draw(card).rounded_rectangle((0, 0, card.width - 1, card.height - 1), radius=pad * 2, fill=WHITE)
    card.alpha_composite(f, (pad, pad))
    if tilt:
        card = card.rotate(tilt, resample=Image.BICUBIC, expand=True)
    layer = canvas()
    layer.alpha_composite(card, (round(x), round(y)))
    over(img, shadow(layer), layer)


# Mode pictures -----------------------------------------------------------------------------

def mode_state_name():
    img = canvas()
    disc(img)
    tx, box = state_shape("Texas", (S * 0.16, S * 0.12, S * 0.84, S * 0.70), LAND)
    over(img, shadow(tx), tx)
    # the name pill under it
    d = ImageDraw.Draw(img)
    pill = (S * 0.22, S * 0.70, S * 0.78, S * 0.86)
    d.rounded_rectangle(pill, radius=S * 0.08, fill=TEAL)
    for i, w in enumerate((0.16, 0.12, 0.1)):
        x0 = S * (0.30 + sum((0.16, 0.12, 0.1)[:i]) + 0.03 * i)
        d.rounded_rectangle((x0, S * 0.76, x0 + S * w, S * 0.80), radius=S * 0.02, fill=WHITE)
    return img


def mode_exclusion():
    img = canvas()
    disc(img)
    st, box = state_shape("Ohio", (S * 0.2, S * 0.14, S * 0.8, S * 0.86), (207, 218, 221, 255), edge=(120, 142, 150, 255))
    over(img, shadow(st), st)
    d = ImageDraw.Draw(img)
    w = round(S * 0.085)
    a, b = S * 0.27, S * 0.73
    for p, q in (((a, a), (b, b)), ((a, b), (b, a))):
        d.line((p, q), fill=WHITE, width=w + round(S * 0.04))
    for p, q in (((a, a), (b, b)), ((a, b), (b, a))):
        d.line((p, q), fill=RED, width=w)
    for p in ((a, a), (b, b), (a, b), (b, a)):
        d.ellipse((p[0] - w / 2, p[1] - w / 2, p[0] + w / 2, p[1] + w / 2), fill=RED)
    return img


def mode_capital():
    img = canvas()
    disc(img)
    st, box = state_shape("California", (S * 0.18, S * 0.1, S * 0.82, S * 0.9), LAND)
    over(img, shadow(st), st)
    d = ImageDraw.Draw(img)
    cx, cy = S * 0.42, S * 0.42
    d.polygon(star_points(cx, cy, S * 0.16, S * 0.068), fill=WHITE)
    d.polygon(star_points(cx, cy, S * 0.125, S * 0.052), fill=GOLD)
    return img


def mode_flag():
    img = canvas()
    disc(img)
    d = ImageDraw.Draw(img)
    # the pole
    d.rounded_rectangle((S * 0.2, S * 0.14, S * 0.25, S * 0.88), radius=S * 0.025, fill=NAVY)
    d.ellipse((S * 0.185, S * 0.1, S * 0.265, S * 0.18), fill=GOLD)
    framed_flag(img, "co", S * 0.235, S * 0.2, round(S * 0.56))
    return img


def mode_six_states():
    img = canvas()
    disc(img)
    d = ImageDraw.Draw(img)
    colors = [WHITE, WHITE, GREEN, WHITE, WHITE, WHITE]
    for i in range(6):
        col, row = i % 2, i // 2
        x0 = S * (0.16 + col * 0.36)
        y0 = S * (0.24 + row * 0.19)
        rect = (x0, y0, x0 + S * 0.32, y0 + S * 0.14)
        d.rounded_rectangle((rect[0], rect[1] + S * 0.012, rect[2], rect[3] + S * 0.012), radius=S * 0.07, fill=(160, 190, 200, 255))
        d.rounded_rectangle(rect, radius=S * 0.07, fill=colors[i], outline=TEAL, width=round(S * 0.012))
        ink = WHITE if colors[i] == GREEN else (77, 107, 120, 255)
        d.rounded_rectangle((x0 + S * 0.07, y0 + S * 0.055, x0 + S * 0.25, y0 + S * 0.085), radius=S * 0.015, fill=ink)
    return img


def mode_four_flags():
    img = canvas()
    disc(img)
    w = round(S * 0.3)
    for i, postal in enumerate(("ca", "tx", "az", "ak")):
        col, row = i % 2, i // 2
        framed_flag(img, postal, S * (0.16 + col * 0.36), S * (0.24 + row * 0.28), w)
    return img


# App icons ---------------------------------------------------------------------------------

def icon_base(top, bottom):
    grad = Image.new("RGBA", (1, S))
    for y in range(S):
        t = y / (S - 1)
        grad.putpixel((0, y), tuple(round(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,))
    grad = grad.resize((S, S))
    mask = Image.new("L", (S, S), 0)
    ImageDraw.Draw(mask).rounded_rectangle((S * 0.03, S * 0.03, S * 0.97, S * 0.97), radius=S * 0.21, fill=255)
    img = canvas()
    img.paste(grad, (0, 0), mask)
    return img, mask


def clip(layer, mask):
    a = ImageChops.multiply(layer.getchannel("A"), mask)
    layer.putalpha(a)
    return layer


def app_world_flags():
    img, mask = icon_base((143, 211, 247), (47, 127, 200))
    d = ImageDraw.Draw(img)
    # a globe: sea, meridians, parallels
    c, r = S * 0.44, S * 0.3
    cy = S * 0.5
    d.ellipse((c - r, cy - r, c + r, cy + r), fill=(52, 146, 214, 255), outline=WHITE, width=round(S * 0.02))
    lw = round(S * 0.012)
    for k in (0.45, 0.85):
        d.ellipse((c - r * k, cy - r, c + r * k, cy + r), outline=(255, 255, 255, 150), width=lw)
    d.line((c, cy - r, c, cy + r), fill=(255, 255, 255, 150), width=lw)
    for k in (-0.5, 0, 0.5):
        half = r * math.sqrt(1 - k * k)
        d.line((c - half, cy + k * r, c + half, cy + k * r), fill=(255, 255, 255, 150), width=lw)
    # a flag in front
    d.rounded_rectangle((S * 0.6, S * 0.3, S * 0.635, S * 0.86), radius=S * 0.017, fill=NAVY)
    flag = (S * 0.635, S * 0.31, S * 0.9, S * 0.5)
    d.rectangle(flag, fill=RED)
    d.rectangle((flag[0], flag[1] + (flag[3] - flag[1]) / 3, flag[2], flag[1] + 2 * (flag[3] - flag[1]) / 3), fill=WHITE)
    d.polygon(star_points(S * 0.7, S * 0.405, S * 0.035, S * 0.015), fill=GOLD)
    return clip(img, mask)


def app_capitals_of_europe():
    img, mask = icon_base((158, 224, 122), (54, 138, 107))
    d = ImageDraw.Draw(img)
    # land with a coast, then a map pin with a capital's star
    d.polygon([(S * 0.0, S * 0.62), (S * 0.2, S * 0.55), (S * 0.35, S * 0.6), (S * 0.55, S * 0.52),
               (S * 0.8, S * 0.58), (S * 1.0, S * 0.5), (S * 1.0, S * 1.0), (S * 0.0, S * 1.0)],
              fill=(63, 143, 168, 255))
    d.polygon([(S * 0.0, S * 0.74), (S * 0.3, S * 0.7), (S * 0.6, S * 0.76), (S * 1.0, S * 0.68),
               (S * 1.0, S * 1.0), (S * 0.0, S * 1.0)], fill=DEEP)
    cx, top, r = S * 0.5, S * 0.16, S * 0.2
    cy = top + r
    pin = [(cx - r * math.cos(a), cy - r * math.sin(a)) for a in [math.radians(t) for t in range(-30, 211, 5)]]
    pin.append((cx, S * 0.8))
    d.polygon(pin, fill=RED, outline=WHITE)
    d.line(pin + [pin[0]], fill=WHITE, width=round(S * 0.02), joint="curve")
    d.ellipse((cx - r * 0.62, cy - r * 0.62, cx + r * 0.62, cy + r * 0.62), fill=WHITE)
    d.polygon(star_points(cx, cy + S * 0.004, r * 0.52, r * 0.22), fill=GOLD)
    return clip(img, mask)


def app_rivers_mountains():
    img, mask = icon_base((255, 214, 140), (242, 140, 90))
    d = ImageDraw.Draw(img)
    d.ellipse((S * 0.62, S * 0.12, S * 0.84, S * 0.34), fill=(255, 244, 214, 255))
    # two mountains with snow caps
    for (peak, base_l, base_r, color) in (((S * 0.36, S * 0.28), S * 0.0, S * 0.74, (47, 117, 144, 255)),
                                          ((S * 0.66, S * 0.4), S * 0.34, S * 1.0, (31, 78, 96, 255))):
        d.polygon([peak, (base_r, S * 0.82), (base_l, S * 0.82)], fill=color)
        k = 0.28
        l = (peak[0] + (base_l - peak[0]) * k, peak[1] + (S * 0.82 - peak[1]) * k)
        r = (peak[0] + (base_r - peak[0]) * k, peak[1] + (S * 0.82 - peak[1]) * k)
        m = ((l[0] + r[0]) / 2, l[1] - S * 0.02)
        d.polygon([peak, r, (r[0] - (r[0] - m[0]) * 0.5, r[1] + S * 0.03), m, (l[0] + (m[0] - l[0]) * 0.5, l[1] + S * 0.03), l], fill=WHITE)
    d.rectangle((0, S * 0.8, S, S), fill=(81, 181, 121, 255))
    # a river winding to the front
    pts = []
    for i in range(41):
        t = i / 40
        pts.append((S * (0.5 + 0.16 * math.sin(t * 5.5)) + S * 0.1 * t, S * (0.8 + 0.2 * t)))
    for i in range(len(pts) - 1):
        w = round(S * (0.02 + 0.07 * i / 40))
        d.line((pts[i], pts[i + 1]), fill=(120, 200, 240, 255), width=w)
    return clip(img, mask)


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "assets/ui"
    for key, draw in (("stateName", mode_state_name), ("blastState", mode_exclusion),
                      ("capitalState", mode_capital), ("flagState", mode_flag),
                      ("sixState", mode_six_states), ("guessFour", mode_four_flags)):
        finish(draw(), out / "modes" / f"{key}.png")
    for n, draw in enumerate((app_world_flags, app_capitals_of_europe, app_rivers_mountains), 1):
        finish(draw(), out / "apps" / f"app{n}.png")


if __name__ == "__main__":
    main()
