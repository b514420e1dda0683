#!/usr/bin/env python3
"""Draws the planet's slot art: grounds, deposits, buildings, civs and slot decorations.

Run by hand from anywhere (python3 assets/sprites/generate_slot_art.py [--out DIR]); it rewrites the SVG files of
assets/sprites/{grounds,deposits,buildings,civs,slots}/ and the tutorial's first picture hud/tuto_1 (or those of DIR)
and leaves any other file there alone. The output
is committed and must be what this writes, byte for byte (a test runs it again); the build never runs this.

Every picture uses the flat palette of palette.py and only paths, basic shapes and inline attributes, which is what
the game's SVG rasteriser draws.

Where the views attach things, in each picture's own pixels:
- buildings (100 x 100) and the building site stand on y = 96, centred on x = 50;
- the turbine mast of level 1, 2, 3 carries its rotor's hub at (50, 40), (50, 26), (50, 12); the rotor frames
  (80 x 80) turn about their middle, 30 degrees a frame;
- hand tools (40 x 40) are held at (20, 38), head up; tool objects (48 x 48) are held at their bottom middle;
- the transform tool's three icon holders are circles of radius 7 at (12, 16), (24, 10), (36, 16);
- civ bodies and suits (60 x 60) share one frame, the suit drawn over the body;
- tiles and the highlight (84 x 52) share one outline; the gauge fill (60 x 12) lies inside the gauge back.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the art
from palette import INK, PAL, SPECIES, species_colour  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def c(name):
    return PAL[name]


# ---------------------------------------------------------------- SVG pieces


def svg(w, h, body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
        + body
        + "</svg>\n"
    )


def _st(fill, stroke, sw, extra):
    s = f' fill="{c(fill) if fill in PAL else fill}"'
    if stroke:
        s += f' stroke="{c(stroke) if stroke in PAL else stroke}" stroke-width="{sw}" stroke-linejoin="round"'
        s += ' stroke-linecap="round"'
    if extra:
        s += " " + extra
    return s


def path(d, fill="none", stroke="ink", sw=2.5, extra=""):
    return f'<path d="{d}"{_st(fill, stroke, sw, extra)}/>'


def circle(cx, cy, r, fill, stroke="ink", sw=2.5, extra=""):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"{_st(fill, stroke, sw, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke="ink", sw=2.5, extra=""):
    return f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}"{_st(fill, stroke, sw, extra)}/>'


def rect(x, y, w, h, fill, stroke="ink", sw=2.5, rx=0, extra=""):
    r = f' rx="{fmt(rx)}"' if rx else ""
    return f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"{r}{_st(fill, stroke, sw, extra)}/>'


def poly(points, fill, stroke="ink", sw=2.5, extra=""):
    pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    return f'<polygon points="{pts}"{_st(fill, stroke, sw, extra)}/>'


def line(x1, y1, x2, y2, stroke="ink", sw=2.5, extra=""):
    return path(f"M{fmt(x1)} {fmt(y1)} L{fmt(x2)} {fmt(y2)}", "none", stroke, sw, extra)


def group(transform, *parts):
    return f'<g transform="{transform}">' + "".join(parts) + "</g>"


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def reg_points(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360 / n)), cy + r * math.sin(math.radians(rot + i * 360 / n)))
            for i in range(n)]


def gem(cx, cy, r, fill, light="white"):
    """A faceted gem: a hexagon with a light facet."""
    pts = [(cx - r, cy - r * 0.3), (cx - r * 0.5, cy - r), (cx + r * 0.5, cy - r), (cx + r, cy - r * 0.3), (cx, cy + r)]
    return poly(pts, fill, sw=2) + poly([(cx - r * 0.5, cy - r), (cx, cy - r * 0.3), (cx - r, cy - r * 0.3)], light,
                                       stroke=None, extra='fill-opacity="0.6"')


def bolt(cx, cy, s, fill="yellow"):
    pts = [(0.1, -1), (-0.5, 0.1), (-0.05, 0.1), (-0.2, 1), (0.5, -0.2), (0.05, -0.2), (0.3, -1)]
    return poly([(cx + x * s, cy + y * s) for x, y in pts], fill, sw=2)


# ---------------------------------------------------------------- writing

WRITTEN = []


OUT = HERE


def write(rel, text):
    full = os.path.join(OUT, rel + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    WRITTEN.append(rel)


# ---------------------------------------------------------------- grounds

# The 13 ground types, each with its surface (top band), its body, a darker tone and its accents.
GROUNDS = {
    "fertile": dict(bare="brown_l", top="green", body="soil", dark="brown_d", acc="green_l", acc2="brown_l", tree="green",
                    tree2="green_d", rock="grey", ore=None),
    "iron": dict(bare="rust", top="rust", body="rust_d", dark="brown_d", acc="grey_l", acc2="orange", tree="rust",
                 tree2="red_d", rock="rust", ore="grey_l"),
    "sandy": dict(top="sand_l", body="sand", dark="ochre", acc="cream", acc2="ochre", tree="olive",
                  tree2="green", rock="ochre", ore="sand_l"),
    "diamond": dict(top="ice", body="blue_l", dark="blue_d", acc="white", acc2="cyan", tree="cyan",
                    tree2="blue", rock="blue_l", ore="white"),
    "netherium": dict(bare="purple", top="purple", body="purple_d", dark="black", acc="magenta", acc2="purple_l", tree="magenta",
                      tree2="purple_l", rock="purple", ore="magenta"),
    "gold": dict(top="gold", body="ochre", dark="gold_d", acc="yellow", acc2="brown", tree="gold",
                 tree2="orange", rock="ochre", ore="yellow"),
    "ice": dict(bare="ice_d", top="snow", body="ice", dark="ice_d", acc="white", acc2="blue_l", tree="teal",
                tree2="green_d", rock="ice_d", ore="white"),
    "rock": dict(top="grey_l", body="grey", dark="grey_d", acc="white", acc2="grey_d", tree="moss",
                 tree2="green_d", rock="grey", ore="grey_l"),
    "swamp": dict(top="olive", body="olive_d", dark="char", acc="moss", acc2="teal", tree="moss",
                  tree2="olive", rock="olive_d", ore=None),
    "volcanic": dict(top="char", body="black", dark="black", acc="lava", acc2="orange", tree="grey_d",
                     tree2="grey", rock="grey_d", ore="lava"),
    "jungle": dict(bare="moss", top="jungle", body="jungle_d", dark="black", acc="green_l", acc2="yellow", tree="jungle",
                   tree2="green", rock="moss", ore=None),
    "savanna": dict(top="straw", body="brown", dark="brown", acc="yellow", acc2="brown_l", tree="olive",
                    tree2="moss", rock="brown_l", ore=None),
    "artificial": dict(bare="grey", top="grey_l", body="grey_d", dark="char", acc="cyan", acc2="grey", tree="grey",
                       tree2="grey", rock="grey", ore=None),
}
NATURAL = [g for g in GROUNDS if g != "artificial"]
FOOD_GROUNDS = ["fertile", "iron", "sandy", "gold", "ice", "rock", "swamp", "jungle", "savanna"]

TILE_W, TILE_H = 84, 52
TILE_PATH = "M4 50 L12 6 Q14 2 18 2 L66 2 Q70 2 72 6 L80 50 Z"
TOP_PATH = "M12 6 Q14 2 18 2 L66 2 Q70 2 72 6 L74.3 17 L9.7 17 Z"


def tile_marks(g, spent):
    """The pattern on a tile's body that tells its ground."""
    p = GROUNDS[g]
    a, a2 = p["acc"], p["acc2"]
    if spent:
        # An exhausted ground keeps its colours, its pattern worn away: a dug-out pit, cracks and scattered rubble.
        pit = p["dark"] if p["dark"] != "black" else "grey_d"
        return (ellipse(42, 33, 20, 9, pit, sw=2) + ellipse(42, 35, 13, 5, "black", stroke=None,
                                                                   extra='fill-opacity="0.45"') +
                path("M14 28 L20 34 L17 42 M68 26 L64 34 L70 42", "none", p["dark"], 2) +
                circle(20, 44, 2.2, a2, sw=1) + circle(64, 45, 2.2, a2, sw=1) + circle(58, 24, 1.8, a2, stroke=None))
    m = {
        "fertile": lambda: "".join(ellipse(x, y, 4, 2.5, a2, stroke=None) for x, y in
                                    [(24, 28), (44, 36), (60, 26), (32, 42), (56, 44)]) +
        path("M20 17 L22 22 L24 17 M40 17 L42 23 L44 17 M58 17 L60 22 L62 17", c("green_d"), "green_d", 1.5),
        "iron": lambda: "".join(poly(reg_points(x, y, 4.5, 5, r), a, sw=1.5) for x, y, r in
                                 [(24, 30, 0), (46, 38, 20), (62, 28, 40), (34, 44, 10)]) +
        circle(54, 24, 2.5, a2, stroke=None) + circle(30, 24, 2, a2, stroke=None),
        "sandy": lambda: path("M14 28 Q24 22 34 28 T54 28 T74 28 M12 40 Q22 34 32 40 T52 40 T76 40", "none", a2, 2.5),
        "diamond": lambda: gem(28, 32, 5, a2) + gem(54, 40, 5.5, "white") + gem(62, 26, 3.5, a2) + gem(38, 44, 3, a2),
        "netherium": lambda: path("M16 26 L28 34 L24 42 M28 34 L44 30 L52 40 L66 36 M52 40 L50 48", "none", a, 3) +
        circle(44, 30, 2.5, "purple_l", stroke=None) + circle(66, 36, 2.5, "purple_l", stroke=None),
        "gold": lambda: "".join(ellipse(x, y, 4.5, 3, a, sw=1.5) for x, y in [(26, 30), (50, 38), (62, 26), (36, 44)]) +
        circle(44, 26, 1.8, "white", stroke=None),
        "ice": lambda: path("M18 26 L30 30 L36 40 M30 30 L40 26 M50 24 L56 34 L68 36 M56 34 L52 46", "none", a2, 2) +
        path("M22 40 L26 44 M60 44 L64 40", "none", "white", 2),
        "rock": lambda: "".join(ellipse(x, y, rx, ry, a2, sw=1.5) for x, y, rx, ry in
                                 [(26, 30, 6, 4), (48, 38, 7, 4.5), (64, 28, 4, 3), (34, 44, 4, 2.5)]),
        "swamp": lambda: ellipse(32, 34, 10, 4, "teal", sw=1.5) + ellipse(58, 42, 8, 3, "teal", sw=1.5) +
        path("M52 28 L52 20 M56 29 L57 21 M24 44 L23 37", "none", "moss", 2) + circle(62, 30, 2, "moss", stroke=None),
        "volcanic": lambda: path("M14 30 L26 34 L32 44 M26 34 L42 28 L50 38 L68 32 M50 38 L56 48", "none", a, 3) +
        circle(42, 28, 2, "yellow", stroke=None),
        "jungle": lambda: "".join(path(f"M{x} {y} q6 -8 12 0 q-6 6 -12 0 Z", a, "ink", 1.5) for x, y in
                                   [(20, 30), (44, 40), (56, 26), (30, 44)]),
        "savanna": lambda: path("M20 30 L22 24 L24 30 L26 25 L28 30 M46 40 L48 34 L50 40 L52 35 L54 40 "
                                "M60 28 L62 23 L64 28", "none", a2, 2) + circle(36, 36, 2, "brown", stroke=None),
        "artificial": lambda: path("M30 17 L27 50 M54 17 L57 50 M8 33 L76 33", "none", "char", 2) +
        "".join(circle(x, y, 1.8, a2, stroke="char", sw=1) for x, y in [(18, 24), (42, 24), (66, 24), (17, 42),
                                                                        (42, 42), (67, 42)]) +
        rect(36, 36, 12, 4, a, sw=1),
    }
    return m[g]()


def ground_tile(g, spent):
    p = GROUNDS[g]
    body = p["body"]
    # A spent ground has lost its living or shining surface: the top band takes the body's colour.
    top = p["top"] if not spent else p.get("bare", p["body"])
    parts = path(TILE_PATH, body, sw=3) + path(TOP_PATH, top, stroke=None)
    parts += path("M9.7 17 L74.3 17", "none", p["dark"], 2)
    parts += tile_marks(g, spent)
    if g == "artificial" and not spent:
        parts += path("M14 10 L70 10", "none", "cyan", 2)
    if spent:
        # Withered stubs on the surface say nothing is left to take.
        parts += path("M22 13 L24 8 L26 13 M40 13 L42 9 L44 13 M58 13 L60 8 L62 13", "none", p["dark"], 1.8)
    parts += path(TILE_PATH, "none", sw=3)
    return svg(TILE_W, TILE_H, parts)


# ---------------------------------------------------------------- trees, mountains, food

TREE_STYLE = {
    "fertile": ("round", "pine"),
    "iron": ("autumn", "dry"),
    "sandy": ("cactus", "yucca"),
    "diamond": ("crystal", "crystal_tall"),
    "netherium": ("twisted", "mushroom_tree"),
    "gold": ("birch", "round"),
    "ice": ("snow_pine", "snow_pine_twin"),
    "rock": ("pine", "bush_tree"),
    "swamp": ("willow", "mangrove"),
    "volcanic": ("dead", "ember"),
    "jungle": ("palm", "broadleaf"),
    "savanna": ("acacia", "baobab"),
}


def trunk(x, y0, y1, w, fill="wood"):
    return rect(x - w / 2, y1, w, y0 - y1, fill, sw=2.5, rx=1.5)


# How far up and out each tree style reaches in its 64 x 64 frame (top y, left x), so that it can be drawn as
# large as the frame allows, growing from the foot of its trunk.
TREE_REACH = {"round": (8, 14), "autumn": (4, 10), "dry": (10, 10), "cactus": (9, 10), "yucca": (3, 9),
              "crystal": (10, 10), "twisted": (3, 16), "mushroom_tree": (6, 6), "birch": (3, 16), "snow_pine": (4, 10),
              "snow_pine_twin": (4, 4), "bush_tree": (12, 8), "willow": (8, 8), "mangrove": (8, 8), "dead": (12, 14),
              "ember": (8, 18), "broadleaf": (2, 6), "acacia": (12, 4), "baobab": (3, 7), "palm": (2, 4), "pine": (4, 10),
              "crystal_tall": (2, 20)}


def tree(style, g):
    top, left = TREE_REACH[style]
    scale = min(61 / (62 - top), 31 / (32 - left), 1.25)
    picture = tree_body(style, g)
    if scale <= 1.01:
        return svg(64, 64, picture)
    return svg(64, 64, group(f"translate(32 62) scale({scale:.3f}) translate(-32 -62)", picture))


def tree_body(style, g):
    p = GROUNDS[g]
    f1, f2 = c(p["tree"]), c(p["tree2"])
    W = H = 64
    s = ""
    if style == "round":
        s = trunk(32, 62, 36, 8) + circle(32, 26, 18, f1) + circle(24, 22, 6, f2, stroke=None) + \
            circle(40, 30, 4, f2, stroke=None)
        if g == "gold":
            s += "".join(circle(x, y, 2.5, "orange", sw=1) for x, y in [(22, 30), (38, 18), (42, 28)])
    elif style == "pine":
        s = trunk(32, 62, 50, 7) + poly([(32, 4), (50, 30), (42, 30), (54, 50), (10, 50), (22, 30), (14, 30)], f1) + \
            path("M32 14 L40 28 M30 34 L24 46", "none", p["tree2"], 2)
    elif style == "autumn":
        s = trunk(32, 62, 36, 8) + circle(22, 28, 12, f1) + circle(42, 26, 13, f2) + circle(32, 16, 12, f1) + \
            circle(28, 18, 3, "orange", stroke=None)
    elif style == "dry":
        s = path("M32 62 L32 34 M32 44 L20 30 L16 20 M32 40 L44 26 L48 16 M44 26 L54 24 M20 30 L10 28 M32 34 L30 16",
                 "none", "ink", 8) + \
            path("M32 62 L32 34 M32 44 L20 30 L16 20 M32 40 L44 26 L48 16 M44 26 L54 24 M20 30 L10 28 M32 34 L30 16",
                 "none", "rust", 4.5) + "".join(circle(x, y, 5, f1, sw=1.5) for x, y in [(16, 18), (48, 14), (30, 14),
                                                                                            (54, 24)])
    elif style == "palm":
        s = path("M30 62 Q34 40 30 20", "none", "ink", 8) + path("M30 62 Q34 40 30 20", "none", "wood", 5) + \
            "".join(path(d, f1, sw=2) for d in [
                "M30 20 Q14 10 4 22 Q16 16 30 20 Z", "M30 20 Q46 8 58 20 Q44 15 30 20 Z",
                "M30 20 Q20 26 14 38 Q24 28 30 20 Z", "M30 20 Q42 26 48 38 Q38 28 30 20 Z",
                "M30 20 Q28 6 36 2 Q32 10 30 20 Z"]) + circle(28, 22, 3, "brown", sw=1.5) + \
            circle(33, 23, 3, "brown", sw=1.5)
    elif style == "cactus":
        s = rect(26, 14, 12, 48, f1, rx=6) + rect(10, 26, 9, 20, f1, rx=4.5) + rect(45, 20, 9, 18, f1, rx=4.5) + \
            path("M19 40 L26 40 M38 34 L45 34", "none", "ink", 2.5) + path("M32 20 L32 56", "none", f2, 1.5) + \
            circle(32, 13, 3.5, "pink", sw=1.5)
    elif style == "yucca":
        # A desert tree of forked arms ending in spiky tufts.
        s = path("M32 62 L32 36 L20 24 L18 14 M32 42 L44 30 L46 18 M32 36 L34 16", "none", "ink", 7) + \
            path("M32 62 L32 36 L20 24 L18 14 M32 42 L44 30 L46 18 M32 36 L34 16", "none", "straw_d", 4)
        for x, y in [(18, 12), (46, 16), (34, 12)]:
            s += poly(star_points(x, y, 9, 3, 7), f1, sw=1.8)
    elif style in ("crystal", "crystal_tall"):
        tall = style == "crystal_tall"
        s = trunk(32, 62, 44, 6, "blue_d")
        if tall:
            s += poly([(32, 2), (44, 20), (40, 46), (24, 46), (20, 20)], f1) + poly([(32, 2), (44, 20), (32, 26)],
                                                                                     "white", stroke=None,
                                                                                     extra='fill-opacity="0.6"')
        else:
            s += poly([(16, 26), (26, 10), (38, 10), (48, 26), (32, 46)], f1) + poly([(20, 20), (10, 34), (18, 40)], f2)
            s += poly([(26, 10), (32, 26), (16, 26)], "white", stroke=None, extra='fill-opacity="0.6"')
    elif style == "twisted":
        s = path("M32 62 Q22 46 34 36 Q44 28 30 16", "none", "ink", 8) + \
            path("M32 62 Q22 46 34 36 Q44 28 30 16", "none", "purple_d", 5) + \
            circle(30, 14, 11, f1) + circle(46, 30, 7, f2) + circle(16, 32, 6, f2) + \
            circle(27, 11, 3, "pink_l", stroke=None)
    elif style == "mushroom_tree":
        s = rect(27, 28, 10, 34, "purple_l", rx=4) + path("M6 30 Q8 6 32 6 Q56 6 58 30 Z", f1) + \
            "".join(circle(x, y, 3, "pink_l", stroke=None) for x, y in [(20, 18), (36, 14), (46, 22)])
    elif style == "birch":
        s = rect(28, 24, 8, 38, "cream", rx=2) + path("M28 34 L32 34 M32 46 L36 46 M28 54 L31 54", "none", "ink", 2) + \
            ellipse(32, 20, 16, 17, f1) + "".join(ellipse(x, y, 3, 2, "yellow", stroke=None) for x, y in
                                                  [(24, 14), (38, 22), (30, 28), (40, 12)])
    elif style in ("snow_pine", "snow_pine_twin"):
        def one(x, sc):
            return (trunk(x, 62, 52, 6 * sc) +
                    poly([(x, 4 + (1 - sc) * 30), (x + 18 * sc, 30 + (1 - sc) * 12), (x + 10 * sc, 30 + (1 - sc) * 12),
                          (x + 22 * sc, 52), (x - 22 * sc, 52), (x - 10 * sc, 30 + (1 - sc) * 12),
                          (x - 18 * sc, 30 + (1 - sc) * 12)], f1) +
                    path(f"M{fmt(x - 8 * sc)} {fmt(14 + (1 - sc) * 30)} L{x} {fmt(4 + (1 - sc) * 30)} "
                         f"L{fmt(x + 8 * sc)} {fmt(14 + (1 - sc) * 30)} Z", "snow", sw=2) +
                    path(f"M{fmt(x - 14 * sc)} {fmt(44)} Q{x} {fmt(38)} {fmt(x + 14 * sc)} 44", "none", "snow", 3))
        s = one(32, 1.0) if style == "snow_pine" else one(20, 0.72) + one(44, 0.85)
    elif style == "bush_tree":
        s = trunk(32, 62, 40, 7) + ellipse(32, 34, 24, 12, f1) + ellipse(32, 22, 16, 10, f1) + \
            circle(44, 34, 3, "grey_l", sw=1.5)
    elif style == "willow":
        s = trunk(32, 62, 28, 8, "brown") + path("M8 44 Q6 10 32 8 Q58 10 56 44 L50 36 L46 46 L40 34 L32 46 L24 34 "
                                                 "L18 46 L14 36 Z", f1) + \
            path("M20 20 L18 38 M32 16 L32 36 M44 20 L46 38", "none", p["tree2"], 2)
    elif style == "mangrove":
        s = path("M32 40 L20 62 M32 40 L44 62 M32 40 L32 62 M32 42 L12 58", "none", "brown_d", 3.5) + \
            ellipse(32, 24, 24, 16, f1) + ellipse(22, 20, 6, 4, f2, stroke=None) + \
            ellipse(42, 28, 6, 4, f2, stroke=None)
    elif style == "dead":
        s = path("M32 62 L32 30 L22 18 M32 40 L44 28 L46 18 M32 30 L36 12 M22 18 L14 16 M44 28 L54 30",
                 "none", "ink", 9) + \
            path("M32 62 L32 30 L22 18 M32 40 L44 28 L46 18 M32 30 L36 12 M22 18 L14 16 M44 28 L54 30",
                 "none", "grey_l", 5)
    elif style == "ember":
        s = path("M32 62 L32 26 M32 44 L18 32 M32 36 L46 24", "none", "ink", 7) + \
            path("M32 62 L32 26 M32 44 L18 32 M32 36 L46 24", "none", "grey_d", 4) + \
            path("M32 56 L32 46 M32 40 L26 35", "none", "lava", 2) + \
            path("M32 26 Q26 18 32 8 Q38 18 32 26 Z", "orange", sw=2) + path("M46 24 Q42 18 46 12 Q50 18 46 24 Z",
                                                                             "lava", sw=2)
    elif style == "broadleaf":
        s = trunk(32, 62, 30, 7, "brown") + "".join(path(d, f, sw=2) for d, f in [
            ("M32 30 Q10 30 6 14 Q24 12 32 30 Z", f1), ("M32 30 Q54 30 58 14 Q40 12 32 30 Z", f1),
            ("M32 30 Q22 10 32 2 Q42 10 32 30 Z", f2), ("M32 34 Q14 42 8 36 Q18 26 32 34 Z", f2),
            ("M32 34 Q50 42 56 36 Q46 26 32 34 Z", f2)])
    elif style == "acacia":
        s = path("M32 62 L32 38 L20 26 M32 42 L44 26", "none", "ink", 6) + \
            path("M32 62 L32 38 L20 26 M32 42 L44 26", "none", "brown", 3.5) + \
            path("M4 24 Q10 12 32 12 Q54 12 60 24 Q46 30 32 26 Q18 30 4 24 Z", f1)
    elif style == "baobab":
        s = path("M20 62 Q24 40 22 26 L42 26 Q40 40 44 62 Z", "brown_l") + \
            path("M22 26 L12 14 M28 26 L26 10 M36 26 L40 12 M42 26 L52 16", "none", "ink", 5) + \
            path("M22 26 L12 14 M28 26 L26 10 M36 26 L40 12 M42 26 L52 16", "none", "brown_l", 2.5) + \
            "".join(circle(x, y, 5, f1, sw=2) for x, y in [(12, 12), (26, 8), (40, 10), (52, 14)])
    return s


def mountain(g, n):
    p = GROUNDS[g]
    body, dark, top = c(p["rock"]), c(p["dark"]), c(p["top"])
    W, H = 72, 60
    if g in ("sandy", "savanna"):
        return svg(W, H, desert_rock(g, n))
    if n == 1:
        s = poly([(2, 58), (30, 6), (42, 22), (48, 16), (70, 58)], body, sw=3) + \
            poly([(30, 6), (42, 22), (36, 58), (2, 58)], dark, stroke=None, extra='fill-opacity="0.35"')
        cap = poly([(30, 6), (38, 18), (33, 16), (28, 21), (23, 19)], "snow" if g not in ("volcanic", "netherium")
                   else top, sw=2)
        s += cap
    else:
        s = poly([(2, 58), (14, 24), (24, 30), (38, 12), (54, 28), (60, 22), (70, 58)], body, sw=3) + \
            poly([(38, 12), (54, 28), (44, 58), (14, 58)], dark, stroke=None, extra='fill-opacity="0.3"')
        s += poly([(38, 12), (45, 20), (40, 19), (35, 22), (32, 18)], "snow" if g in ("ice", "rock", "fertile",
                                                                                     "diamond") else top, sw=2)
    ore = p["ore"]
    spots = [(22, 44), (40, 38), (52, 48)] if n == 1 else [(20, 46), (34, 36), (50, 44)]
    if g == "diamond":
        s += "".join(gem(x, y, 5, "cyan") for x, y in spots)
    elif g == "netherium":
        s += "".join(poly([(x, y - 7), (x + 4, y), (x, y + 6), (x - 4, y)], "magenta", sw=1.5) for x, y in spots)
    elif g == "gold":
        s += "".join(ellipse(x, y, 5, 3.5, "yellow", sw=1.5) for x, y in spots)
    elif g == "iron":
        s += "".join(poly(reg_points(x, y, 5, 6), "grey_l", sw=1.5) for x, y in spots)
    elif g == "volcanic":
        s += path("M30 6 L28 20 L34 30 L30 44 M48 28 L46 40", "none", "lava", 2.5)
    elif ore:
        s += "".join(ellipse(x, y, 4, 2.5, ore, sw=1.5) for x, y in spots[:2])
    else:
        s += path(f"M{spots[0][0]} {spots[0][1]} l8 -4 M{spots[1][0]} {spots[1][1]} l6 3", "none", p["dark"], 2)
    if g in ("fertile", "jungle", "swamp", "savanna"):
        s += path("M4 58 Q18 46 34 52 Q50 46 68 58 Z", c(p["top"]), sw=2)
    return svg(W, H, s)


def desert_rock(g, n):
    """Sandy grounds raise flat-topped buttes; the savanna piles round boulders."""
    p = GROUNDS[g]
    if g == "sandy":
        if n == 1:
            s = path("M4 58 L14 18 L20 14 L50 14 L56 18 L68 58 Z", "sand", sw=3)
        else:
            s = path("M2 58 L10 30 L28 30 L32 58 Z", "sand", sw=3) + path("M26 58 L36 10 L58 10 L70 58 Z", "sand", sw=3)
        s += path("M12 30 L58 30 M10 42 L62 42" if n == 1 else "M34 24 L60 24 M30 40 L66 40 M8 44 L30 44", "none",
                  "ochre", 2.5)
        s += path("M20 14 L50 14 L48 20 L22 20 Z" if n == 1 else "M36 10 L58 10 L57 16 L37 16 Z", "sand_l", stroke=None)
        return s
    stones = [(20, 46, 18, 12), (48, 44, 20, 14), (34, 26, 15, 12)] if n == 1 else \
        [(16, 48, 14, 10), (40, 48, 16, 10), (60, 50, 10, 8), (28, 32, 14, 10), (48, 30, 10, 9), (38, 16, 9, 7)]
    s = "".join(ellipse(x, y, rx, ry, "brown_l", sw=3) + path(f"M{x - rx * 0.5} {y - ry * 0.3} q{rx * 0.4} "
                                                            f"{-ry * 0.4} {rx * 0.8} 0", "none", "cream", 2)
                for x, y, rx, ry in stones)
    s += path("M4 58 Q18 50 34 54 Q50 50 68 58 Z", c(p["top"]), sw=2)
    return s


FOOD_STYLE = {
    "fertile": ("berry_bush", "wheat"),
    "iron": ("beet", "tomato"),
    "sandy": ("cactus_fruit", "dates"),
    "gold": ("golden_apple", "corn"),
    "ice": ("snow_berry", "ice_lichen"),
    "rock": ("mushrooms", "potato"),
    "swamp": ("rice", "lily"),
    "jungle": ("banana", "pineapple"),
    "savanna": ("melon", "millet"),
}


def food(g, n):
    style = FOOD_STYLE[g][n - 1]
    p = GROUNDS[g]
    W, H = 56, 56
    leaf = c(p["tree"]) if g not in ("ice", "volcanic") else c("teal")
    mound = ellipse(28, 52, 22, 4, c(p["top"]), sw=2)
    s = mound
    if style == "berry_bush":
        s += ellipse(28, 36, 22, 16, "green") + "".join(circle(x, y, 4, "red", sw=1.5) for x, y in
                                                          [(18, 32), (30, 26), (40, 36), (24, 42), (36, 46)])
    elif style == "wheat":
        for x in (14, 24, 34, 44):
            s += line(x, 52, x + 2, 20, "straw_d", 2.5)
            s += "".join(ellipse(x + 2 + dx, y, 3, 5, "straw", sw=1.5) for dx, y in [(-3, 18), (3, 22), (-3, 28),
                                                                                      (3, 32)])
    elif style == "beet":
        s += "".join(path(f"M{x} 34 Q{x - 10} 14 {x - 4} 8 Q{x + 4} 18 {x} 34 Z", leaf, sw=2) for x in (20, 32, 42))
        s += circle(28, 40, 10, "magenta") + path("M28 50 L28 55", "none", "ink", 2)
    elif style == "tomato":
        s += line(28, 52, 28, 10, "green_d", 3) + path("M28 20 L16 14 M28 30 L40 22 M28 40 L16 36", "none",
                                                        "green_d", 2.5)
        s += "".join(circle(x, y, 6, "red", sw=2) for x, y in [(16, 20), (40, 28), (16, 42)])
    elif style == "cactus_fruit":
        s += ellipse(28, 40, 14, 12, "olive") + ellipse(18, 24, 9, 8, "olive") + ellipse(38, 22, 8, 7, "olive")
        s += "".join(ellipse(x, y, 3.5, 4.5, "magenta", sw=1.5) for x, y in [(14, 16), (24, 16), (38, 14)])
    elif style == "dates":
        s += path("M28 52 L28 20", "none", "ink", 6) + path("M28 52 L28 20", "none", "wood", 3.5)
        s += "".join(path(d, leaf, sw=2) for d in ["M28 20 Q12 10 4 20 Q16 16 28 20 Z",
                                                    "M28 20 Q44 10 52 20 Q40 16 28 20 Z",
                                                    "M28 20 Q26 6 32 2 Q30 10 28 20 Z"])
        s += "".join(ellipse(x, y, 3, 4, "brown", sw=1.5) for x, y in [(22, 26), (28, 28), (34, 26), (25, 32), (31, 32)])
    elif style == "golden_apple":
        s += trunk(28, 52, 34, 6) + circle(28, 24, 18, "green")
        s += "".join(circle(x, y, 5, "gold", sw=1.5) + circle(x - 1.5, y - 1.5, 1.3, "white", stroke=None)
                     for x, y in [(18, 22), (34, 16), (38, 30), (24, 32)])
    elif style == "corn":
        for x in (18, 38):
            s += line(x, 52, x, 8, "green", 3) + path(f"M{x} 30 Q{x - 12} 24 {x - 14} 16 M{x} 38 Q{x + 12} 32 {x + 14} 26",
                                                      "none", "green_d", 2.5)
            s += ellipse(x + 5, 22, 4, 9, "yellow", sw=2) + path(f"M{x + 3} 30 L{x + 2} 18", "none", "green", 2)
    elif style == "snow_berry":
        s += ellipse(28, 38, 20, 13, "teal") + path("M12 32 Q28 22 44 32", "none", "snow", 3)
        s += "".join(circle(x, y, 3.5, "blue_l", sw=1.5) for x, y in [(16, 38), (26, 34), (38, 38), (22, 44),
                                                                        (34, 46)])
    elif style == "ice_lichen":
        s += "".join(path(f"M{x} 52 Q{x - 6} {y + 8} {x} {y} Q{x + 6} {y + 8} {x} 52 Z", "ice_d", sw=2)
                     for x, y in [(16, 26), (28, 16), (40, 28)])
        s += "".join(circle(x, y, 3, "pink", sw=1.5) for x, y in [(16, 26), (28, 16), (40, 28)])
    elif style == "mushrooms":
        for x, y, r in [(18, 34, 11), (38, 26, 13)]:
            s += rect(x - 3, y, 6, 52 - y, "cream", sw=2, rx=2) + path(f"M{x - r} {y} Q{x} {y - r * 1.5} {x + r} {y} Z",
                                                                       "red", sw=2)
            s += circle(x - r / 3, y - r / 3, 2, "white", stroke=None) + circle(x + r / 3, y - r / 2.2, 1.8, "white",
                                                                                stroke=None)
    elif style == "potato":
        s += "".join(path(f"M{x} 40 Q{x - 8} 22 {x} 12 Q{x + 8} 22 {x} 40 Z", "green", sw=2) for x in (18, 28, 38))
        s += ellipse(18, 46, 8, 5, "brown_l", sw=2) + ellipse(36, 47, 9, 5, "brown_l", sw=2)
    elif style == "rice":
        for x in (12, 22, 32, 42):
            s += path(f"M{x} 52 Q{x + 2} 30 {x + 8} 16", "none", "green", 2.5) + \
                "".join(circle(x + 6 + dx, y, 2, "cream", sw=1) for dx, y in [(2, 18), (1, 23), (0, 28)])
        s += ellipse(28, 52, 24, 4, "teal", sw=2)
    elif style == "lily":
        s = ellipse(28, 44, 26, 10, "teal", sw=2) + path("M8 42 Q18 32 28 40 L22 46 Q12 48 8 42 Z", "green", sw=2)
        s += path("M28 38 L22 26 L28 30 L34 22 L36 32 L42 28 L36 40 Z", "pink", sw=2) + circle(31, 34, 3, "yellow",
                                                                                                sw=1.5)
    elif style == "banana":
        s += path("M26 52 L26 20", "none", "ink", 7) + path("M26 52 L26 20", "none", "green", 4.5)
        s += path("M26 20 Q6 6 2 22 Q14 14 26 20 Z", leaf, sw=2) + path("M26 20 Q46 6 52 22 Q38 14 26 20 Z", leaf,
                                                                         sw=2)
        s += "".join(path(f"M{x} 26 Q{x - 6} 36 {x + 2} 44 Q{x - 1} 36 {x + 4} 26 Z", "yellow", sw=1.5)
                     for x in (28, 33, 38))
    elif style == "pineapple":
        s += "".join(path(f"M28 24 L{x} {y}", "none", "green_d", 4) for x, y in [(18, 6), (28, 2), (38, 6)])
        s += ellipse(28, 38, 12, 15, "gold") + path("M18 30 L38 46 M18 42 L34 28 M22 50 L38 34", "none", "ochre", 2)
    elif style == "melon":
        s += path("M8 46 Q20 30 30 38 Q40 28 52 40", "none", "green_d", 2.5)
        s += ellipse(22, 42, 13, 10, "green") + path("M12 38 Q22 34 32 38 M12 44 Q22 48 32 44", "none", "green_d", 2)
        s += ellipse(42, 44, 9, 7, "green_l")
    elif style == "millet":
        for x in (14, 26, 38):
            s += line(x, 52, x + 2, 22, "straw_d", 2.5) + ellipse(x + 2, 16, 4, 9, "brown_l", sw=1.5)
    return svg(W, H, s)


# The outline of each ground's far mountains.
MOUNTAIN_RANGE = {"sandy": "mesa", "savanna": "boulders", "diamond": "crystal", "netherium": "crystal",
                  "fertile": "rounded", "jungle": "rounded", "swamp": "hummocks", "volcanic": "cones"}


# The colour the crops of a ground's far fields ripen to.
FOOD_CROP = {"fertile": "red", "iron": "magenta", "sandy": "pink", "gold": "gold", "ice": "blue_l", "rock": "cream",
             "swamp": "pink", "jungle": "yellow", "savanna": "orange", "diamond": "white", "netherium": "magenta",
             "volcanic": "orange"}


# What fences the far fields of each ground.
FIELD_FENCE = {"rock": "stone", "sandy": "stone", "volcanic": "stone", "jungle": "bamboo", "swamp": "paddy",
               "diamond": "crystal", "netherium": "crystal", "ice": "ice"}


def backdrop(g, kind):
    """The decor behind a slot's natural deposit: a hazy silhouette row in the ground's palette."""
    p = GROUNDS[g]
    W, H = 100, 60
    haze = 'fill-opacity="0.85"'
    s = path("M0 60 L0 44 Q50 36 100 44 L100 60 Z", c(p["top"]), stroke=None)
    if kind == "forest":
        style = TREE_STYLE[g][0]
        col = c(p["tree2"])
        for i, x in enumerate(range(6, 100, 16)):
            h = 22 + (i * 7) % 12
            if style in ("pine", "snow_pine", "snow_pine_twin", "bush_tree"):
                s += poly([(x, 46 - h), (x + 9, 48), (x - 9, 48)], col, sw=2, extra=haze)
                if g == "ice":
                    s += poly([(x, 46 - h), (x + 5, 56 - h), (x - 5, 56 - h)], "snow", stroke=None)
                    s += path(f"M{x - 7} 42 Q{x} 38 {x + 7} 42", "none", "snow", 3)
                elif g == "rock" and i % 2 == 0:
                    s += ellipse(x + 8, 48, 6, 4, "grey_l", sw=2)
            elif style == "cactus":
                s += rect(x - 3, 48 - h, 6, h, col, sw=2, rx=3) + path(f"M{x - 3} {40 - h / 3} l-5 0 l0 -8 M{x + 3} "
                                                                      f"{44 - h / 2} l5 0 l0 -7", "none", col, 3)
            elif style in ("palm", "acacia"):
                s += line(x, 48, x, 48 - h, "brown", 2.5)
                s += ellipse(x, 48 - h, 10, 4, col, sw=2, extra=haze)
            elif style in ("crystal", "crystal_tall"):
                s += poly([(x, 46 - h), (x + 6, 40 - h / 2), (x + 3, 48), (x - 3, 48), (x - 6, 40 - h / 2)], col, sw=2,
                          extra=haze)
            elif style == "willow":
                s += line(x, 48, x, 40 - h / 2, "brown_d", 2.5)
                s += path(f"M{x - 10} {46 - h / 2} Q{x - 10} {30 - h / 2} {x} {30 - h / 2} Q{x + 10} {30 - h / 2} "
                          f"{x + 10} {46 - h / 2} L{x + 6} {40 - h / 2} L{x + 3} {47 - h / 2} L{x} {40 - h / 2} "
                          f"L{x - 3} {47 - h / 2} L{x - 6} {40 - h / 2} Z", col, sw=2, extra=haze)
            elif style == "dead":
                s += path(f"M{x} 48 L{x} {48 - h} M{x} {48 - h / 2} l6 -6 M{x} {48 - h * 0.7} l-5 -4", "none",
                          "grey_d", 2.5)
            else:
                s += line(x, 48, x, 40 - h / 2, "brown_d", 2.5) + circle(x, 40 - h / 2, 8 + (i % 2) * 2, col, sw=2,
                                                                          extra=haze)
    elif kind == "food":
        # Field rows and fences.
        s += path("M0 50 Q50 40 100 50 L100 60 L0 60 Z", c(p["body"]), stroke=None)
        for i in range(5):
            y = 44 + i * 3.5
            s += path(f"M{2 + i * 4} {y} Q50 {y - 8} {98 - i * 4} {y}", "none", p["tree"] if g != "ice" else "teal", 2)
        crop = c(FOOD_CROP.get(g, p["acc"]))
        s += "".join(circle(x, 47 - abs(x - 50) / 10, 2.6, crop, sw=1) for x in range(10, 96, 12))
        s += "".join(circle(x, 53 - abs(x - 50) / 14, 2.6, crop, sw=1) for x in range(16, 92, 12))
        posts = [(4, 40), (20, 36), (36, 34), (64, 34), (80, 36), (96, 40)]
        fence = FIELD_FENCE.get(g, "wood")
        if fence == "wood":
            s += path(" ".join(f"M{x} {y} L{x} {y - 10}" for x, y in posts), "none", "wood", 2.5)
            s += path("M4 33 Q50 22 96 33", "none", "wood", 2)
        elif fence == "stone":
            s += "".join(rect(x - 5, y - 8, 10, 7, "grey_l", sw=1.5, rx=2) for x, y in posts)
            s += "".join(rect(x - 5, y - 8, 10, 7, "grey", sw=1.5, rx=2) for x, y in [(12, 36), (28, 33), (72, 33),
                                                                                     (88, 36)])
        elif fence == "bamboo":
            s += path(" ".join(f"M{x} {y} L{x + 1} {y - 16}" for x, y in posts + [(50, 33)]), "none", "green_l", 3)
            s += "".join(path(f"M{x + 1} {y - 16} q5 -2 8 2", "none", "green", 2) for x, y in posts)
        elif fence == "paddy":
            s += path("M0 40 Q50 30 100 40 L100 46 Q50 36 0 46 Z", "teal", sw=1.5)
        elif fence == "crystal":
            s += "".join(poly([(x - 3, y), (x, y - 12), (x + 3, y)], p["acc2"], sw=1.5) for x, y in posts)
        elif fence == "ice":
            s += "".join(rect(x - 4, y - 9, 8, 8, "ice", sw=1.5, rx=1) for x, y in posts)
    else:
        col = c(p["rock"])
        shape = MOUNTAIN_RANGE.get(g, "peaks")
        if shape == "mesa":
            s += path("M0 50 L8 22 L34 22 L42 50 Z M38 50 L50 30 L70 30 L78 50 Z M70 50 L80 14 L96 14 L100 40 L100 52 "
                      "L0 52 Z", col, sw=2, extra=haze)
            s += path("M10 28 L32 28 M52 35 L68 35 M81 20 L95 20", "none", p["dark"], 2)
        elif shape == "crystal":
            for x, h, w in [(10, 30, 10), (28, 44, 12), (48, 36, 11), (66, 48, 13), (86, 32, 10)]:
                s += poly([(x - w, 52), (x - w * 0.6, 52 - h * 0.7), (x, 52 - h), (x + w * 0.6, 52 - h * 0.7),
                           (x + w, 52)], col, sw=2, extra=haze)
                s += poly([(x - w * 0.6, 52 - h * 0.7), (x, 52 - h), (x, 52)], "white", stroke=None,
                          extra='fill-opacity="0.45"')
        elif shape == "rounded":
            s += path("M0 52 Q4 26 22 24 Q36 22 44 36 Q54 14 72 16 Q92 18 100 42 L100 52 Z", col, sw=2, extra=haze)
            s += path("M14 34 Q22 30 30 34 M60 26 Q70 22 80 28", "none", p["dark"], 2)
        elif shape == "boulders":
            s += "".join(ellipse(x, y, rx, ry, col, sw=2, extra=haze) for x, y, rx, ry in
                         [(14, 44, 12, 9), (34, 42, 12, 11), (26, 30, 9, 7), (66, 42, 14, 12), (86, 44, 11, 8),
                          (72, 26, 10, 8)])
        elif shape == "hummocks":
            s += "".join(ellipse(x, 50, rx, ry, col, sw=2, extra=haze) for x, rx, ry in
                         [(14, 14, 10), (40, 16, 14), (66, 13, 9), (88, 14, 12)])
            s += path("M28 46 L27 34 M31 46 L32 36 M78 46 L77 36 M81 46 L83 38", "none", "olive", 2.5)
            s += ellipse(52, 52, 14, 3, "teal", sw=1.5)
        elif shape == "cones":
            s += poly([(0, 52), (22, 18), (30, 18), (52, 52)], col, sw=2, extra=haze) + \
                poly([(44, 52), (70, 10), (78, 10), (100, 52)], col, sw=2, extra=haze)
            s += path("M26 18 L24 30 L28 38 M74 10 L72 24 L77 34", "none", "lava", 2.5)
            s += circle(74, 5, 4, "grey", sw=1.5) + circle(26, 12, 3, "grey", sw=1.5)
        else:
            s += poly([(0, 50), (18, 16), (30, 32), (48, 8), (64, 30), (80, 18), (100, 48), (100, 52), (0, 52)], col,
                      sw=2, extra=haze)
            cap = "snow" if g in ("ice", "rock", "iron") else p["top"]
            s += poly([(48, 8), (54, 17), (48, 15), (43, 17)], cap, stroke=None)
            s += poly([(18, 16), (22, 23), (18, 22), (14, 24)], cap, stroke=None)
            s += poly([(80, 18), (85, 25), (80, 24), (76, 26)], cap, stroke=None)
        if g == "gold":
            s += "".join(poly(star_points(x, y, 4, 1.5), "yellow", sw=1) for x, y in [(20, 30), (50, 20), (78, 32)])
    return svg(W, H, s)


# ---------------------------------------------------------------- pinatosaurus


# Each ground's pinata dinosaur: its paper and the fringe stripes across it.
PINATA = {"fertile": ("green", "yellow"), "iron": ("rust", "grey_l"), "sandy": ("sand", "orange"),
          "gold": ("gold", "red"), "ice": ("blue_l", "white"), "rock": ("grey", "pink"), "swamp": ("teal", "olive"),
          "jungle": ("jungle", "magenta"), "savanna": ("straw", "brown")}


def pinatosaurus(g, frame):
    """The grazing dinosaur of a ground: a long-necked beast in the ground's colours; frame 2 lowers its head."""
    p = GROUNDS[g]
    skin, stripe = (c(x) for x in PINATA[g])
    belly, spots = c("cream"), c(p["dark"])
    W, H = 80, 64
    legs_dy = 0 if frame == 1 else 2
    s = ellipse(40, 60, 26, 3, "ink", stroke=None, extra='fill-opacity="0.25"')
    for x, dy in [(26, 0), (34, legs_dy), (46, 0), (54, legs_dy)]:
        s += rect(x - 3.5, 44 + dy, 7, 16 - dy, skin, sw=2, rx=2)
    s += path("M12 40 Q4 44 2 36 Q10 38 18 34 Z", skin, sw=2)  # tail
    s += ellipse(40, 38, 24, 14, skin, sw=2.5)
    s += path("M22 44 Q40 54 58 44", belly, sw=2)
    if frame == 1:
        neck = "M54 34 Q66 24 64 8 L72 8 Q74 28 62 42 Z"
        head = (ellipse(70, 8, 8, 6, skin, sw=2.5) + circle(72, 6, 1.8, "ink", stroke=None) +
                path("M74 11 L77 11", "none", "ink", 1.5))
    else:
        neck = "M54 34 Q66 34 70 46 L64 50 Q60 42 52 42 Z"
        head = (ellipse(70, 50, 8, 6, skin, sw=2.5) + circle(72, 48, 1.8, "ink", stroke=None) +
                path("M66 58 L68 54 L70 58", "none", c(p["tree2"]), 2))
    s += path(neck, skin, sw=2.5) + head
    # Paper fringes across the body.
    s += "".join(path(f"M{x} 26 Q{x - 3} 38 {x} 50", "none", stripe, 3.5) for x in (28, 38, 48))
    s += ellipse(40, 38, 24, 14, "none", sw=2.5)
    # The plates along its back say it is a dinosaur.
    s += "".join(poly([(x - 4, 26 + abs(x - 40) / 6), (x, 18 + abs(x - 40) / 5), (x + 4, 26 + abs(x - 40) / 6)],
                      c(p["acc"]) if g != "ice" else c("white"), sw=1.5) for x in (28, 36, 44, 52))
    return svg(W, H, s)


# ---------------------------------------------------------------- other deposits


def other_deposit(name):
    W, H = 80, 72
    s = ""
    if name == "water":
        s = ellipse(40, 52, 34, 14, "blue") + ellipse(40, 50, 26, 9, "blue_l", stroke=None) + \
            path("M22 50 Q30 46 38 50 M44 54 Q52 50 58 54", "none", "white", 2.5) + \
            path("M40 10 Q28 28 34 38 Q40 44 46 38 Q52 28 40 10 Z", "blue_l", sw=2.5) + \
            path("M38 24 Q35 30 37 34", "none", "white", 2.5) + \
            ellipse(10, 56, 6, 4, "grey", sw=2) + ellipse(70, 54, 7, 5, "grey", sw=2)
    elif name == "poop":
        s = ellipse(40, 62, 26, 6, "brown_d") + path("M16 60 Q14 48 26 46 L54 46 Q66 48 64 60 Z", "brown") + \
            path("M22 46 Q20 36 32 34 L48 34 Q60 36 58 46 Z", "brown") + \
            path("M30 34 Q28 24 40 16 Q38 24 50 30 Q52 34 48 34 Z", "brown") + \
            path("M26 42 Q32 38 36 42 M44 54 Q50 50 54 54", "none", "brown_l", 2) + \
            path("M14 20 q4 -6 8 0 M58 14 q4 -6 8 0 M64 30 q3 -5 6 0", "none", "ink", 2) + \
            circle(18, 20, 1.8, "ink", stroke=None) + circle(62, 14, 1.8, "ink", stroke=None)
    elif name == "weapons":
        s = rect(10, 40, 60, 26, "wood", rx=2) + path("M10 48 L70 48 M10 58 L70 58", "none", "brown_d", 2) + \
            path("M20 44 L28 6 L32 10 L26 44", "grey_l", sw=2) + rect(16, 36, 16, 4, "brown_d", sw=2) + \
            path("M44 44 L56 12", "none", "ink", 6) + path("M44 44 L56 12", "none", "grey", 3.5) + \
            rect(52, 6, 12, 8, "grey_d", sw=2) + circle(60, 32, 6, "char") + path("M60 26 L64 20", "none", "ink", 2) + \
            poly([(64, 20), (68, 16), (66, 22)], "orange", sw=1.5) + \
            path("M36 52 L44 52 M30 62 L50 62", "none", "red", 2.5)
    elif name == "energic_cristal":
        s = ellipse(40, 64, 30, 6, "grey_d") + \
            poly([(40, 4), (50, 24), (46, 64), (34, 64), (30, 24)], "cyan", sw=2.5) + \
            poly([(20, 28), (28, 40), (30, 64), (16, 64), (12, 40)], "blue_l", sw=2.5) + \
            poly([(60, 22), (68, 38), (64, 64), (52, 64), (50, 36)], "purple_l", sw=2.5) + \
            poly([(40, 4), (50, 24), (40, 30)], "white", stroke=None, extra='fill-opacity="0.7"') + \
            bolt(40, 42, 9, "yellow") + \
            path("M8 14 L12 18 M72 10 L68 15 M70 50 L76 48", "none", "yellow", 2.5)
    elif name == "ruin":
        s = rect(6, 60, 68, 8, "grey_l", rx=1) + rect(12, 16, 12, 44, "grey_l") + rect(8, 10, 20, 7, "grey_l") + \
            path("M15 22 L15 56 M21 22 L21 56", "none", "grey", 2) + \
            path("M48 60 L48 34 L54 28 L60 36 L60 60 Z", "grey_l") + path("M51 38 L51 58 M57 40 L57 58", "none",
                                                                           "grey", 2) + \
            path("M28 64 L40 52 L52 60 L44 66 Z", "grey") + path("M24 30 Q30 20 34 30", "none", "green", 3) + \
            path("M12 16 L22 32", "none", "green", 2.5)
    elif name == "capsule":
        s = ellipse(40, 66, 30, 5, "soil") + \
            path("M16 64 L16 30 Q16 8 40 8 Q64 8 64 30 L64 64 Z", "grey_l", sw=3) + \
            path("M16 44 L64 44", "none", "orange", 4) + circle(40, 28, 12, "blue_d", sw=3) + \
            path("M34 22 Q38 18 42 20", "none", "white", 2.5) + path("M8 66 L16 52 M72 66 L64 52", "none", "ink", 3) + \
            path("M26 56 L54 56", "none", "grey", 2.5)
    elif name == "monolith":
        s = ellipse(40, 66, 22, 5, "grey_d") + poly([(28, 66), (30, 6), (52, 4), (52, 66)], "black", sw=3) + \
            path("M34 10 L34 60", "none", "purple_l", 2, 'stroke-opacity="0.6"') + \
            path("M14 18 L20 22 M66 16 L60 22 M12 40 L20 40 M68 38 L60 40", "none", "purple_l", 2.5)
    elif name == "flying_saucer":
        s = ellipse(40, 66, 34, 5, "soil") + \
            group("rotate(-14 40 40)", ellipse(40, 34, 12, 12, "cyan"), ellipse(40, 42, 34, 10, "grey_l", sw=3),
                  ellipse(40, 46, 20, 4, "grey"),
                  "".join(circle(x, 42, 2.5, "yellow", sw=1.2) for x in (16, 28, 40, 52, 64))) + \
            path("M62 24 q4 -6 0 -12 M70 30 q6 -8 0 -16", "none", "grey", 2.5) + poly([(8, 64), (18, 56), (26, 64)],
                                                                                      "soil", sw=2)
    elif name == "container":
        s = rect(6, 28, 68, 38, "red", sw=3) + "".join(line(x, 32, x, 62, "red_d", 2.5) for x in range(14, 70, 8)) + \
            rect(4, 24, 72, 6, "red_d", sw=2) + rect(58, 36, 10, 20, "red_d", sw=2) + \
            path("M12 66 L8 70 M70 66 L74 70", "none", "ink", 2.5) + path("M30 26 L40 14 L50 26", "none", "grey", 2.5)
    elif name == "ruin_archeo":
        s = path("M4 64 Q10 44 40 44 Q70 44 76 64 Z", "soil") + ellipse(40, 56, 24, 8, "brown_d") + \
            path("M28 54 Q34 50 40 54 Q46 58 52 54", "none", "cream", 3) + circle(26, 52, 3, "cream", sw=1.5) + \
            circle(54, 52, 3, "cream", sw=1.5) + path("M10 44 L10 26 M70 44 L70 26", "none", "wood", 3) + \
            path("M10 30 L70 30", "none", "yellow", 2) + poly([(10, 26), (18, 29), (10, 32)], "red", sw=1.5) + \
            path("M58 40 L68 14", "none", "ink", 5) + path("M58 40 L68 14", "none", "wood", 3) + \
            path("M60 16 Q68 6 78 14", "none", "grey", 4)
    elif name == "volcano":
        s = poly([(2, 68), (28, 16), (52, 16), (78, 68)], "char", sw=3) + \
            path("M28 16 Q40 22 52 16 L50 12 Q40 16 30 12 Z", "lava", sw=2) + \
            path("M34 18 L30 34 L36 44 L32 62 M46 18 L50 30 L46 40", "none", "lava", 3) + \
            circle(30, 6, 5, "grey_l", sw=2) + circle(40, 4, 4, "grey_l", sw=2) + circle(50, 8, 3.5, "grey_l", sw=2)
    elif name == "redball_distrib":
        s = rect(26, 44, 28, 24, "red", sw=3) + rect(34, 52, 12, 8, "grey_d", sw=2) + \
            circle(40, 26, 20, "blue_l", sw=3, extra='fill-opacity="0.7"') + \
            "".join(circle(x, y, 5, "red", sw=1.5) for x, y in [(32, 32), (42, 34), (50, 28), (36, 22), (46, 20),
                                                                 (28, 24)]) + \
            rect(34, 4, 12, 4, "red", sw=2) + path("M28 18 Q32 12 38 12", "none", "white", 2.5) + \
            rect(22, 66, 36, 4, "grey_d", sw=2)
    return svg(W, H, s)


# ---------------------------------------------------------------- buildings

BW, BH = 100, 100
GROUND_Y = 96


def base(x0, x1, fill="grey_l"):
    return rect(x0, GROUND_Y - 6, x1 - x0, 6, fill, sw=2.5, rx=1)


def window(x, y, w=8, h=8, fill="blue_l"):
    return rect(x, y, w, h, fill, sw=2) + line(x + w / 2, y, x + w / 2, y + h, "ink", 1.5)


def pennant(x, y, col="red"):
    return line(x, y, x, y - 16, "ink", 2) + poly([(x, y - 16), (x + 10, y - 12), (x, y - 8)], col, sw=1.5)


def house(lvl, lunar=False):
    s = ""
    if lunar:
        r = [18, 24, 30][lvl - 1]
        s += base(50 - r - 8, 50 + r + 8)
        s += path(f"M{50 - r} {GROUND_Y - 6} A{r} {r} 0 0 1 {50 + r} {GROUND_Y - 6} Z", "grey_l", sw=3)
        s += path(f"M{50 - r + 6} {GROUND_Y - 12} A{r - 6} {r - 6} 0 0 1 {50 + r - 6} {GROUND_Y - 12}", "none",
                  "blue_l", 3)
        s += rect(44, GROUND_Y - 22, 12, 16, "blue_d", sw=2, rx=5)
        if lvl >= 2:
            s += path(f"M8 {GROUND_Y - 6} A12 12 0 0 1 32 {GROUND_Y - 6} Z", "grey_l", sw=2.5) + \
                circle(20, GROUND_Y - 12, 3, "yellow", sw=1.5)
        if lvl >= 3:
            s += path(f"M68 {GROUND_Y - 6} A12 12 0 0 1 92 {GROUND_Y - 6} Z", "grey_l", sw=2.5) + \
                circle(80, GROUND_Y - 12, 3, "yellow", sw=1.5) + line(50, GROUND_Y - 6 - r, 50, GROUND_Y - 16 - r, "ink",
                                                                       2) + \
                circle(50, GROUND_Y - 18 - r, 3, "red", sw=1.5)
        return s
    w = [40, 52, 64][lvl - 1]
    h = [26, 40, 52][lvl - 1]
    x0 = 50 - w / 2
    s += base(x0 - 4, x0 + w + 4)
    s += rect(x0, GROUND_Y - 6 - h, w, h, "cream", sw=3)
    roof_y = GROUND_Y - 6 - h
    s += poly([(x0 - 6, roof_y + 2), (50, roof_y - 22 - lvl * 2), (x0 + w + 6, roof_y + 2)], "red", sw=3)
    s += rect(46, GROUND_Y - 22, 10, 16, "wood", sw=2)
    s += window(x0 + 5, GROUND_Y - 24) + window(x0 + w - 13, GROUND_Y - 24)
    if lvl >= 2:
        s += window(x0 + 5, roof_y + 6) + window(x0 + w - 13, roof_y + 6)
        s += rect(x0 + w - 14, roof_y - 16, 7, 12, "brown", sw=2)  # chimney
    if lvl >= 3:
        s += window(46, roof_y + 6) + circle(50, roof_y - 10, 4, "yellow", sw=1.5) + pennant(50, roof_y - 26, "gold")
    return s


def farm(lvl):
    s = base(4, 96, "soil")
    # Field rows.
    rows = [2, 3, 4][lvl - 1]
    for i in range(rows):
        y = GROUND_Y - 8 - i * 5
        s += path(f"M6 {y} L40 {y}", "none", "green", 3) + "".join(circle(x, y - 2, 2, "green_l", stroke=None)
                                                                    for x in range(9, 40, 7))
    bw = [30, 36, 42][lvl - 1]
    bh = [24, 30, 36][lvl - 1]
    x0 = 96 - bw - 4
    top = GROUND_Y - 6 - bh
    s += rect(x0, top, bw, bh, "red", sw=3) + poly([(x0 - 3, top + 2), (x0 + bw / 2, top - 14), (x0 + bw + 3, top + 2)],
                                                   "red_d", sw=3)
    s += rect(x0 + bw / 2 - 7, GROUND_Y - 22, 14, 16, "cream", sw=2) + \
        path(f"M{x0 + bw / 2 - 7} {GROUND_Y - 22} L{x0 + bw / 2 + 7} {GROUND_Y - 6} M{x0 + bw / 2 + 7} {GROUND_Y - 22} "
             f"L{x0 + bw / 2 - 7} {GROUND_Y - 6}", "none", "red_d", 2)
    if lvl >= 2:
        s += rect(x0 - 14, top - 14, 12, bh + 14, "grey_l", sw=2.5) + path(f"M{x0 - 14} {top - 14} Q{x0 - 8} {top - 24} "
                                                                             f"{x0 - 2} {top - 14} Z", "grey", sw=2)
    if lvl >= 3:
        s += "".join(ellipse(x, GROUND_Y - 32, 3, 6, "straw", sw=1.5) + line(x, GROUND_Y - 26, x, GROUND_Y - 10,
                                                                             "straw_d", 2) for x in (10, 18, 26))
        s += circle(x0 + bw / 2, top - 4, 3.5, "yellow", sw=1.5)
    return s


def hydroponic(lvl):
    s = base(6, 94)
    n = lvl + 1
    w = 80 / n
    for i in range(n):
        x = 10 + i * w
        h = 30 + lvl * 8
        s += rect(x, GROUND_Y - 6 - h, w - 6, h, "blue_l", sw=2.5, rx=3, extra='fill-opacity="0.85"')
        for j in range(3):
            y = GROUND_Y - 12 - j * (h / 3)
            s += line(x + 2, y, x + w - 8, y, "grey_d", 2) + circle(x + (w - 6) / 2, y - 4, 3.5, "green", sw=1.5)
        s += rect(x + (w - 6) / 2 - 2, GROUND_Y - 10 - h, 4, 4, "grey", sw=1.5)
    s += path(f"M8 {GROUND_Y - 14 - 30 - lvl * 8} L92 {GROUND_Y - 14 - 30 - lvl * 8}", "none", "grey", 3)
    if lvl >= 3:
        s += circle(50, GROUND_Y - 66, 5, "cyan", sw=2)
    return s


def greenhouse(lvl):
    w = [50, 66, 84][lvl - 1]
    h = [30, 38, 46][lvl - 1]
    x0 = 50 - w / 2
    s = base(x0 - 3, x0 + w + 3)
    s += path(f"M{x0} {GROUND_Y - 6} L{x0} {GROUND_Y - 6 - h * 0.5} Q{x0} {GROUND_Y - 6 - h} 50 {GROUND_Y - 6 - h} "
              f"Q{x0 + w} {GROUND_Y - 6 - h} {x0 + w} {GROUND_Y - 6 - h * 0.5} L{x0 + w} {GROUND_Y - 6} Z",
              "blue_l", sw=3, extra='fill-opacity="0.8"')
    for i in range(1, 3 + lvl):
        x = x0 + i * w / (3 + lvl)
        s += line(x, GROUND_Y - 6, x, GROUND_Y - 6 - h * 0.9, "grey_d", 1.5)
    for i in range(2 + lvl):
        x = x0 + 8 + i * (w - 16) / max(1, 1 + lvl)
        s += path(f"M{x} {GROUND_Y - 8} Q{x - 6} {GROUND_Y - 20} {x} {GROUND_Y - 24} Q{x + 6} {GROUND_Y - 20} {x} "
                  f"{GROUND_Y - 8} Z", "green", sw=1.5)
        s += circle(x, GROUND_Y - 22, 2.5, ["red", "orange", "magenta"][i % 3], stroke=None)
    if lvl >= 3:
        s += path(f"M40 {GROUND_Y - 6 - h} L50 {GROUND_Y - 16 - h} L60 {GROUND_Y - 6 - h}", "blue_l", sw=2.5)
    return s


def food_center(lvl):
    w = [50, 64, 80][lvl - 1]
    h = [30, 40, 50][lvl - 1]
    x0 = 50 - w / 2
    top = GROUND_Y - 6 - h
    s = base(x0 - 3, x0 + w + 3) + rect(x0, top, w, h, "cream", sw=3)
    # Striped awning.
    stripes = 5 + lvl
    sw_ = (w + 8) / stripes
    for i in range(stripes):
        s += path(f"M{x0 - 4 + i * sw_} {top} l{sw_} 0 l0 10 q{-sw_ / 2} 6 {-sw_} 0 Z", "red" if i % 2 == 0 else "white",
                  sw=1.5)
    s += rect(x0 + 4, GROUND_Y - 22, w - 8, 6, "wood", sw=2)
    s += "".join(circle(x0 + 10 + i * 9, GROUND_Y - 25, 3.5, ["red", "orange", "green_l", "yellow"][i % 4], sw=1.5)
                 for i in range(int((w - 14) / 9)))
    # Sign: an apple.
    s += circle(50, top - 10, 9, "red", sw=2.5) + path(f"M50 {top - 19} q3 -6 8 -5", "none", "green_d", 2.5)
    if lvl >= 2:
        s += window(x0 + 6, top + 14) + window(x0 + w - 14, top + 14)
    if lvl >= 3:
        s += pennant(x0 + 4, top, "gold") + pennant(x0 + w - 4, top, "gold")
    return s


def mine(lvl):
    hill = [52, 40, 28][lvl - 1]
    s = path(f"M{2 + (3 - lvl) * 6} {GROUND_Y} Q10 {hill} 50 {hill - 2} Q90 {hill} {98 - (3 - lvl) * 6} {GROUND_Y} Z",
             "grey", sw=3)
    s += path(f"M{20 + (3 - lvl) * 4} {hill + 14} l8 -3 M64 {hill + 8} l7 3", "none", "grey_d", 2)
    s += path(f"M34 {GROUND_Y} L34 62 Q50 50 66 62 L66 {GROUND_Y} Z", "black", sw=3)
    s += path(f"M30 {GROUND_Y} L30 60 Q50 44 70 60 L70 {GROUND_Y}", "none", "wood", 4)
    s += path(f"M10 {GROUND_Y - 2} L90 {GROUND_Y - 2} M14 {GROUND_Y - 6} L86 {GROUND_Y - 6}", "none", "grey_d", 2)
    s += rect(14, GROUND_Y - 18, 16, 10, "grey_d", sw=2) + circle(17, GROUND_Y - 7, 2.5, "char", sw=1.5) + \
        circle(27, GROUND_Y - 7, 2.5, "char", sw=1.5) + ellipse(22, GROUND_Y - 19, 7, 3, "grey_l", sw=1.5)
    if lvl >= 2:
        # Headframe.
        s += path(f"M60 40 L66 14 L82 14 L88 60 M66 14 L80 40", "none", "ink", 5) + \
            path(f"M60 40 L66 14 L82 14 L88 60 M66 14 L80 40", "none", "wood", 2.5) + circle(74, 14, 6, "grey_l", sw=2)
    if lvl >= 3:
        s += rect(6, 48, 20, 16, "rust", sw=2.5) + rect(12, 30, 6, 18, "grey_d", sw=2) + \
            circle(15, 24, 4.5, "grey_l", sw=1.5) + circle(50, 56, 3.5, "yellow", sw=1.5) + \
            line(50, 46, 50, 52, "ink", 1.5)
        s += rect(74, GROUND_Y - 18, 16, 10, "grey_d", sw=2) + ellipse(82, GROUND_Y - 19, 7, 3, "gold", sw=1.5) + \
            circle(77, GROUND_Y - 7, 2.5, "char", sw=1.5) + circle(87, GROUND_Y - 7, 2.5, "char", sw=1.5)
    return s


def well(lvl):
    s = base(18, 82)
    if lvl == 1:
        s += rect(32, 66, 36, 24, "grey_l", sw=3) + path("M32 74 L68 74 M32 82 L68 82 M44 66 L44 74 M56 74 L56 82",
                                                         "none", "grey", 1.5)
        s += path("M34 66 L34 38 M66 66 L66 38", "none", "wood", 4) + poly([(28, 40), (50, 26), (72, 40)], "red",
                                                                            sw=2.5)
        s += line(50, 44, 50, 56, "ink", 1.5) + rect(45, 56, 10, 8, "wood", sw=2) + \
            path("M47 58 L53 58", "none", "blue", 2)
    elif lvl == 2:
        s += rect(26, 58, 48, 32, "grey_l", sw=3) + rect(36, 64, 28, 12, "blue", sw=2)
        s += rect(60, 28, 8, 32, "grey_d", sw=2.5) + path("M68 32 L84 32 L84 40", "none", "ink", 5) + \
            path("M68 32 L84 32 L84 40", "none", "grey", 2.5) + path("M84 42 q-3 6 0 8 q3 -2 0 -8", "blue_l", sw=1.5)
        s += path("M64 28 L52 18", "none", "ink", 3) + circle(52, 18, 3, "red", sw=1.5)
    else:
        s += path("M30 90 L38 40 M70 90 L62 40 M34 66 L66 66 M36 52 L64 52", "none", "ink", 5) + \
            path("M30 90 L38 40 M70 90 L62 40 M34 66 L66 66 M36 52 L64 52", "none", "grey", 2.5)
        s += rect(26, 14, 48, 28, "blue", sw=3, rx=4) + path("M26 24 L74 24", "none", "blue_l", 3) + \
            path("M40 6 L60 6 L66 14 L34 14 Z", "grey_d", sw=2.5) + path("M50 30 q-6 8 0 10 q6 -2 0 -10", "white",
                                                                        stroke=None)
    return s


def press(lvl):
    w = [46, 58, 72][lvl - 1]
    h = [34, 44, 54][lvl - 1]
    x0 = 50 - w / 2
    top = GROUND_Y - 6 - h
    s = base(x0 - 4, x0 + w + 4) + rect(x0, top, w, h, "brown_l", sw=3)
    s += poly([(x0 - 4, top + 2), (x0 + w / 2, top - 12), (x0 + w + 4, top + 2)], "brown_d", sw=3)
    # The screw press with its wheel.
    s += rect(44, top + 8, 12, 8, "grey_d", sw=2) + line(50, top + 16, 50, GROUND_Y - 26, "grey", 4) + \
        rect(38, GROUND_Y - 26, 24, 6, "grey_d", sw=2)
    s += "".join(rect(38, GROUND_Y - 20 + i * 4, 24, 4, "white", sw=1.2) for i in range(3))
    s += circle(50, top + 4, 6, "none", sw=2.5) + line(42, top + 4, 58, top + 4, "ink", 2)
    # The paper roll the mill turns out.
    s += rect(x0 + w - 6, GROUND_Y - 24, 16, 18, "white", sw=2.5) + ellipse(x0 + w + 10, GROUND_Y - 15, 4, 9, "white",
                                                                            sw=2.5) + \
        ellipse(x0 + w + 10, GROUND_Y - 15, 1.5, 3, "grey_l", stroke=None)
    if lvl >= 2:
        s += "".join(rect(x0 + 4, GROUND_Y - 10 - i * 4, 12, 4, "white", sw=1.2) for i in range(3))
        s += "".join(rect(x0 + 18, GROUND_Y - 10 - i * 4, 12, 4, "cream", sw=1.2) for i in range(4))
    if lvl >= 3:
        s += rect(x0 + w - 14, top - 24, 8, 18, "brown", sw=2) + circle(x0 + w - 10, top - 28, 4, "grey_l", sw=1.5) + \
            pennant(x0 + w / 2, top - 12, "blue")
    return s


def foundry(lvl):
    w = [48, 60, 74][lvl - 1]
    h = [30, 38, 46][lvl - 1]
    x0 = 50 - w / 2 - 4
    top = GROUND_Y - 6 - h
    s = base(x0 - 4, x0 + w + 12)
    chim_h = [30, 42, 54][lvl - 1]
    s += rect(x0 + w - 14, top - chim_h, 12, chim_h + 4, "red_d", sw=2.5)
    if lvl >= 2:
        s += rect(x0 + 6, top - chim_h + 12, 10, chim_h - 8, "red_d", sw=2.5)
    s += circle(x0 + w - 8, top - chim_h - 6, 5, "grey_l", sw=2) + circle(x0 + w - 2, top - chim_h - 12, 4, "grey_l",
                                                                           sw=2)
    s += rect(x0, top, w, h, "rust", sw=3) + path(f"M{x0} {top + 10} L{x0 + w} {top + 10}", "none", "rust_d", 2)
    # The glowing furnace mouth and the crucible pouring.
    s += path(f"M{x0 + 8} {GROUND_Y - 6} L{x0 + 8} {GROUND_Y - 20} Q{x0 + 18} {GROUND_Y - 30} {x0 + 28} {GROUND_Y - 20} "
              f"L{x0 + 28} {GROUND_Y - 6} Z", "lava", sw=2.5) + \
        path(f"M{x0 + 12} {GROUND_Y - 8} Q{x0 + 18} {GROUND_Y - 20} {x0 + 24} {GROUND_Y - 8} Z", "yellow", stroke=None)
    s += rect(x0 + w + 1, GROUND_Y - 18, 10, 10, "grey_d", sw=2) + \
        rect(x0 + w + 3, GROUND_Y - 22, 6, 4, "orange", sw=1.5)
    if lvl >= 3:
        s += "".join(rect(x0 + 34 + i * 9, top + 16, 6, 8, "yellow", sw=1.5) for i in range(3))
    return s


def gear(cx, cy, r, fill, teeth=8):
    pts = []
    for i in range(teeth * 2):
        a = math.radians(i * 180 / teeth)
        rr = r if i % 2 == 0 else r * 0.78
        a2 = math.radians((i + 1) * 180 / teeth)
        pts += [(cx + rr * math.cos(a), cy + rr * math.sin(a)), (cx + rr * math.cos(a2), cy + rr * math.sin(a2))]
    return poly(pts, fill, sw=2) + circle(cx, cy, r * 0.3, "grey_l", sw=2)


def assemblage(lvl):
    w = [52, 66, 82][lvl - 1]
    h = [30, 36, 44][lvl - 1]
    x0 = 50 - w / 2
    top = GROUND_Y - 6 - h
    s = base(x0 - 4, x0 + w + 4)
    # Saw-tooth factory roof.
    teeth = 2 + lvl
    tw = w / teeth
    roof = [(x0, top)]
    for i in range(teeth):
        roof += [(x0 + i * tw, top - 12), (x0 + (i + 1) * tw, top)]
    s += poly(roof + [(x0 + w, GROUND_Y - 6), (x0, GROUND_Y - 6)], "blue_l", sw=3)
    s += rect(x0, top, w, h, "grey_l", sw=3)
    s += gear(x0 + 16, top + h / 2, 10, "gold")
    s += rect(x0 + 30, GROUND_Y - 16, w - 34, 6, "char", sw=2) + \
        "".join(rect(x0 + 34 + i * 10, GROUND_Y - 24, 7, 7, "orange", sw=1.5) for i in range(int((w - 38) / 10)))
    if lvl >= 2:
        s += gear(x0 + w - 12, top + 10, 7, "grey")
    if lvl >= 3:
        s += rect(x0 + w - 10, top - 28, 8, 18, "grey_d", sw=2) + circle(x0 + w - 6, top - 32, 4, "grey_l", sw=1.5)
    return s


def recycle_arrows(cx, cy, r, fill="green"):
    s = ""
    for k in range(3):
        a = k * 120
        s += group(f"rotate({a} {cx} {cy})",
                   path(f"M{cx - r * 0.2} {cy - r} L{cx + r * 0.6} {cy - r * 0.2} L{cx + r * 0.85} {cy - r * 0.5} "
                        f"L{cx + r * 0.9} {cy + r * 0.1} L{cx + r * 0.3} {cy} L{cx + r * 0.5} {cy - r * 0.2} "
                        f"L{cx - r * 0.15} {cy - r * 0.7} Z", fill, sw=1.5))
    return s


def recycle(lvl):
    w = [50, 62, 76][lvl - 1]
    h = [30, 38, 46][lvl - 1]
    x0 = 50 - w / 2
    top = GROUND_Y - 6 - h
    s = base(x0 - 4, x0 + w + 4) + rect(x0, top, w, h, "green_l", sw=3)
    s += rect(x0 - 2, top - 6, w + 4, 8, "green_d", sw=2.5)
    s += circle(x0 + w / 2, top + h / 2 - 2, 12, "white", sw=2) + recycle_arrows(x0 + w / 2, top + h / 2 - 2, 10)
    s += rect(x0 + 4, GROUND_Y - 16, 10, 10, "blue", sw=2) + rect(x0 + w - 14, GROUND_Y - 16, 10, 10, "gold", sw=2)
    if lvl >= 2:
        s += rect(x0 + w + 2, GROUND_Y - 24, 14, 18, "grey", sw=2.5) + path(f"M{x0 + w + 2} {GROUND_Y - 24} "
                                                                             f"L{x0 + w - 8} {top + 8}", "none",
                                                                             "grey_d", 4)
    if lvl >= 3:
        s += path(f"M{x0 - 2} {top - 6} L{x0 + w / 2} {top - 22} L{x0 + w + 2} {top - 6} Z", "green", sw=2.5) + \
            circle(x0 + w / 2, top - 10, 3, "yellow", sw=1.5)
    return s


def synthesis(lvl):
    r = [16, 20, 24][lvl - 1]
    s = base(14, 86)
    s += rect(20, GROUND_Y - 24, 60, 18, "grey_d", sw=3)
    s += rect(50 - r, GROUND_Y - 24 - 2 * r, 2 * r, 2 * r, "purple_l", sw=3, rx=r)
    s += circle(50, GROUND_Y - 24 - r, r * 0.6, "cyan", sw=2)
    s += ellipse(50, GROUND_Y - 24 - r, r * 0.9, r * 0.3, "none", sw=1.5) + \
        group(f"rotate(60 50 {GROUND_Y - 24 - r})", ellipse(50, GROUND_Y - 24 - r, r * 0.9, r * 0.3, "none", sw=1.5)) + \
        group(f"rotate(-60 50 {GROUND_Y - 24 - r})", ellipse(50, GROUND_Y - 24 - r, r * 0.9, r * 0.3, "none", sw=1.5))
    s += circle(50, GROUND_Y - 24 - r, 3, "magenta", sw=1.2)
    if lvl >= 2:
        s += path(f"M24 {GROUND_Y - 24} L24 40 L14 40 M76 {GROUND_Y - 24} L76 40 L86 40", "none", "ink", 5) + \
            path(f"M24 {GROUND_Y - 24} L24 40 L14 40 M76 {GROUND_Y - 24} L76 40 L86 40", "none", "grey", 2.5) + \
            circle(14, 36, 5, "green_l", sw=2) + circle(86, 36, 5, "magenta", sw=2)
    if lvl >= 3:
        s += poly(star_points(50, 14, 8, 3.5), "yellow", sw=1.5)
    return s


def energy_basic(lvl):
    w = [40, 52, 64][lvl - 1]
    h = [28, 34, 42][lvl - 1]
    x0 = 50 - w / 2 - 6
    top = GROUND_Y - 6 - h
    s = base(x0 - 4, x0 + w + 20)
    s += rect(x0 + w - 12, top - 22 - lvl * 4, 9, 26 + lvl * 4, "grey_d", sw=2.5)
    s += circle(x0 + w - 7, top - 28 - lvl * 4, 5, "grey", sw=2)
    s += rect(x0, top, w, h, "gold_d", sw=3)
    s += circle(x0 + w / 2 - 2, top + h / 2, 10, "yellow", sw=2.5) + bolt(x0 + w / 2 - 2, top + h / 2, 7, "orange")
    # Wood pile for the burner.
    s += "".join(circle(x0 + w + 6 + (i % 2) * 6, GROUND_Y - 10 - (i // 2) * 6, 3.5, "wood", sw=1.5) for i in
                 range(2 * lvl))
    if lvl >= 3:
        s += path(f"M{x0 + w + 14} {GROUND_Y - 6} L{x0 + w + 14} {top - 10} M{x0 + w + 8} {top - 4} "
                  f"L{x0 + w + 20} {top - 4}", "none", "wood", 3) + path(f"M{x0 + w + 14} {top - 10} L{x0 + w / 2} "
                                                                         f"{top}", "none", "ink", 1.2)
    return s


def wind_mast(lvl):
    h = [50, 64, 78][lvl - 1]
    s = base(36, 64)
    s += poly([(46, GROUND_Y - 6), (48, GROUND_Y - 6 - h), (52, GROUND_Y - 6 - h), (54, GROUND_Y - 6)], "white", sw=2.5)
    hub_y = GROUND_Y - 6 - h
    s += rect(44, hub_y - 5, 16, 9, "grey_l", sw=2.5, rx=3)
    if lvl >= 2:
        s += rect(40, GROUND_Y - 16, 8, 10, "grey", sw=2) + bolt(44, GROUND_Y - 11, 4, "yellow")
    if lvl >= 3:
        s += line(60, GROUND_Y - 20, 76, GROUND_Y - 20, "grey_d", 2) + rect(66, GROUND_Y - 18, 16, 12, "blue_d", sw=2)
        s += path(f"M49 {GROUND_Y - 24} L51 {GROUND_Y - 24}", "none", "red", 3)
    return s


def rotor(frame):
    """One frame of the turbine rotor: three blades turned by 30 degrees a frame about the middle."""
    W = H = 80
    cx = cy = 40
    s = ""
    for k in range(3):
        a = frame * 30 + k * 120
        s += group(f"rotate({a} {cx} {cy})",
                   path(f"M{cx - 3} {cy} Q{cx - 6} {cy - 26} {cx} {cy - 38} Q{cx + 5} {cy - 24} {cx + 3} {cy} Z",
                        "white", sw=2.5),
                   path(f"M{cx - 1} {cy - 30} L{cx + 1} {cy - 36}", "none", "red", 3))
    s += circle(cx, cy, 5, "grey_l", sw=2.5)
    return svg(W, H, s)


def thermometer(x, y, h):
    return (rect(x - 3.5, y, 7, h, "white", sw=2, rx=3.5) + circle(x, y + h + 3, 5.5, "red", sw=2) +
            rect(x - 1.5, y + h * 0.35, 3, h * 0.65 + 2, "red", stroke=None))


def heat(lvl):
    """A geothermal plant: steam from a glowing vent in the ground is piped into a turbine hall."""
    s = base(4, 96)
    w = [40, 50, 60][lvl - 1]
    h = [24, 30, 36][lvl - 1]
    x0 = 96 - w - 4
    top = GROUND_Y - 6 - h
    # The vent, its glow and its steam.
    s += path(f"M6 {GROUND_Y - 6} Q10 {GROUND_Y - 16} 18 {GROUND_Y - 16} Q26 {GROUND_Y - 16} 30 {GROUND_Y - 6} Z",
              "char", sw=2.5) + ellipse(18, GROUND_Y - 14, 6, 2.5, "lava", sw=1.5)
    steam = [(18, GROUND_Y - 26, 6), (14, GROUND_Y - 38, 7), (22, GROUND_Y - 50, 8)][:lvl + 1]
    s += "".join(circle(x, y, r, "white", sw=2) for x, y, r in steam)
    # The pipe from vent to hall.
    s += path(f"M24 {GROUND_Y - 14} L24 {top + 8} L{x0} {top + 8}", "none", "ink", 7) + \
        path(f"M24 {GROUND_Y - 14} L24 {top + 8} L{x0} {top + 8}", "none", "grey_l", 4)
    s += rect(x0, top, w, h, "red_d", sw=3) + rect(x0 - 2, top - 5, w + 4, 6, "grey_d", sw=2.5)
    s += thermometer(x0 + w / 2, top + 4, h - 16)
    s += window(x0 + 5, top + 8, 8, 8, "orange") + window(x0 + w - 13, top + 8, 8, 8, "orange")
    if lvl >= 2:
        s += "".join(path(f"M{x} {top - 8} q3 -5 0 -10 q-3 -5 0 -10", "none", "lava", 2.5) for x in (x0 + 8, x0 + w - 8))
    if lvl >= 3:
        s += path(f"M34 {GROUND_Y - 6} L34 {top + 20} L{x0} {top + 20}", "none", "ink", 7) + \
            path(f"M34 {GROUND_Y - 6} L34 {top + 20} L{x0} {top + 20}", "none", "grey_l", 4) + \
            bolt(x0 + w / 2, top - 16, 7)
    return s


def solar(lvl):
    s = base(4, 96)
    n = lvl + 1
    for i in range(n):
        w = 84 / n
        x = 8 + i * w
        s += line(x + w / 2 - 2, GROUND_Y - 6, x + w / 2 - 2, GROUND_Y - 20, "grey_d", 3)
        s += poly([(x, GROUND_Y - 20), (x + 6, GROUND_Y - 40), (x + w - 2, GROUND_Y - 40), (x + w - 8, GROUND_Y - 20)],
                  "blue_d", sw=2.5)
        s += path(f"M{x + 3} {GROUND_Y - 30} L{x + w - 5} {GROUND_Y - 30} M{x + w / 2} {GROUND_Y - 40} "
                  f"L{x + w / 2 - 4} {GROUND_Y - 20}", "none", "blue_l", 1.5)
    s += circle(80 if lvl < 3 else 50, 18, 8 + lvl, "yellow", sw=2)
    if lvl >= 3:
        s += "".join(line(50 + 14 * math.cos(math.radians(a)), 18 + 14 * math.sin(math.radians(a)),
                          50 + 19 * math.cos(math.radians(a)), 18 + 19 * math.sin(math.radians(a)), "orange", 2.5)
                     for a in range(0, 360, 45))
    return s


def trefoil(cx, cy, r):
    s = circle(cx, cy, r, "yellow", sw=2)
    for k in range(3):
        s += group(f"rotate({k * 120} {cx} {cy})",
                   path(f"M{cx} {cy} L{cx - r * 0.45} {cy - r * 0.8} A{r * 0.9} {r * 0.9} 0 0 1 {cx + r * 0.45} "
                        f"{cy - r * 0.8} Z", "black", stroke=None))
    return s + circle(cx, cy, r * 0.18, "yellow", stroke=None)


def nuclear(lvl):
    s = base(4, 96)
    # Cooling tower.
    tw = [30, 34, 38][lvl - 1]
    th = [46, 56, 66][lvl - 1]
    x = 30
    s += path(f"M{x - tw / 2} {GROUND_Y - 6} Q{x - tw / 2 + 9} {GROUND_Y - 6 - th / 2} {x - tw / 2 + 4} "
              f"{GROUND_Y - 6 - th} L{x + tw / 2 - 4} {GROUND_Y - 6 - th} Q{x + tw / 2 - 9} {GROUND_Y - 6 - th / 2} "
              f"{x + tw / 2} {GROUND_Y - 6} Z", "grey_l", sw=3)
    s += circle(x - 4, GROUND_Y - 12 - th, 6, "white", sw=2) + circle(x + 5, GROUND_Y - 16 - th, 5, "white", sw=2)
    # Reactor dome.
    r = [16, 19, 22][lvl - 1]
    s += rect(62 - r, GROUND_Y - 6 - r, 2 * r, r, "grey_l", sw=3)
    s += path(f"M{62 - r} {GROUND_Y - 6 - r} A{r} {r} 0 0 1 {62 + r} {GROUND_Y - 6 - r} Z", "grey_l", sw=3)
    s += trefoil(62, GROUND_Y - 6 - r, 8)
    if lvl >= 2:
        s += rect(84, GROUND_Y - 30, 10, 24, "grey_d", sw=2)
    if lvl >= 3:
        s += path(f"M{62 - r} {GROUND_Y - 14} L{62 + r} {GROUND_Y - 14}", "none", "yellow", 3)
    return s


def art_center(lvl):
    w = [50, 64, 80][lvl - 1]
    h = [28, 34, 42][lvl - 1]
    x0 = 50 - w / 2
    top = GROUND_Y - 10 - h
    s = rect(x0 - 4, GROUND_Y - 10, w + 8, 4, "cream", sw=2) + base(x0 - 8, x0 + w + 8, "cream")
    s += rect(x0, top, w, h, "cream", sw=3)
    ncol = 3 + lvl
    for i in range(ncol):
        x = x0 + 4 + i * (w - 8) / (ncol - 1)
        s += rect(x - 2.5, top + 4, 5, h - 4, "white", sw=1.5)
    s += poly([(x0 - 6, top), (50, top - 16 - lvl * 2), (x0 + w + 6, top)], "cream", sw=3)
    # A painter's palette in the pediment.
    s += path(f"M42 {top - 4} Q42 {top - 14} 52 {top - 13} Q60 {top - 12} 58 {top - 6} Q52 {top - 6} 54 {top - 3} "
              f"Q50 {top} 42 {top - 4} Z", "wood", sw=1.5) + \
        circle(46, top - 9, 1.6, "red", stroke=None) + circle(51, top - 10, 1.6, "blue", stroke=None) + \
        circle(55, top - 8, 1.6, "gold", stroke=None)
    if lvl >= 3:
        s += pennant(x0, top, "magenta") + pennant(x0 + w, top, "magenta")
    return s


def jewelery(lvl):
    w = [46, 60, 74][lvl - 1]
    h = [32, 40, 48][lvl - 1]
    x0 = 50 - w / 2
    top = GROUND_Y - 6 - h
    s = base(x0 - 3, x0 + w + 3) + rect(x0, top, w, h, "purple", sw=3)
    s += rect(x0 - 3, top - 6, w + 6, 7, "gold", sw=2.5)
    s += rect(x0 + 6, GROUND_Y - 26, w - 12, 14, "blue_l", sw=2)
    s += "".join(gem(x0 + 13 + i * 10, GROUND_Y - 19, 3.5, ["red", "green", "cyan", "magenta", "gold"][i % 5])
                 for i in range(int((w - 16) / 10)))
    # The big diamond sign.
    s += gem(50, top - 16, 10, "cyan")
    if lvl >= 2:
        s += circle(x0 + 8, top + 8, 3, "gold", sw=1.5) + circle(x0 + w - 8, top + 8, 3, "gold", sw=1.5)
    if lvl >= 3:
        s += poly([(36, top - 6), (38, top - 30), (44, top - 22), (50, top - 34), (56, top - 22), (62, top - 30),
                   (64, top - 6)], "gold", sw=2.5) + gem(50, top - 16, 7, "red")
    return s


def alchemy(lvl):
    s = base(12, 88, "purple_d")
    if lvl >= 3:
        s += path(f"M14 {GROUND_Y - 6} L14 40 Q14 14 50 14 Q86 14 86 40 L86 {GROUND_Y - 6} L76 {GROUND_Y - 6} L76 42 "
                  f"Q76 24 50 24 Q24 24 24 42 L24 {GROUND_Y - 6} Z", "purple", sw=3)
        s += "".join(circle(x, y, 2.2, "cyan", stroke=None) for x, y in [(19, 50), (22, 30), (50, 19), (78, 30),
                                                                            (81, 50)])
    w = [40, 52, 64][lvl - 1]
    s += rect(50 - w / 2, GROUND_Y - 26, w, 20, "grey", sw=3) + \
        path(f"M{50 - w / 2} {GROUND_Y - 20} L{50 + w / 2} {GROUND_Y - 20}", "none", "purple_l", 2)
    # Cauldron with bubbling potion.
    s += path(f"M34 {GROUND_Y - 26} Q34 {GROUND_Y - 50} 50 {GROUND_Y - 50} Q66 {GROUND_Y - 50} 66 {GROUND_Y - 26} Z",
              "char", sw=3)
    s += ellipse(50, GROUND_Y - 48, 16, 4, "green_l", sw=2)
    s += circle(46, GROUND_Y - 56, 3.5, "green_l", sw=1.5) + circle(54, GROUND_Y - 62, 2.5, "green_l", sw=1.5)
    if lvl >= 2:
        s += "".join(rect(x - 2, GROUND_Y - 42, 4, 16, "cream", sw=1.5) +
                     path(f"M{x} {GROUND_Y - 42} q-3 -5 0 -9 q3 4 0 9", "orange", sw=1.2) for x in (22, 78))
    if lvl >= 3:
        s += poly(star_points(50, 8, 7, 3, 6), "yellow", sw=1.5)
    return s


def research(lvl):
    w = [46, 58, 70][lvl - 1]
    h = [24, 30, 38][lvl - 1]
    x0 = 50 - w / 2
    top = GROUND_Y - 6 - h
    r = [14, 18, 22][lvl - 1]
    s = base(x0 - 3, x0 + w + 3) + rect(x0, top, w, h, "white", sw=3)
    s += path(f"M{50 - r} {top} A{r} {r} 0 0 1 {50 + r} {top} Z", "blue_l", sw=3)
    s += path(f"M50 {top - r * 0.6} L{50 + r + 8} {top - r - 10}", "none", "ink", 6) + \
        path(f"M50 {top - r * 0.6} L{50 + r + 8} {top - r - 10}", "none", "grey_d", 3.5)
    s += path(f"M{x0 + 6} {GROUND_Y - 10} L{x0 + 10} {GROUND_Y - 20} L{x0 + 10} {GROUND_Y - 26} L{x0 + 14} "
              f"{GROUND_Y - 26} L{x0 + 14} {GROUND_Y - 20} L{x0 + 18} {GROUND_Y - 10} Z", "green_l", sw=2)
    s += window(x0 + w - 16, top + 6)
    if lvl >= 2:
        s += path(f"M{x0 + 22} {GROUND_Y - 10} L{x0 + 22} {GROUND_Y - 26} L{x0 + 28} {GROUND_Y - 26} L{x0 + 28} "
                  f"{GROUND_Y - 10} Z", "magenta", sw=2)
    if lvl >= 3:
        s += poly(star_points(20, 18, 6, 2.5), "yellow", sw=1.5) + poly(star_points(84, 12, 5, 2), "yellow", sw=1.5)
    return s


def school(lvl):
    w = [46, 60, 76][lvl - 1]
    h = [28, 36, 44][lvl - 1]
    x0 = 50 - w / 2
    top = GROUND_Y - 6 - h
    s = base(x0 - 3, x0 + w + 3) + rect(x0, top, w, h, "orange", sw=3)
    s += poly([(x0 - 4, top + 2), (50, top - 14), (x0 + w + 4, top + 2)], "red_d", sw=3)
    # Bell tower.
    s += rect(44, top - 30, 12, 18, "cream", sw=2.5) + poly([(42, top - 30), (50, top - 40), (58, top - 30)], "red_d",
                                                              sw=2.5)
    s += path(f"M46 {top - 18} Q46 {top - 27} 50 {top - 27} Q54 {top - 27} 54 {top - 18} Z", "gold", sw=1.5)
    s += rect(45, GROUND_Y - 22, 10, 16, "wood", sw=2)
    # An open book over the door.
    s += path(f"M42 {top + 6} L50 {top + 9} L58 {top + 6} L58 {top + 14} L50 {top + 17} L42 {top + 14} Z", "white",
              sw=1.5) + line(50, top + 9, 50, top + 17, "ink", 1.2)
    s += window(x0 + 5, GROUND_Y - 24) + window(x0 + w - 13, GROUND_Y - 24)
    if lvl >= 2:
        s += window(x0 + 5, top + 6) + window(x0 + w - 13, top + 6)
    if lvl >= 3:
        s += pennant(x0 + 2, top + 2, "blue") + window(x0 + 16, GROUND_Y - 24) + window(x0 + w - 24, GROUND_Y - 24)
    return s


def canon(lvl):
    s = base(8, 92, "grey")
    w = [50, 62, 76][lvl - 1]
    h = [16, 22, 28][lvl - 1]
    x0 = 50 - w / 2
    top = GROUND_Y - 6 - h
    # Fortified base with battlements.
    s += rect(x0, top, w, h, "grey_l", sw=3)
    n = 3 + lvl
    for i in range(n):
        s += rect(x0 + i * w / n + 1, top - 6, w / n - 4, 7, "grey_l", sw=2)
    L = [34, 40, 46][lvl - 1]
    s += group(f"rotate(-30 50 {top - 10})", rect(44, top - 18, L, 14, "char", sw=3, rx=4),
               rect(44 + L - 4, top - 20, 6, 18, "char", sw=2.5, rx=2))
    s += circle(50, top - 8, 10, "wood", sw=3) + circle(50, top - 8, 3, "grey", sw=1.5)
    s += circle(x0 + 8, top - 14, 4, "black", sw=1.5) + circle(x0 + 14, top - 14, 4, "black", sw=1.5)
    if lvl >= 3:
        s += pennant(x0 + w - 4, top - 6, "red")
    return s


def missile_silo(lvl):
    s = base(8, 92, "grey")
    h = [36, 48, 60][lvl - 1]
    # The silo's rim with hazard stripes.
    s += rect(24, GROUND_Y - 20, 52, 14, "yellow", sw=3)
    s += "".join(path(f"M{x} {GROUND_Y - 6} L{x + 8} {GROUND_Y - 20} L{x + 14} {GROUND_Y - 20} L{x + 6} {GROUND_Y - 6} Z",
                      "black", stroke=None) for x in range(24, 72, 12))
    s += rect(24, GROUND_Y - 20, 52, 14, "none", sw=3)
    # The missile: olive drab with a red warhead and black fins.
    top = GROUND_Y - 20 - h
    s += path(f"M44 {GROUND_Y - 20} L44 {top + 12} L50 {top} L56 {top + 12} L56 {GROUND_Y - 20} Z", "olive", sw=3)
    s += path(f"M44 {top + 12} L50 {top} L56 {top + 12} Z", "red", sw=2.5)
    s += poly([(44, GROUND_Y - 34), (36, GROUND_Y - 20), (44, GROUND_Y - 20)], "black", sw=2) + \
        poly([(56, GROUND_Y - 34), (64, GROUND_Y - 20), (56, GROUND_Y - 20)], "black", sw=2)
    s += path(f"M44 {top + 22} L56 {top + 22}", "none", "yellow", 2.5)
    if lvl >= 2:
        s += path(f"M72 {GROUND_Y - 20} L72 {top + 8} M72 {top + 14} L57 {top + 14} M72 {top + 30} L57 {top + 30}",
                  "none", "ink", 4) + \
            path(f"M72 {GROUND_Y - 20} L72 {top + 8} M72 {top + 14} L57 {top + 14} M72 {top + 30} L57 {top + 30}",
                 "none", "grey_l", 2)
        s += circle(72, top + 6, 3, "red", sw=1.5)
    if lvl >= 3:
        s += path(f"M28 {GROUND_Y - 20} L28 {top + 16} M28 {top + 22} L43 {top + 22}", "none", "ink", 4) + \
            path(f"M28 {GROUND_Y - 20} L28 {top + 16} M28 {top + 22} L43 {top + 22}", "none", "grey_l", 2)
        s += rect(10, GROUND_Y - 22, 12, 16, "olive_d", sw=2) + path(f"M16 {GROUND_Y - 22} L16 {GROUND_Y - 34}",
                                                                       "none", "ink", 2) + \
            poly([(16, GROUND_Y - 34), (24, GROUND_Y - 31), (16, GROUND_Y - 28)], "red", sw=1.5)
    return s


def laser(lvl):
    s = base(14, 86, "grey")
    w = [34, 44, 54][lvl - 1]
    s += path(f"M{50 - w / 2} {GROUND_Y - 6} L{50 - w / 3} {GROUND_Y - 26} L{50 + w / 3} {GROUND_Y - 26} "
              f"L{50 + w / 2} {GROUND_Y - 6} Z", "grey_d", sw=3)
    r = [12, 14, 16][lvl - 1]
    cy = GROUND_Y - 26 - r
    s += circle(50, cy, r, "grey_l", sw=3)
    L = [26, 32, 38][lvl - 1]
    if lvl >= 3:
        s += group(f"rotate(-20 50 {cy})", rect(50, cy - 3, L - 6, 6, "char", sw=2.5),
                   rect(50 + L - 6, cy - 5, 5, 10, "red", sw=2))
    s += group(f"rotate(-35 50 {cy})", rect(50, cy - 4, L, 8, "char", sw=2.5),
               rect(50 + L, cy - 6, 6, 12, "red", sw=2), path(f"M{50 + L + 8} {cy} L{50 + L + 30} {cy}", "none", "red",
                                                              3, 'stroke-opacity="0.8"'))
    s += circle(50, cy, r * 0.45, "red", sw=2)
    if lvl >= 2:
        s += rect(50 - w / 2 - 4, GROUND_Y - 12, w + 8, 6, "grey", sw=2.5)
        s += path(f"M{50 - r} {cy} L{50 - r - 12} {cy - 14}", "none", "ink", 2) + circle(50 - r - 12, cy - 16, 3.5,
                                                                                          "cyan", sw=1.5)
    if lvl >= 3:
        s += rect(18, GROUND_Y - 20, 12, 14, "grey_d", sw=2) + rect(70, GROUND_Y - 20, 12, 14, "grey_d", sw=2) + \
            bolt(24, GROUND_Y - 13, 5) + bolt(76, GROUND_Y - 13, 5)
    return s


def shield_emblem(cx, cy, s_, fill="blue"):
    return path(f"M{cx} {cy - s_} L{cx + s_ * 0.85} {cy - s_ * 0.65} Q{cx + s_ * 0.85} {cy + s_ * 0.5} {cx} {cy + s_} "
                f"Q{cx - s_ * 0.85} {cy + s_ * 0.5} {cx - s_ * 0.85} {cy - s_ * 0.65} Z", fill, sw=2.5)


def shield(lvl):
    s = base(10, 90, "grey")
    r = [24, 32, 40][lvl - 1]
    s += path(f"M{50 - r} {GROUND_Y - 6} A{r} {r} 0 0 1 {50 + r} {GROUND_Y - 6} Z", "blue_l", sw=2.5,
              extra='fill-opacity="0.55"')
    s += rect(40, GROUND_Y - 22, 20, 16, "grey_d", sw=2.5) + line(50, GROUND_Y - 22, 50, GROUND_Y - 28 - r / 3, "ink", 3)
    s += shield_emblem(50, GROUND_Y - 34 - r / 3, 8 + lvl)
    s += line(50, GROUND_Y - 40 - r / 3, 50, GROUND_Y - 28 - r / 3, "white", 2)
    if lvl >= 2:
        s += path(f"M{50 - r + 6} {GROUND_Y - 14} A{r - 6} {r - 6} 0 0 1 {50 + r - 6} {GROUND_Y - 14}", "none",
                  "cyan", 2)
    if lvl >= 3:
        s += "".join(poly(star_points(50 + dx, GROUND_Y - 6 - r - 4, 4, 1.8), "yellow", sw=1) for dx in (-22, 22))
    return s


def wonder_stone(lvl):
    s = base(4, 96, "grey")
    # Standing stones, more and taller per level, with the lintel and a carved face at the top level.
    stones = {1: [(34, 38), (62, 38)], 2: [(20, 42), (40, 50), (60, 50), (80, 42)],
              3: [(14, 44), (30, 56), (50, 64), (70, 56), (86, 44)]}[lvl]
    for x, h in stones:
        s += rect(x - 6, GROUND_Y - 6 - h, 12, h, "grey", sw=3, rx=2) + line(x - 2, GROUND_Y - 10 - h * 0.8, x - 2,
                                                                            GROUND_Y - 14, "grey_d", 1.5)
    if lvl == 1:
        s += rect(24, GROUND_Y - 50, 48, 9, "grey", sw=3, rx=2)
    elif lvl == 2:
        s += rect(32, GROUND_Y - 62, 36, 9, "grey", sw=3, rx=2)
    else:
        s += rect(40, GROUND_Y - 82, 20, 14, "grey_l", sw=3, rx=3) + circle(46, GROUND_Y - 76, 1.8, "ink", stroke=None) + \
            circle(54, GROUND_Y - 76, 1.8, "ink", stroke=None) + line(46, GROUND_Y - 71, 54, GROUND_Y - 71, "ink", 1.5)
        s += poly(star_points(50, GROUND_Y - 92, 5, 2), "gold", sw=1.2)
    return s


def wonder_sand(lvl):
    s = base(2, 98, "sand")
    w = [50, 72, 92][lvl - 1]
    h = [34, 50, 66][lvl - 1]
    s += poly([(50 - w / 2, GROUND_Y - 6), (50, GROUND_Y - 6 - h), (50 + w / 2, GROUND_Y - 6)], "sand", sw=3)
    s += poly([(50, GROUND_Y - 6 - h), (50 + w / 2, GROUND_Y - 6), (56, GROUND_Y - 6)], "ochre", stroke=None,
              extra='fill-opacity="0.6"')
    for i in range(1, 2 + lvl):
        y = GROUND_Y - 6 - i * h / (2 + lvl)
        half = w / 2 * (1 - i / (2 + lvl))
        s += line(50 - half, y, 50 + half, y, "ochre", 1.5)
    s += rect(46, GROUND_Y - 16, 8, 10, "brown_d", sw=2)
    if lvl >= 2:
        s += poly([(50, GROUND_Y - 6 - h), (54, GROUND_Y - h + 2), (46, GROUND_Y - h + 2)], "gold", sw=1.5)
    if lvl >= 3:
        s += path(f"M8 {GROUND_Y - 6} L8 {GROUND_Y - 30} Q8 {GROUND_Y - 38} 14 {GROUND_Y - 38} L22 {GROUND_Y - 34} "
                  f"L22 {GROUND_Y - 6} Z", "sand", sw=2.5) + circle(13, GROUND_Y - 33, 1.6, "ink", stroke=None)
        s += pennant(50, GROUND_Y - 6 - h, "blue")
    return s


def ship(lvl):
    s = base(20, 80, "grey")
    h = [58, 70, 82][lvl - 1]
    w = [22, 26, 30][lvl - 1]
    top = GROUND_Y - 6 - h
    s += poly([(50 - w / 2, GROUND_Y - 22), (50 - w / 2 - 12, GROUND_Y - 6), (50 - w / 2, GROUND_Y - 10)], "red", sw=2.5)
    s += poly([(50 + w / 2, GROUND_Y - 22), (50 + w / 2 + 12, GROUND_Y - 6), (50 + w / 2, GROUND_Y - 10)], "red",
              sw=2.5)
    s += path(f"M{50 - w / 2} {GROUND_Y - 8} L{50 - w / 2} {top + 22} Q{50 - w / 2} {top + 4} 50 {top} "
              f"Q{50 + w / 2} {top + 4} {50 + w / 2} {top + 22} L{50 + w / 2} {GROUND_Y - 8} Z", "white", sw=3)
    s += path(f"M{50 - w / 2 + 3} {top + 12} Q50 {top + 6} {50 + w / 2 - 3} {top + 12}", "none", "red", 3)
    seats = lvl
    for i in range(seats):
        s += circle(50, top + 24 + i * 14, 5, "blue_l", sw=2)
    s += rect(50 - w / 2 + 2, GROUND_Y - 10, w - 4, 4, "grey_d", sw=2)
    s += path(f"M44 {GROUND_Y - 6} Q50 {GROUND_Y + 2} 56 {GROUND_Y - 6}", "orange", sw=1.5)
    return s


def sign_board():
    s = base(30, 70, "soil")
    s += rect(47, 40, 6, 50, "wood", sw=2.5)
    s += rect(18, 14, 64, 32, "brown_l", sw=3, rx=3) + rect(22, 18, 56, 24, "cream", sw=1.5, rx=2)
    s += path("M18 22 L82 22 M18 36 L82 36", "none", "wood", 1, 'stroke-opacity="0.4"')
    return s


def building_site():
    s = base(6, 94, "soil")
    s += path("M14 90 L14 40 M46 90 L46 40 M14 40 L46 40 M14 64 L46 64 M14 90 L46 64 M14 64 L46 40", "none", "ink", 5)
    s += path("M14 90 L14 40 M46 90 L46 40 M14 40 L46 40 M14 64 L46 64 M14 90 L46 64 M14 64 L46 40", "none", "wood", 2.5)
    # Crane.
    s += path("M70 90 L70 18 M56 18 L94 18 M70 26 L56 18 M70 26 L88 18", "none", "ink", 5)
    s += path("M70 90 L70 18 M56 18 L94 18 M70 26 L56 18 M70 26 L88 18", "none", "gold", 2.5)
    s += line(88, 18, 88, 40, "ink", 1.5) + rect(82, 40, 12, 8, "grey", sw=2)
    s += poly([(52, 90), (57, 74), (62, 90)], "orange", sw=2) + path("M54 84 L60 84", "none", "white", 2.5)
    s += rect(18, 80, 12, 8, "red_d", sw=1.5) + rect(30, 80, 12, 8, "red_d", sw=1.5) + rect(24, 72, 12, 8, "red_d",
                                                                                             sw=1.5)
    return s


def rec_icon(kind, n):
    W = H = 48
    s = ""
    if kind == "sculpture":
        s += rect(12, 38, 24, 8, "grey", sw=2.5)
        if n == 1:  # a marble bust
            s += path("M10 38 Q10 28 24 28 Q38 28 38 38 Z", "cream", sw=2.5) + rect(20, 22, 8, 8, "cream", sw=2) + \
                ellipse(24, 15, 8, 10, "cream", sw=2.5) + path("M16 10 Q24 2 32 10 Q28 6 24 7 Q20 6 16 10 Z", "grey_l",
                                                              sw=1.5) + \
                path("M24 13 L22 18 L25 18", "none", "ink", 1.5)
        elif n == 2:  # an abstract spiral
            s += path("M24 38 Q10 30 16 18 Q22 8 30 14 Q36 20 28 24 Q22 26 24 20", "none", "ink", 6) + \
                path("M24 38 Q10 30 16 18 Q22 8 30 14 Q36 20 28 24 Q22 26 24 20", "none", "brown_l", 3.5)
        elif n == 3:  # an amphora
            s += path("M18 38 Q10 26 18 16 L18 8 L30 8 L30 16 Q38 26 30 38 Z", "rust", sw=2.5) + \
                path("M16 24 L32 24", "none", "cream", 2.5) + path("M18 12 Q10 14 14 20 M30 12 Q38 14 34 20", "none",
                                                                   "ink", 2)
        else:  # a winged statue
            s += rect(21, 14, 6, 24, "gold", sw=2) + circle(24, 10, 5, "gold", sw=2) + \
                path("M21 18 Q8 10 6 24 Q14 20 21 24 Z M27 18 Q40 10 42 24 Q34 20 27 24 Z", "gold", sw=2)
    else:
        if n == 1:  # a ring
            s += circle(24, 30, 12, "none", "ink", 7) + circle(24, 30, 12, "none", "gold", 4) + gem(24, 14, 7, "red")
        elif n == 2:  # a necklace
            s += path("M8 8 Q24 40 40 8", "none", "ink", 5) + path("M8 8 Q24 40 40 8", "none", "gold", 2.5) + \
                gem(24, 32, 7, "green") + circle(14, 20, 2.5, "white", sw=1) + circle(34, 20, 2.5, "white", sw=1)
        elif n == 3:  # a crown
            s += poly([(6, 38), (8, 14), (16, 24), (24, 8), (32, 24), (40, 14), (42, 38)], "gold", sw=2.5) + \
                gem(24, 30, 4, "red") + gem(14, 32, 3, "blue") + gem(34, 32, 3, "green")
        else:  # a brooch
            s += poly(star_points(24, 24, 18, 9, 8), "gold", sw=2.5) + gem(24, 25, 8, "cyan")
    return svg(W, H, s)


BUILDINGS = {
    "house": lambda l: house(l),
    "lunar_house": lambda l: house(l, lunar=True),
    "basic_farm": farm,
    "hydroponic_farm": hydroponic,
    "green_house": greenhouse,
    "food_center": food_center,
    "basic_mine": mine,
    "well": well,
    "press": press,
    "foundry": foundry,
    "assemblage": assemblage,
    "recycle_center": recycle,
    "synthesis_reactor": synthesis,
    "basic_energy": energy_basic,
    "wind_energy": wind_mast,
    "heat_energy": heat,
    "solar_energy": solar,
    "nuclear_energy": nuclear,
    "art_center": art_center,
    "jewelery_center": jewelery,
    "alchemy_altar": alchemy,
    "research_center": research,
    "school": school,
    "canon": canon,
    "missile": missile_silo,
    "laser": laser,
    "shield": shield,
    "wonder_stone": wonder_stone,
    "wonder_sand": wonder_sand,
}


# ---------------------------------------------------------------- civs

CW = CH = 60


def eyes(y, dx=7, cx=30, r=3.2):
    return (circle(cx - dx, y, r, "ink", stroke=None) + circle(cx + dx, y, r, "ink", stroke=None) +
            circle(cx - dx + 1, y - 1, r * 0.35, "white", stroke=None) +
            circle(cx + dx + 1, y - 1, r * 0.35, "white", stroke=None))


def feet(col):
    return ellipse(21, 56, 7, 3.5, col, sw=2) + ellipse(39, 56, 7, 3.5, col, sw=2)


def body_blob(col, belly=None, y=42, rx=16, ry=13):
    s = ellipse(30, y, rx, ry, col, sw=2.5)
    if belly:
        s += ellipse(30, y + 3, rx * 0.6, ry * 0.6, belly, stroke=None)
    return s


def civ(name):
    k = SPECIES[name]
    b, l, d, a = k["body"], k["light"], k["dark"], k["accent"]
    s = ""
    if name == "crododile":
        s += feet(b) + path("M44 48 Q58 50 58 40 Q52 44 44 42 Z", b, sw=2.5) + body_blob(b, l)
        s += path("M10 24 Q10 12 24 12 L52 16 Q58 18 56 26 L24 30 Q10 30 10 24 Z", b, sw=2.5)
        s += path("M26 26 L54 23", "none", "ink", 1.5) + path("M32 25 L33 28 L35 25 M40 24 L41 27 L43 24 M48 23 L49 26 "
                                                              "L51 23", "white", sw=1)
        s += circle(20, 12, 5, b, sw=2.5) + circle(32, 12, 5, b, sw=2.5) + \
            circle(20, 11, 2.5, "ink", stroke=None) + circle(32, 11, 2.5, "ink", stroke=None)
        s += circle(54, 18, 1.2, "ink", stroke=None)
    elif name == "chicken":
        s += path("M20 56 L20 50 M40 56 L40 50 M16 57 L24 57 M36 57 L44 57", "none", k["beak"], 2.5)
        s += body_blob(b, None, 40, 17, 14) + path("M44 36 Q56 30 54 44 Q50 42 46 44 Z", b, sw=2.5)
        s += circle(30, 22, 12, b, sw=2.5)
        s += path("M24 11 Q24 4 28 8 Q30 2 33 8 Q37 4 36 12", a, sw=2) + poly([(38, 22), (48, 25), (38, 28)],
                                                                                    k["beak"], sw=2)
        s += path("M38 28 Q40 34 36 33", a, sw=1.5) + circle(30, 20, 2.6, "ink", stroke=None) + \
            circle(22, 20, 2.6, "ink", stroke=None)
        s += path("M20 40 Q26 46 34 42", "none", d, 2)
    elif name == "bear":
        s += feet(b) + body_blob(b, l)
        s += circle(16, 12, 6, b, sw=2.5) + circle(44, 12, 6, b, sw=2.5) + \
            circle(16, 12, 2.8, l, stroke=None) + circle(44, 12, 2.8, l, stroke=None)
        s += circle(30, 23, 15, b, sw=2.5) + ellipse(30, 29, 7, 5, l, sw=2) + eyes(20, 7)
        s += ellipse(30, 27, 3, 2.2, "ink", stroke=None)
    elif name == "elephant":
        s += feet(b) + body_blob(b)
        s += ellipse(11, 24, 10, 13, b, sw=2.5) + ellipse(49, 24, 10, 13, b, sw=2.5) + \
            ellipse(11, 24, 5.5, 8, l, stroke=None) + ellipse(49, 24, 5.5, 8, l, stroke=None)
        s += circle(30, 22, 14, b, sw=2.5) + eyes(19, 7, r=2.8)
        s += path("M26 28 Q24 40 28 48 Q30 52 34 48 Q30 42 34 28 Z", b, sw=2.5)
        s += path("M22 32 Q18 36 19 40 M38 32 Q42 36 41 40", "none", a, 3)
    elif name == "fennec":
        s += feet(b) + body_blob(b, l) + path("M44 46 Q58 40 56 30 Q50 40 44 40 Z", b, sw=2.5)
        s += poly([(16, 22), (6, 0), (26, 14)], b, sw=2.5) + poly([(44, 22), (54, 0), (34, 14)], b, sw=2.5)
        s += poly([(17, 17), (10, 4), (23, 13)], a, stroke=None) + poly([(43, 17), (50, 4), (37, 13)], a,
                                                                             stroke=None)
        s += path("M16 20 Q16 12 30 12 Q44 12 44 20 Q44 30 30 36 Q16 30 16 20 Z", b, sw=2.5)
        s += path("M22 26 Q30 34 38 26 Q30 38 22 26 Z", l, stroke=None)
        s += eyes(21, 6, r=2.8) + circle(30, 30, 2.2, "ink", stroke=None)
    elif name == "pig":
        s += feet(b) + body_blob(l)
        s += poly([(16, 16), (12, 4), (24, 11)], b, sw=2.5) + poly([(44, 16), (48, 4), (36, 11)], b, sw=2.5)
        s += circle(30, 23, 15, l, sw=2.5) + eyes(18, 7, r=2.6)
        s += ellipse(30, 27, 8, 6, b, sw=2.5) + ellipse(27, 27, 1.6, 2.4, "ink", stroke=None) + \
            ellipse(33, 27, 1.6, 2.4, "ink", stroke=None)
        s += path("M46 42 q6 -2 4 -6 q-4 -2 -3 3", "none", b, 2)
    elif name == "monkey":
        s += feet(b) + path("M44 48 Q58 50 56 34 Q54 28 50 30", "none", "ink", 5) + \
            path("M44 48 Q58 50 56 34 Q54 28 50 30", "none", b, 2.5) + body_blob(b, l)
        s += circle(13, 22, 6, l, sw=2.5) + circle(47, 22, 6, l, sw=2.5)
        s += circle(30, 22, 14, b, sw=2.5)
        s += path("M30 17 Q24 10 19 16 Q16 24 22 30 Q30 36 38 30 Q44 24 41 16 Q36 10 30 17 Z", l, stroke=None)
        s += eyes(20, 5, r=2.6) + path("M25 28 Q30 32 35 28", "none", "ink", 2)
    elif name == "mole":
        s += feet(b) + body_blob(b, l)
        s += circle(30, 24, 15, b, sw=2.5) + ellipse(30, 30, 9, 6, l, stroke=None)
        s += "".join(path(f"M{x} 42 l{d * 4} 4 M{x} 44 l{d * 5} 2 M{x} 46 l{d * 4} 0", "none", a, 2)
                     for x, d in [(12, -1), (48, 1)])
        s += ellipse(12, 42, 5, 4, a, sw=2) + ellipse(48, 42, 5, 4, a, sw=2)
        s += path("M22 20 L26 20 M34 20 L38 20", "none", "ink", 2.5)
        s += poly(star_points(30, 29, 7, 3, 6), a, sw=1.5)
    elif name == "panda":
        s += feet(d) + body_blob(b) + path("M14 40 Q14 32 22 32 L22 46 Z M46 40 Q46 32 38 32 L38 46 Z",
                                                        d, sw=2)
        s += circle(16, 11, 6, d, sw=2.5) + circle(44, 11, 6, d, sw=2.5)
        s += circle(30, 23, 15, b, sw=2.5)
        s += group("rotate(-20 22 21)", ellipse(22, 21, 4.5, 6, d, stroke=None)) + \
            group("rotate(20 38 21)", ellipse(38, 21, 4.5, 6, d, stroke=None))
        s += circle(22.5, 20.5, 1.8, b, stroke=None) + circle(37.5, 20.5, 1.8, b, stroke=None)
        s += ellipse(30, 28, 3, 2, "ink", stroke=None) + path("M27 32 Q30 34 33 32", "none", "ink", 1.5)
    elif name == "lion":
        s += feet(b) + body_blob(b, l)
        s += path("M44 46 Q56 46 54 36", "none", "ink", 2.5) + circle(54, 35, 3, a, sw=2)
        s += poly(star_points(30, 23, 22, 15, 12), a, sw=2.5)
        s += circle(30, 23, 13, b, sw=2.5) + circle(20, 12, 4, b, sw=2) + circle(40, 12, 4, b, sw=2)
        s += eyes(20, 5, r=2.5) + poly([(26, 26), (34, 26), (30, 30)], d, sw=1.5) + \
            path("M26 32 Q30 34 34 32", "none", "ink", 1.5)
    elif name == "koala":
        s += feet(b) + body_blob(b, a)
        s += circle(12, 16, 10, b, sw=2.5) + circle(48, 16, 10, b, sw=2.5) + \
            circle(12, 16, 5.5, l, stroke=None) + circle(48, 16, 5.5, l, stroke=None)
        s += circle(30, 24, 14, b, sw=2.5) + eyes(20, 7, r=2.4)
        s += ellipse(30, 27, 5, 7, d, sw=1.5)
    elif name == "rhino":
        s += feet(b) + body_blob(b, l)
        s += poly([(18, 14), (16, 4), (24, 11)], b, sw=2.5) + poly([(42, 14), (44, 4), (36, 11)], b,
                                                                          sw=2.5)
        s += ellipse(30, 24, 16, 13, b, sw=2.5) + ellipse(30, 30, 11, 7, l, sw=2)
        # The big horn rises from the snout, a small one behind it.
        s += path("M24 29 Q27 8 36 2 Q35 16 36 29 Z", a, sw=2.5) + path("M28 20 Q30 14 33 14 L33 21 Z", "grey_l",
                                                                              sw=1.5)
        s += eyes(20, 9, r=2.2) + ellipse(26, 31, 1.4, 2, "ink", stroke=None) + ellipse(34, 31, 1.4, 2, "ink",
                                                                                         stroke=None)
    elif name == "beaver":
        s += group("rotate(-25 48 46)", ellipse(50, 46, 7, 12, d, sw=2.5),
                   path("M46 40 L54 40 M46 46 L54 46 M46 52 L54 52", "none", b, 1.5))
        s += feet(d) + body_blob(b, l)
        s += circle(17, 12, 4.5, b, sw=2.5) + circle(43, 12, 4.5, b, sw=2.5)
        s += circle(30, 23, 14, b, sw=2.5) + ellipse(30, 28, 8, 5, l, stroke=None) + eyes(19, 6, r=2.5)
        s += ellipse(30, 25, 3, 2, "ink", stroke=None)
        s += rect(26, 30, 8, 7, "white", sw=1.5, rx=1) + line(30, 30, 30, 37, "ink", 1.2)
    elif name == "owl":
        s += path("M22 54 L20 58 M24 54 L24 58 M36 54 L36 58 M38 54 L40 58", "none", a, 2.5)
        s += path("M12 30 Q10 10 20 8 L24 14 Q30 12 36 14 L40 8 Q50 10 48 30 Q48 54 30 55 Q12 54 12 30 Z", b,
                  sw=2.5)
        s += ellipse(30, 40, 11, 12, l, stroke=None) + \
            path("M24 36 l3 3 l3 -3 l3 3 l3 -3 M24 44 l3 3 l3 -3 l3 3 l3 -3", "none", "brown_l", 1.5)
        s += circle(22, 24, 7.5, "white", sw=2) + circle(38, 24, 7.5, "white", sw=2) + \
            circle(22, 24, 3.8, "ink", stroke=None) + circle(38, 24, 3.8, "ink", stroke=None) + \
            circle(23, 23, 1.2, "white", stroke=None) + circle(39, 23, 1.2, "white", stroke=None)
        s += poly([(27, 30), (33, 30), (30, 36)], a, sw=1.5)
        s += path("M12 34 Q6 42 12 48 M48 34 Q54 42 48 48", "none", d, 3)
    elif name == "unicorn":
        s += feet("grey_l") + body_blob(b)
        s += path("M18 14 Q10 20 12 34 Q16 26 20 24 Z", d, sw=2) + \
            path("M14 22 Q8 30 12 40 Q16 32 20 28 Z", l, sw=2)
        s += circle(32, 24, 14, b, sw=2.5) + poly([(22, 13), (20, 3), (27, 10)], b, sw=2)
        s += poly([(30, 11), (36, -1 + 2), (38, 12)], a, sw=2) + path("M32 8 L36 7 M33 5 L36 4", "none",
                                                                           "gold_d", 1.2)
        s += ellipse(40, 30, 6, 4.5, "pink_l", sw=1.5) + circle(28, 22, 2.8, "ink", stroke=None) + \
            circle(29, 21, 1, "white", stroke=None) + path("M24 18 L22 16 M26 17 L25 15", "none", "ink", 1.2)
        s += path("M44 44 Q56 48 54 56 Q48 52 46 50 Z", d, sw=2)
    elif name == "penguin":
        s += ellipse(22, 56, 6, 3, a, sw=2) + ellipse(38, 56, 6, 3, a, sw=2)
        s += path("M14 34 Q14 6 30 6 Q46 6 46 34 Q46 55 30 55 Q14 55 14 34 Z", b, sw=2.5)
        s += path("M19 30 Q19 14 30 18 Q41 14 41 30 Q42 51 30 51 Q18 51 19 30 Z", l, stroke=None)
        s += path("M14 30 Q6 38 10 46 Q14 40 16 38 Z M46 30 Q54 38 50 46 Q46 40 44 38 Z", b, sw=2)
        s += eyes(22, 5, r=2.4) + poly([(26, 26), (34, 26), (30, 32)], a, sw=1.5)
    return svg(CW, CH, s)


def suit(survival):
    """The space suit worn over a body: a glass helmet and a suit collar, belt and boots; the survival suit adds
    an air tank, a badge and orange stripes."""
    main = "orange" if survival else "white"
    s = ""
    if survival:
        s += rect(42, 30, 10, 20, "grey", sw=2.5, rx=4) + rect(44, 26, 6, 5, "grey_d", sw=2)
    s += path("M14 42 Q14 30 30 30 Q46 30 46 42 Q46 55 30 55 Q14 55 14 42 Z", main, sw=2.5,
              extra='fill-opacity="0.92"')
    s += rect(16, 44, 28, 4, "grey_d", sw=1.5)
    s += ellipse(21, 56, 7, 3.5, "grey_d", sw=2) + ellipse(39, 56, 7, 3.5, "grey_d", sw=2)
    if survival:
        s += path("M22 31 L22 44 M38 31 L38 44", "none", "white", 2.5) + shield_emblem(30, 38, 4, "green")
    else:
        s += rect(26, 34, 8, 6, "blue", sw=1.5)
    s += circle(30, 22, 19, "blue_l", sw=2.5, extra='fill-opacity="0.35"')
    s += path("M18 16 Q22 8 30 7", "none", "white", 3)
    s += rect(18, 37, 24, 5, "grey_l" if not survival else "orange", sw=2, rx=2)
    return svg(CW, CH, s)


# ---------------------------------------------------------------- tools

TW = TH = 40


def handle(x0, y0, x1, y1, col="wood", w=4):
    return line(x0, y0, x1, y1, "ink", w + 2.5) + line(x0, y0, x1, y1, col, w)


def tool(n):
    """Hand tools, held at the bottom middle (20, 38) and drawn with the head upward, big-headed so that their
    shape still reads at the size of a civ's paw."""
    s = ""
    if n == 0:  # spear, for hunting
        s += handle(20, 38, 20, 14, "wood", 5) + poly([(20, 0), (29, 12), (20, 19), (11, 12)], "grey_l", sw=2.5) + \
            path("M20 3 L20 16", "none", "white", 1.5) + path("M14 21 L26 21", "none", "red", 4)
    elif n == 1:  # axe, for cutting trees
        s += handle(16, 38, 16, 3, "wood", 5) + path("M16 4 Q36 -1 38 16 Q30 22 16 19 Z", "grey_l", sw=2.5) + \
            path("M29 5 Q35 10 34 17", "none", "white", 2)
    elif n == 2:  # hammer, for building
        s += handle(20, 38, 20, 14, "wood", 5) + rect(4, 2, 32, 14, "grey", sw=2.5, rx=2) + \
            rect(4, 2, 8, 14, "grey_d", sw=2.5, rx=1)
    elif n == 3:  # wrench, for running a machine
        s += handle(20, 38, 20, 16, "grey_l", 6) + \
            path("M9 2 Q5 18 20 19 Q35 18 31 2 L25 2 L25 10 L15 10 L15 2 Z", "grey_l", sw=2.5)
    elif n == 4:  # sickle, for picking food
        s += handle(18, 38, 18, 24, "wood", 5) + \
            path("M18 24 Q2 22 3 9 Q7 0 22 2 Q32 3 36 10 Q26 5 16 8 Q10 12 12 16 Q14 21 20 21 Z", "grey_l", sw=2.5) + \
            circle(32, 22, 5, "red", sw=2) + path("M32 17 l2 -4", "none", "green_d", 2)
    elif n == 5:  # pickaxe, for mining
        s += handle(20, 38, 20, 8, "wood", 5) + path("M1 16 Q20 -4 39 16 Q20 6 1 16 Z", "grey", sw=2.5) + \
            path("M12 8 Q20 4 28 8", "none", "grey_l", 2)
    elif n == 6:  # a glass of juice
        s += path("M12 10 L28 10 L25 36 L15 36 Z", "orange", sw=2.5) + path("M13 16 L27 16", "none", "yellow", 2) + \
            line(24, 10, 30, 1, "red", 2.5) + circle(12, 10, 4, "yellow", sw=1.5)
    elif n == 7:  # a burger, the minute meal
        s += path("M6 20 Q6 8 20 8 Q34 8 34 20 Z", "ochre", sw=2.5) + rect(5, 20, 30, 5, "green", sw=2, rx=2) + \
            rect(6, 25, 28, 5, "brown_d", sw=2, rx=2) + path("M6 30 L34 30 Q34 36 20 36 Q6 36 6 30 Z", "ochre", sw=2.5) + \
            circle(14, 13, 1.2, "cream", stroke=None) + circle(22, 12, 1.2, "cream", stroke=None) + \
            circle(27, 15, 1.2, "cream", stroke=None)
    elif n == 8:  # an ice cream
        s += poly([(12, 18), (28, 18), (20, 38)], "ochre", sw=2.5) + path("M14 22 L24 30 M26 22 L17 30", "none",
                                                                           "brown", 1.5)
        s += circle(15, 14, 6.5, "pink", sw=2.5) + circle(25, 14, 6.5, "cream", sw=2.5) + circle(20, 7, 6, "brown_l",
                                                                                                 sw=2.5)
        s += circle(20, 1.5, 2, "red", stroke=None)
    elif n == 9:  # a test tube, for liquid science
        s += group("rotate(15 20 20)", path("M15 4 L25 4 L25 30 Q25 37 20 37 Q15 37 15 30 Z", "white", sw=2.5),
                   path("M15.5 20 L24.5 20 L24.5 30 Q24.5 36 20 36 Q15.5 36 15.5 30 Z", "green_l", stroke=None),
                   path("M13 4 L27 4", "none", "ink", 3)) + circle(30, 8, 2.5, "green_l", sw=1.2) + \
            circle(33, 2.5, 1.6, "green_l", sw=1)
    elif n == 10:  # a book
        s += path("M4 10 L20 14 L36 10 L36 34 L20 38 L4 34 Z", "blue", sw=2.5) + \
            path("M7 12 L20 16 L33 12 L33 31 L20 35 L7 31 Z", "white", sw=1.5) + line(20, 16, 20, 35, "ink", 1.5) + \
            path("M10 19 L17 21 M10 24 L17 26 M23 21 L30 19 M23 26 L30 24", "none", "grey", 1.2)
    elif n == 12:  # a tablet
        s += rect(8, 3, 24, 34, "char", sw=2.5, rx=3) + rect(11, 7, 18, 24, "cyan", sw=1.5) + \
            circle(20, 34, 1.5, "grey_l", stroke=None) + path("M13 22 L17 16 L21 20 L26 12", "none", "blue_d", 2)
    return svg(TW, TH, s)


OW = OH = 48
# Where the transform tool's three icon holders stand (centres, radius), for the view that fills them.
TRANSFORM_HOLDERS = [(12, 16), (24, 10), (36, 16)]
HOLDER_R = 7


def tool_object(n):
    s = ""
    if n == 0:  # a torch, for looking into the dark
        s += handle(24, 46, 24, 22, "wood", 5) + rect(18, 18, 12, 7, "grey", sw=2.5, rx=1)
        s += path("M24 2 Q36 12 30 18 L18 18 Q12 12 24 2 Z", "orange", sw=2.5) + \
            path("M24 8 Q30 14 27 18 L21 18 Q18 14 24 8 Z", "yellow", stroke=None)
    elif n == 1:  # a biogas sprayer: a green canister with a nozzle and a puff
        s += rect(10, 18, 22, 26, "green", sw=2.5, rx=6) + rect(16, 12, 10, 7, "grey", sw=2) + \
            path("M26 15 L38 10", "none", "ink", 3) + circle(42, 8, 4, "green_l", sw=1.5) + \
            circle(44, 16, 3, "green_l", sw=1.5) + path("M14 28 L28 28", "none", "yellow", 3)
    elif n == 2:  # a fertiliser sack spilling seeds
        s += path("M8 44 Q6 22 12 14 L30 14 Q36 22 34 44 Z", "cream", sw=2.5) + path("M12 14 L16 8 L26 8 L30 14",
                                                                                      "cream", sw=2.5)
        s += path("M14 26 Q21 22 28 26 Q21 36 14 26 Z", "green", sw=1.5) + \
            "".join(circle(x, y, 1.8, "brown", stroke=None) for x, y in [(38, 12), (42, 18), (40, 24), (44, 28)])
    elif n == 3:  # a watering can
        s += path("M8 22 L30 22 L28 44 L10 44 Z", "blue", sw=2.5) + path("M30 28 L44 14", "none", "ink", 5) + \
            path("M30 28 L44 14", "none", "blue", 2.5) + rect(40, 10, 7, 5, "blue_d", sw=1.5) + \
            path("M10 22 Q19 8 28 22", "none", "ink", 3) + \
            "".join(path(f"M{x} {y} l1 4", "none", "blue_l", 2) for x, y in [(44, 20), (46, 26), (42, 28)])
    elif n == 4:  # a bucket of water
        s += path("M10 20 L38 20 L34 44 L14 44 Z", "grey_l", sw=2.5) + ellipse(24, 20, 14, 4, "blue", sw=2.5) + \
            path("M10 20 Q24 0 38 20", "none", "ink", 2.5) + path("M14 30 L34 30", "none", "grey", 2)
    elif n == 5:  # the transforming machine: a tray with three empty icon holders and a crank
        s += rect(4, 26, 40, 18, "grey_d", sw=2.5, rx=3) + rect(8, 30, 32, 6, "char", sw=1.5) + \
            gear(38, 40, 5, "gold", 6) + path("M4 36 L0 36", "none", "ink", 3)
        s += path("M6 24 L6 22 L42 22 L42 24", "none", "ink", 2)
        s += "".join(circle(x, y, HOLDER_R, "white", sw=2.5) for x, y in TRANSFORM_HOLDERS)
    return svg(OW, OH, s)


# ---------------------------------------------------------------- slot decorations


def slots():
    out = {}
    out["worker_marker"] = svg(20, 20, circle(10, 10, 8.5, "white", sw=2.5) + circle(10, 8, 3, "ink", stroke=None) +
                               path("M5 16 Q5 11 10 11 Q15 11 15 16", "ink", stroke=None))
    out["highlight"] = svg(TILE_W, TILE_H, path(TILE_PATH, "white", stroke="white", sw=3,
                                                extra='fill-opacity="0.25"') +
                           path("M8 46 L15 9 Q16 6 19 6 L65 6 Q68 6 69 9 L76 46 Z", "none", "white", 2.5))
    out["gauge_back"] = svg(60, 12, rect(1.5, 1.5, 57, 9, "char", sw=2, rx=4.5, extra='fill-opacity="0.8"'))
    out["gauge_fill"] = svg(60, 12, rect(3, 3, 54, 6, "white", stroke=None, rx=3))
    out["particle_creation"] = svg(24, 24, poly(star_points(12, 12, 11, 4.5), "yellow", sw=1.5))
    out["particle_destruction"] = svg(24, 24, poly([(3, 8), (12, 2), (21, 7), (19, 19), (8, 22)], "grey", sw=2) +
                                      path("M8 10 L14 14 L12 20", "none", "grey_d", 1.5))
    out["particle_dismantle"] = svg(24, 24, gear(12, 12, 10, "grey_l", 6))
    out["particle_good"] = svg(24, 24, path("M12 21 Q2 14 3 8 Q4 3 8 3 Q11 3 12 7 Q13 3 16 3 Q20 3 21 8 Q22 14 12 21 Z",
                                            "green_l", sw=2))
    out["particle_death"] = svg(24, 24, path("M5 22 L5 11 Q5 3 12 3 Q19 3 19 11 L19 22 L16 19 L12 22 L8 19 Z", "white",
                                             sw=2) + circle(9.5, 11, 1.8, "ink", stroke=None) +
                                circle(14.5, 11, 1.8, "ink", stroke=None))
    return out


# ---------------------------------------------------------------- the tutorial's first hint


def inner(picture):
    """A picture's shapes without their <svg> wrapper, to be placed in another picture."""
    return picture[picture.index(">\n") + 2:picture.rindex("</svg>")]


def tuto_affect_civ():
    """A settler carried onto a forest: the planet's own tile, tree and settler, on the hint panel's night."""
    s = rect(0, 0, 160, 120, "night_d", stroke=None, rx=14)
    s += group("translate(8 62) scale(1.05)", inner(ground_tile("fertile", False)))
    s += group("translate(18 14) scale(0.85)", inner(tree("round", "fertile")))
    s += path("M112 52 Q94 56 80 64", "none", "white", 4, 'stroke-dasharray="7 6"')
    s += poly([(70, 70), (80, 57), (84, 70)], "white", stroke=None)
    s += group("translate(100 6) scale(0.95)", inner(civ("bear")))
    return svg(160, 120, s)


# ---------------------------------------------------------------- main


def main():
    global OUT
    if len(sys.argv) == 3 and sys.argv[1] == "--out":
        OUT = sys.argv[2]
    elif len(sys.argv) != 1:
        sys.exit("usage: generate_slot_art.py [--out DIR]")
    for g in GROUNDS:
        write(f"grounds/{g}_tile", ground_tile(g, False))
        write(f"grounds/{g}_tile_spent", ground_tile(g, True))
    for g in NATURAL:
        for kind in ("forest", "food", "mountain"):
            write(f"grounds/{g}_{kind}", backdrop(g, kind))
        for i, style in enumerate(TREE_STYLE[g], 1):
            write(f"deposits/{g}_tree_{i}", tree(style, g))
        for i in (1, 2):
            write(f"deposits/{g}_mountain_{i}", mountain(g, i))
    for g in FOOD_GROUNDS:
        for i in (1, 2):
            write(f"deposits/{g}_food_{i}", food(g, i))
            write(f"deposits/{g}_pinatosaurus_{i}", pinatosaurus(g, i))
    for d in ["water", "poop", "weapons", "energic_cristal", "ruin", "capsule", "monolith", "flying_saucer",
              "container", "ruin_archeo", "volcano", "redball_distrib"]:
        write(f"deposits/{d}", other_deposit(d))
    for name, draw in BUILDINGS.items():
        for lvl in (1, 2, 3):
            write(f"buildings/{name}_{lvl}", svg(BW, BH, draw(lvl)))
    for lvl in (1, 2, 3):
        write(f"buildings/ship_{lvl}", svg(BW, BH, ship(lvl)))
    write("buildings/sign_board", svg(BW, BH, sign_board()))
    for f in (1, 2, 3, 4):
        write(f"buildings/wind_energy_rotor_{f}", rotor(f - 1))
    write("buildings/building_site", svg(BW, BH, building_site()))
    for i in (1, 2, 3, 4):
        write(f"buildings/rec_sculpture_{i}", rec_icon("sculpture", i))
        write(f"buildings/rec_jewel_{i}", rec_icon("jewel", i))
    for a in SPECIES:
        write(f"civs/{a}", civ(a))
    write("civs/suit", suit(False))
    write("civs/suit_survival", suit(True))
    for n in list(range(11)) + [12]:
        write(f"civs/tool_{n}", tool(n))
    for n in range(6):
        write(f"civs/tool_object_{n}", tool_object(n))
    for name, text in slots().items():
        write(f"slots/{name}", text)
    write("hud/tuto_1", tuto_affect_civ())
    print(f"wrote {len(WRITTEN)} pictures")


if __name__ == "__main__":
    main()
