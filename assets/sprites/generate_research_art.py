#!/usr/bin/env python3
"""Draws the research screen's and the ascension popup's art as SVG: one icon per research, a grid cell's tile,
the frames of a closed and of an open research, and the ascension ring's track and fill.

Run by hand from anywhere (python3 assets/sprites/generate_research_art.py [--out DIR]); the files it writes (under
assets/sprites/research/ or DIR/research/) are committed and must be what this writes, byte for byte (a test runs
it again). The colours are palette.py's.
Only paths, basic shapes and inline attributes: the game's rasteriser ignores text, <use>, style sheets,
filters, masks and clip paths. Each icon is a disc of its family's colour under a bold light glyph with a dark
outline, so the 34 stay apart at a finger's size: the family says what a research works on (building, food,
energy, space, war, dealings, life), the glyph which one it is.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the art
from palette import PAL, INK  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = HERE
SIZE = 128
C = SIZE / 2


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


def write(name, text):
    path = os.path.join(OUT, "research", name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


# The glyph's strokes: a dark outline under a light line, so a glyph reads on every disc.
def stroke(d, width=10, colour=None):
    colour = colour or PAL["cream"]
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{width + 6}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>\n'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>\n')


def shape(d, colour=None):
    colour = colour or PAL["cream"]
    return f'<path d="{d}" fill="{colour}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'


def dot(x, y, r, colour=None):
    colour = colour or PAL["cream"]
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="{colour}" stroke="{INK}" stroke-width="4"/>\n'


def ring(x, y, r, width=9, colour=None):
    colour = colour or PAL["cream"]
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="{INK}" stroke-width="{width + 6}"/>\n'
            f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="{colour}" stroke-width="{width}"/>\n')


def star(x, y, r, colour=None, points=5):
    pts = []
    for i in range(points * 2):
        radius = r if i % 2 == 0 else r * 0.45
        angle = math.pi * i / points - math.pi / 2
        pts.append(f"{x + radius * math.cos(angle):.1f},{y + radius * math.sin(angle):.1f}")
    return shape("M" + " L".join(pts) + " Z", colour)


def bolt(x, y, s, colour=None):
    d = (f"M{x + 4 * s:.1f},{y - 22 * s:.1f} L{x - 12 * s:.1f},{y + 4 * s:.1f} L{x:.1f},{y + 4 * s:.1f} "
         f"L{x - 4 * s:.1f},{y + 22 * s:.1f} L{x + 12 * s:.1f},{y - 4 * s:.1f} L{x:.1f},{y - 4 * s:.1f} Z")
    return shape(d, colour or PAL["yellow"])


def leaf(x, y, s, colour=None):
    d = (f"M{x:.1f},{y + 22 * s:.1f} Q{x - 22 * s:.1f},{y:.1f} {x:.1f},{y - 22 * s:.1f} "
         f"Q{x + 22 * s:.1f},{y:.1f} {x:.1f},{y + 22 * s:.1f} Z")
    return shape(d, colour or PAL["green_l"]) + stroke(f"M{x:.1f},{y + 20 * s:.1f} L{x:.1f},{y - 12 * s:.1f}", 3,
                                                      PAL["green_d"])


def planet(x, y, r, colour=None):
    return (dot(x, y, r, colour or PAL["blue_l"]) +
            stroke(f"M{x - r * 1.6:.1f},{y + r * 0.35:.1f} Q{x:.1f},{y - r * 0.5:.1f} {x + r * 1.6:.1f},"
                   f"{y - r * 0.35:.1f}", 5))


# Each research: its family's disc colour and its glyph.
FAMILY = {
    "build": PAL["brown"], "food": PAL["olive"], "energy": PAL["orange"], "space": PAL["blue_d"],
    "war": PAL["red_d"], "deal": PAL["purple"], "life": PAL["teal"], "science": PAL["rim_l"],
}

GLYPHS = {
    # a hammer
    "construction": ("build", shape("M34,40 L70,40 L74,56 L38,56 Z", PAL["grey_l"]) +
                     stroke("M56,56 L56,96", 11, PAL["wood"])),
    # two arrows chasing round
    "recycling": ("life", stroke("M40,52 A26,26 0 0 1 86,46", 9, PAL["green_l"]) +
                  shape("M80,34 L96,48 L76,56 Z", PAL["green_l"]) +
                  stroke("M88,76 A26,26 0 0 1 42,82", 9, PAL["green_l"]) +
                  shape("M48,94 L32,80 L52,72 Z", PAL["green_l"])),
    # a strand twisting
    "evolution": ("life", stroke("M44,30 Q84,50 44,70 Q84,90 44,100", 7, PAL["pink_l"]) +
                  stroke("M84,30 Q44,50 84,70 Q44,90 84,100", 7, PAL["cyan"])),
    # a bowl with a measured portion
    "rationing": ("food", shape("M28,62 L100,62 Q98,96 64,96 Q30,96 28,62 Z", PAL["cream"]) +
                  stroke("M46,48 L82,48", 7, PAL["gold"]) + stroke("M52,34 L76,34", 7, PAL["gold"])),
    # a magnifying glass
    "exploration": ("space", ring(56, 54, 20, 9) + stroke("M70,70 L94,94", 12, PAL["wood"])),
    # a theatre mask
    "culture": ("deal", shape("M36,34 L92,34 Q92,90 64,96 Q36,90 36,34 Z", PAL["cream"]) +
                dot(52, 54, 5, INK) + dot(76, 54, 5, INK) + stroke("M50,74 Q64,86 78,74", 5, PAL["red"])),
    # a flask
    "fondamental_research": ("science", shape("M54,28 L74,28 L74,50 L94,94 L34,94 L54,50 Z", PAL["ice"]) +
                             shape("M42,78 L86,78 L94,94 L34,94 Z", PAL["cyan"])),
    # two heads side by side
    "transanimali": ("life", dot(46, 56, 16, PAL["tan"]) + dot(82, 56, 16, PAL["grey_l"]) +
                     shape("M24,98 Q46,70 64,98 Z", PAL["tan"]) + shape("M64,98 Q82,70 104,98 Z", PAL["grey_l"])),
    # three figures
    "population": ("life", dot(64, 42, 12) + dot(36, 56, 10) + dot(92, 56, 10) +
                   shape("M44,98 Q64,58 84,98 Z") + shape("M20,98 Q36,70 52,98 Z") + shape("M76,98 Q92,70 108,98 Z")),
    # a target with a long arrow
    "weapon_range": ("war", ring(70, 58, 22, 7) + dot(70, 58, 7, PAL["red"]) + stroke("M24,98 L64,64", 6) +
                     shape("M60,56 L72,66 L56,70 Z")),
    # a shield
    "resistance": ("war", shape("M64,26 L96,38 Q96,80 64,100 Q32,80 32,38 Z", PAL["grey_l"]) +
                   stroke("M64,40 L64,86", 6, PAL["blue"])),
    # a handshake: two hands meeting
    "negociation": ("deal", shape("M20,70 L50,52 L66,62 L50,74 Z", PAL["tan"]) +
                    shape("M108,70 L78,52 L60,64 L76,76 Z", PAL["sand"]) + stroke("M40,82 L88,82", 6)),
    # a dove-white flag
    "diplomacy": ("deal", stroke("M40,26 L40,102", 7, PAL["wood"]) +
                  shape("M44,30 Q66,22 92,32 L92,62 Q66,52 44,62 Z", PAL["white"])),
    # a lightning bolt
    "energy": ("energy", bolt(64, 64, 1.9)),
    # a pick over a rock
    "geology": ("build", shape("M30,96 L48,66 L70,74 L98,96 Z", PAL["grey"]) +
                stroke("M44,40 Q66,24 90,40", 8, PAL["grey_l"]) + stroke("M66,32 L58,70", 8, PAL["wood"])),
    # a telescope under a star
    "astronomy": ("space", stroke("M34,86 L82,50", 14, PAL["grey_l"]) + stroke("M58,70 L48,100 M58,70 L72,100", 5) +
                  star(92, 32, 12, PAL["yellow"])),
    # a sprout in soil
    "agriculture": ("food", shape("M28,92 L100,92 L96,100 L32,100 Z", PAL["soil"]) + stroke("M64,92 L64,52", 6,
                                                                                             PAL["green_l"]) +
                    leaf(48, 56, 0.8) + leaf(80, 48, 0.8)),
    # two heads joined by a ring
    "transanimalii": ("life", dot(42, 50, 14, PAL["tan"]) + dot(86, 50, 14, PAL["pink_l"]) + ring(64, 84, 14, 7,
                                                                                                  PAL["gold"])),
    # a covered dish
    "gastronomy": ("food", shape("M26,82 Q26,42 64,42 Q102,42 102,82 Z", PAL["grey_l"]) +
                   stroke("M20,88 L108,88", 8) + dot(64, 36, 6)),
    # a cut gem
    "jewelery": ("deal", shape("M40,40 L88,40 L102,56 L64,100 L26,56 Z", PAL["cyan"]) +
                 stroke("M26,56 L102,56 M52,40 L64,100 L76,40", 3, PAL["white"])),
    # a sun over a panel
    "solar_energy": ("energy", dot(64, 40, 14, PAL["yellow"]) +
                     stroke("M64,16 L64,20 M40,40 L36,40 M92,40 L88,40 M46,22 L49,25 M82,22 L79,25", 5,
                            PAL["yellow"]) + shape("M30,98 L42,66 L86,66 L98,98 Z", PAL["blue"])),
    # a turbine's three blades
    "wind_energy": ("energy", stroke("M64,56 L64,104", 7, PAL["grey_l"]) +
                    shape("M64,56 L58,18 L70,18 Z", PAL["white"]) + shape("M64,56 L98,70 L92,80 Z", PAL["white"]) +
                    shape("M64,56 L30,70 L36,80 Z", PAL["white"]) + dot(64, 56, 6, PAL["grey"])),
    # a flame
    "heat_energy": ("energy", shape("M64,22 Q96,58 86,82 Q78,102 64,102 Q44,102 40,82 Q34,58 64,22 Z",
                                    PAL["lava"]) + shape("M64,62 Q78,80 72,92 Q64,100 58,92 Q52,82 64,62 Z",
                                                         PAL["yellow"])),
    # an atom
    "atomic_science": ("science", '<ellipse cx="64" cy="64" rx="40" ry="14" fill="none" stroke="' + PAL["cream"] +
                       '" stroke-width="6" transform="rotate(30 64 64)"/>\n' +
                       '<ellipse cx="64" cy="64" rx="40" ry="14" fill="none" stroke="' + PAL["cream"] +
                       '" stroke-width="6" transform="rotate(-30 64 64)"/>\n' +
                       '<ellipse cx="64" cy="64" rx="40" ry="14" fill="none" stroke="' + PAL["cream"] +
                       '" stroke-width="6" transform="rotate(90 64 64)"/>\n' + dot(64, 64, 9, PAL["lava"])),
    # a leaf on a greenhouse roof
    "ecology": ("life", shape("M28,100 L28,64 L64,36 L100,64 L100,100 Z", PAL["ice"]) + leaf(64, 74, 1.0)),
    # a helmet
    "survival": ("space", shape("M30,84 Q30,30 64,30 Q98,30 98,84 Z", PAL["white"]) +
                 shape("M42,58 L86,58 L86,80 L42,80 Z", PAL["blue_l"]) + stroke("M26,90 L102,90", 8)),
    # a burst
    "weapon_damage": ("war", star(64, 64, 38, PAL["lava"], 8) + star(64, 64, 16, PAL["yellow"], 8)),
    # a coin and a crate
    "commerce": ("deal", shape("M26,60 L70,60 L70,100 L26,100 Z", PAL["wood"]) +
                 dot(84, 50, 22, PAL["gold"]) + stroke("M84,38 L84,62", 5, PAL["gold_d"])),
    # a rock flying
    "asteroid": ("space", stroke("M24,40 L56,60 M30,28 L62,50 M40,22 L66,42", 5, PAL["orange"]) +
                 shape("M60,56 L84,44 L104,60 L100,88 L74,100 L56,82 Z", PAL["grey"]) + dot(82, 72, 6,
                                                                                          PAL["grey_d"])),
    # a planet half green
    "terraformationi": ("space", dot(64, 64, 34, PAL["sand"]) +
                        shape("M64,30 Q98,30 98,64 Q98,98 64,98 Q78,64 64,30 Z", PAL["green"])),
    # a planet under a drop of water
    "terraformationii": ("space", dot(64, 72, 28, PAL["green"]) +
                         shape("M64,18 Q80,40 80,50 Q80,62 64,62 Q48,62 48,50 Q48,40 64,18 Z", PAL["blue_l"])),
    # an eye
    "spy": ("war", shape("M18,64 Q64,24 110,64 Q64,104 18,64 Z", PAL["white"]) + dot(64, 64, 16, PAL["blue"]) +
            dot(64, 64, 6, INK)),
    # a shield with a bolt
    "shield_charge": ("war", shape("M64,24 L98,36 Q98,80 64,102 Q30,80 30,36 Z", PAL["blue_l"]) +
                      bolt(64, 62, 1.1)),
    # an anvil
    "planetary_forge": ("build", shape("M24,44 L100,44 L92,60 L76,64 L80,84 L48,84 L52,64 L36,60 Z",
                                       PAL["grey_d"]) + shape("M40,84 L88,84 L94,98 L34,98 Z", PAL["grey"]) +
                        stroke("M58,30 L64,20 M70,30 L80,22", 5, PAL["orange"])),
}


def icon(name):
    family, glyph = GLYPHS[name]
    body = (f'<circle cx="{C}" cy="{C}" r="60" fill="{FAMILY[family]}" stroke="{INK}" stroke-width="4"/>\n'
            f'<circle cx="{C}" cy="{C}" r="52" fill="none" stroke="{PAL["white"]}" stroke-opacity="0.25" '
            f'stroke-width="3"/>\n' + glyph)
    write(name, svg(SIZE, SIZE, body))


def tile():
    # A grid cell's face: dark and plain, so a closed research reads as an empty place.
    body = (f'<rect x="4" y="4" width="152" height="152" rx="28" fill="{PAL["night_d"]}" stroke="{PAL["rim"]}" '
            f'stroke-width="4"/>\n')
    write("tile", svg(160, 160, body))


def frames():
    # Closed: a grey ring with a padlock at its foot. Open: a gold ring with a bright spark on top, to be bought.
    locked = (f'<circle cx="80" cy="80" r="70" fill="none" stroke="{PAL["grey_d"]}" stroke-width="8"/>\n'
              f'<path d="M68,128 L68,118 Q68,106 80,106 Q92,106 92,118 L92,128" fill="none" stroke="{INK}" '
              f'stroke-width="6"/>\n'
              f'<rect x="62" y="124" width="36" height="28" rx="6" fill="{PAL["grey"]}" stroke="{INK}" '
              f'stroke-width="4"/>\n')
    write("frame_locked", svg(160, 160, locked))
    opened = (f'<circle cx="80" cy="80" r="70" fill="none" stroke="{PAL["gold"]}" stroke-width="8" '
              f'stroke-dasharray="18 10"/>\n' + star(80, 14, 12, PAL["yellow"]))
    write("frame_open", svg(160, 160, opened))


def gauge():
    # The ring around the level number: a dark track, and the gold fill the popup cuts radially.
    back = f'<circle cx="80" cy="80" r="68" fill="none" stroke="{PAL["night_d"]}" stroke-width="18"/>\n'
    write("ascension_gauge_back", svg(160, 160, back))
    fill = (f'<circle cx="80" cy="80" r="68" fill="none" stroke="{PAL["gold"]}" stroke-width="14"/>\n'
            f'<circle cx="80" cy="80" r="68" fill="none" stroke="{PAL["yellow"]}" stroke-width="4"/>\n')
    write("ascension_gauge_fill", svg(160, 160, fill))


def main():
    global OUT
    if len(sys.argv) == 3 and sys.argv[1] == "--out":
        OUT = sys.argv[2]
    elif len(sys.argv) != 1:
        sys.exit("usage: generate_research_art.py [--out DIR]")
    for name in GLYPHS:
        icon(name)
    tile()
    frames()
    gauge()


if __name__ == "__main__":
    main()
