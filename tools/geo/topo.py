"""TopoJSON decoding and the map projection shared by every generator step."""
import json
import math

from shapely.geometry import MultiPolygon, Polygon
from shapely.ops import unary_union

# Least-squares fit to the fixed points of the tables: x linear in longitude (degrees),
# y a Miller cylindrical curve of latitude (radians).
X0, XK = 4466.21, 23.863
Y0, YK = 2865.69, 1440.28


def project(lon, lat):
    x = X0 + XK * lon
    y = Y0 - YK * 1.25 * math.log(math.tan(math.pi / 4 + 0.4 * math.radians(lat)))
    return x, y


def unproject(x, y):
    lon = (x - X0) / XK
    lat = math.degrees((math.atan(math.exp((Y0 - y) / (YK * 1.25))) - math.pi / 4) / 0.4)
    return lon, lat


class Topology:
    def __init__(self, path):
        with open(path) as f:
            self.t = json.load(f)
        sx, sy = self.t['transform']['scale']
        tx, ty = self.t['transform']['translate']
        self.arcs = []
        for arc in self.t['arcs']:
            x = y = 0
            pts = []
            for dx, dy in arc:
                x += dx
                y += dy
                pts.append((x * sx + tx, y * sy + ty))
            self.arcs.append(pts)

    def ring(self, idx):
        pts = []
        for i in idx:
            arc = self.arcs[i] if i >= 0 else self.arcs[~i][::-1]
            pts.extend(arc if not pts else arc[1:])
        return pts

    def geometries(self, obj):
        return self.t['objects'][obj]['geometries']

    def polygons(self, geom):
        """Rings of each polygon of a geometry, as lists of (lon, lat)."""
        if geom['type'] == 'Polygon':
            polys = [geom['arcs']]
        elif geom['type'] == 'MultiPolygon':
            polys = geom['arcs']
        else:
            return []
        return [[self.ring(r) for r in p] for p in polys]


def to_shape(polys, keep=lambda ring: True, lon_shift=None):
    """Projected shapely geometry of a geometry's polygons; keep() filters on the outer ring."""
    out = []
    for rings in polys:
        if not keep(rings[0]):
            continue
        proj = []
        for r in rings:
            if lon_shift:
                r = [(lon_shift(lo), la) for lo, la in r]
            proj.append([project(lo, max(min(la, 84.0), -84.0)) for lo, la in r])
        p = Polygon(proj[0], proj[1:])
        if not p.is_valid:
            p = p.buffer(0)
        out.append(p)
    return unary_union(out) if out else MultiPolygon()
