#!/usr/bin/python3
"""The application icon: packaging/icons/fifty-states.svg and its hicolor PNG sizes.

The land is the outline of the lower 48 states, traced coarsely by hand in longitude and
latitude and drawn with the map's own projection, so the icon matches the game's map.
PNGs are rendered with rsvg-convert (Debian: librsvg2-bin). The outputs are committed.
"""
import math
import pathlib
import subprocess

OUTLINE = [  # (longitude, latitude), clockwise from Cape Flattery
    (-124.7, 48.4), (-123.0, 49.0), (-95.2, 49.0), (-95.1, 49.4), (-89.6, 48.0),
    (-84.8, 46.5), (-82.5, 45.3), (-82.4, 43.0), (-79.0, 43.3), (-76.5, 44.2), (-75.0, 45.0),
    (-71.5, 45.0), (-70.0, 46.7), (-69.2, 47.4), (-67.8, 47.1), (-67.0, 44.8), (-70.2, 43.6),
    (-70.8, 42.2), (-70.0, 41.7), (-71.8, 41.3), (-74.0, 40.5), (-74.0, 39.5), (-75.5, 38.5),
    (-76.0, 37.0), (-75.5, 35.2), (-77.9, 33.9), (-81.0, 32.0), (-81.4, 30.5), (-80.0, 26.8),
    (-80.4, 25.2), (-81.8, 26.0), (-82.7, 27.9), (-84.0, 30.0), (-86.5, 30.4), (-89.0, 30.3),
    (-89.4, 29.0), (-91.5, 29.5), (-94.0, 29.6), (-97.2, 27.6), (-97.4, 25.9), (-99.5, 27.5),
    (-101.4, 29.8), (-103.0, 29.0), (-104.5, 29.7), (-106.5, 31.8), (-108.2, 31.8),
    (-108.2, 31.3), (-111.1, 31.3), (-114.8, 32.5), (-117.1, 32.5), (-118.5, 34.0),
    (-120.6, 34.6), (-122.5, 37.5), (-123.8, 39.5), (-124.4, 42.0), (-124.0, 46.2),
]
SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]
APP_ID = "org.fiftystates.FiftyStates"


def project(lon, lat):
    # The map's projection (x right, y down), up to scale and offset.
    return 23.863 * lon, -1440.28 * 1.25 * math.log(math.tan(math.pi / 4 + 0.4 * math.radians(lat)))


def land_path(box):
    pts = [project(lon, lat) for lon, lat in OUTLINE]
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    scale = min(box[2] / (max(xs) - min(xs)), box[3] / (max(ys) - min(ys)))
    ox = box[0] + (box[2] - (max(xs) - min(xs)) * scale) / 2
    oy = box[1] + (box[3] - (max(ys) - min(ys)) * scale) / 2
    return "M" + " L".join(f"{ox + (x - min(xs)) * scale:.1f},{oy + (y - min(ys)) * scale:.1f}"
                           for x, y in pts) + " Z"


def svg():
    land = land_path((30, 110, 452, 300))
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">
  <defs>
    <linearGradient id="sea" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#8fd3f7"/>
      <stop offset="1" stop-color="#2f7fc8"/>
    </linearGradient>
    <filter id="glow" x="-10%" y="-10%" width="120%" height="130%">
      <feGaussianBlur stdDeviation="7"/>
    </filter>
  </defs>
  <rect x="16" y="16" width="480" height="480" rx="104" fill="url(#sea)"/>
  <path d="{land}" transform="translate(0,10)" fill="#0b3d66" opacity="0.45" filter="url(#glow)"/>
  <path d="{land}" fill="#9ee07a" stroke="#ffffff" stroke-width="9" stroke-linejoin="round"/>
  <g transform="translate(262,182)">
    <path d="M0,118 C-12,84 -52,58 -52,18 A52,52 0 1 1 52,18 C52,58 12,84 0,118 Z"
          fill="#e8413c" stroke="#ffffff" stroke-width="8" stroke-linejoin="round"/>
    <circle cx="0" cy="16" r="20" fill="#ffffff"/>
  </g>
</svg>
"""


def main():
    root = pathlib.Path(__file__).resolve().parents[2]
    out = root / "packaging" / "icons"
    out.mkdir(parents=True, exist_ok=True)
    scalable = out / f"{APP_ID}.svg"
    scalable.write_text(svg())
    for size in SIZES:
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o",
                        str(out / f"{APP_ID}-{size}.png"), str(scalable)], check=True)


if __name__ == "__main__":
    main()
