#!/usr/bin/env python3
"""Draws the solar-system map's art as SVG: a planet and its shadow for each of the 25 planet kinds, the unknown
planet, owner circles, shield, range disc, weapon icons, gauges, suns, asteroids, the selection marker, the
explosions, the three shots with their blasts, the attack sight, the forge's two placement sights and the icons of
the panel's and the banner's figures.

Run by hand from anywhere (python3 assets/sprites/generate_map_art.py [--out DIR]); the files it writes (under
assets/sprites/map/ or DIR/map/) are committed and must be what this writes, byte for byte (a test runs it again).
Only paths, basic shapes and inline attributes: the game's rasteriser ignores text, <use>, style sheets, filters,
masks and clip paths. A picture of S pixels is S/100 world units wide on the map.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the art
from palette import INK, PAL  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = HERE

# A planet is 150 pixels: 1.5 world units, about 45 pixels on a phone at the map's zoom.
SIZE = 150
C = SIZE / 2
R = 66
STROKE = f'stroke="{INK}" stroke-width="4"'


def svg(size, body, height=None):
    height = height or size
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{height}" '
            f'viewBox="0 0 {size} {height}">\n{body}</svg>\n')


def write(name, text):
    path = os.path.join(OUT, "map", name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def f(value):
    return f"{value:.1f}".rstrip("0").rstrip(".")


def circle(cx, cy, r, fill, extra=""):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}" {extra}/>'


def inside(x, y, margin=0):
    return math.hypot(x - C, y - C) <= R - margin


# Surface features, each drawn inside the disc.
def bands(colour, count=3, width=10):
    body = ""
    for i in range(count):
        y = C - R * 0.6 + i * (R * 1.2 / max(count - 1, 1))
        half = math.sqrt(max(R * R - (y - C) ** 2, 0)) - 6
        body += (f'<path d="M{f(C - half)},{f(y)} Q{f(C)},{f(y + width * 0.8)} {f(C + half)},{f(y)}" '
                 f'fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>')
    return body


def spots(colour, points, scale=1.0):
    return "".join(circle(C + x * R, C + y * R, r * R * scale, colour) for x, y, r in points)


def caps(colour):
    return (f'<path d="M{f(C - 40)},{f(C - 52)} Q{f(C)},{f(C - 36)} {f(C + 40)},{f(C - 52)} '
            f'Q{f(C)},{f(C - 74)} {f(C - 40)},{f(C - 52)} Z" fill="{colour}"/>'
            f'<path d="M{f(C - 36)},{f(C + 54)} Q{f(C)},{f(C + 40)} {f(C + 36)},{f(C + 54)} '
            f'Q{f(C)},{f(C + 72)} {f(C - 36)},{f(C + 54)} Z" fill="{colour}"/>')


def cracks(colour):
    return "".join(
        f'<path d="M{f(C + a)},{f(C + b)} L{f(C + c)},{f(C + d)} L{f(C + e)},{f(C + g)}" fill="none" '
        f'stroke="{colour}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
        for a, b, c, d, e, g in ((-40, -20, -10, -5, 5, -30), (10, 10, 30, 25, 45, 5), (-30, 30, -5, 40, 10, 55)))


def crystals(colour, light):
    body = ""
    for x, y, s in ((-28, -18, 16), (20, -30, 12), (14, 22, 18), (-18, 34, 10)):
        body += (f'<path d="M{f(C + x)},{f(C + y - s)} L{f(C + x + s * 0.6)},{f(C + y)} L{f(C + x)},{f(C + y + s)} '
                 f'L{f(C + x - s * 0.6)},{f(C + y)} Z" fill="{colour}" stroke="{light}" stroke-width="2"/>')
    return body


def grid(colour):
    body = ""
    for k in (-40, -20, 0, 20, 40):
        half = math.sqrt(max(R * R - k * k, 0)) - 4
        body += (f'<path d="M{f(C - half)},{f(C + k)} L{f(C + half)},{f(C + k)}" stroke="{colour}" stroke-width="3"/>'
                 f'<path d="M{f(C + k)},{f(C - half)} L{f(C + k)},{f(C + half)}" stroke="{colour}" stroke-width="3"/>')
    return body


def islands(colour):
    return spots(colour, ((-0.3, -0.2, 0.22), (0.35, 0.1, 0.16), (-0.1, 0.42, 0.12), (0.2, -0.45, 0.1)))


P = PAL
# By PLANET_MATRICE_TYPE: base colour, its dark side, and what is drawn on it.
KINDS = [
    ("frozen", P["snow"], P["ice_d"], caps(P["white"]) + spots(P["ice_d"], ((-0.2, 0.1, 0.12), (0.3, -0.1, 0.1)))),
    ("verycold", P["ice"], P["blue_d"], bands(P["snow"], 3, 8)),
    ("cold", P["blue_l"], P["blue_d"], caps(P["snow"]) + islands(P["grey_l"])),
    ("temperate", P["blue"], P["blue_d"], islands(P["green"]) + caps(P["snow"])),
    ("tropical", P["teal"], P["jungle_d"], islands(P["jungle"])),
    ("hot", P["sand"], P["ochre"], bands(P["orange"], 3, 9)),
    ("burned", P["rust"], P["rust_d"], spots(P["char"], ((-0.3, -0.2, 0.16), (0.25, 0.2, 0.2), (0.1, -0.45, 0.1)))),
    ("volcanic", P["char"], P["black"], cracks(P["lava"]) + spots(P["orange"], ((0.3, -0.3, 0.08),))),
    ("diamond_c", P["ice"], P["ice_d"], crystals(P["white"], P["cyan"])),
    ("netherium_c", P["purple_l"], P["purple_d"], crystals(P["magenta"], P["pink_l"])),
    ("gold_c", P["sand_l"], P["gold_d"], crystals(P["gold"], P["yellow"])),
    ("iron_c", P["grey_l"], P["grey_d"], crystals(P["rust"], P["brown_l"])),
    ("hoth", P["white"], P["grey_l"], bands(P["ice"], 4, 6) + spots(P["blue_l"], ((0.2, 0.1, 0.1),))),
    ("dagobah", P["moss"], P["olive_d"], spots(P["olive"], ((-0.3, 0.0, 0.25), (0.3, 0.3, 0.18), (0.2, -0.35, 0.15)))),
    ("tatooine", P["sand_l"], P["straw_d"], bands(P["straw"], 4, 7) + spots(P["ochre"], ((0.3, 0.2, 0.1),))),
    ("pandora", P["jungle"], P["jungle_d"], spots(P["cyan"], ((-0.3, -0.3, 0.1), (0.3, 0.1, 0.12), (-0.1, 0.4, 0.08)))),
    ("liquid", P["blue_d"], P["night"], bands(P["blue"], 3, 12)),
    ("icefield", P["ice_d"], P["blue_d"], grid(P["ice"])),
    ("afrikan", P["straw"], P["olive_d"], islands(P["olive"]) + bands(P["sand"], 2, 6)),
    ("diamond_h", P["cyan"], P["teal"], crystals(P["white"], P["ice"]) + bands(P["ice"], 2, 5)),
    ("netherium_h", P["magenta"], P["purple_d"], crystals(P["purple_d"], P["pink"]) + bands(P["pink"], 2, 5)),
    ("gold_h", P["gold"], P["gold_d"], crystals(P["orange"], P["yellow"]) + bands(P["yellow"], 2, 5)),
    ("iron_h", P["rust"], P["brown_d"], crystals(P["grey_d"], P["grey_l"]) + bands(P["brown_l"], 2, 5)),
    ("hawaian", P["cyan"], P["blue"], islands(P["green_l"]) + spots(P["lava"], ((0.05, 0.05, 0.05),))),
    ("artificial", P["grey"], P["char"], grid(P["grey_d"]) + circle(C, C, 14, P["cyan"], STROKE)),
]


def planets():
    for name, base, dark, features in KINDS:
        write("planet_" + name, svg(SIZE, circle(C, C, R, base) + features +
                                    f'<circle cx="{f(C)}" cy="{f(C)}" r="{R}" fill="none" {STROKE}/>\n'))
        # The night side, below the lit one: the view turns its top to the sun.
        shadow = (f'<path d="M{f(C - R)},{f(C)} A{R},{R} 0 0 0 {f(C + R)},{f(C)} '
                  f'Q{f(C)},{f(C + R * 0.35)} {f(C - R)},{f(C)} Z" fill="{dark}" opacity="0.7"/>\n')
        write("shadow_" + name, svg(SIZE, shadow))
    unknown = (circle(C, C, R, P["grey_d"], 'opacity="0.85"') +
               f'<circle cx="{f(C)}" cy="{f(C)}" r="{R}" fill="none" stroke="{P["grey_l"]}" stroke-width="4" '
               f'stroke-dasharray="12 8"/>'
               f'<path d="M{f(C - 16)},{f(C - 14)} Q{f(C - 16)},{f(C - 34)} {f(C)},{f(C - 34)} '
               f'Q{f(C + 18)},{f(C - 34)} {f(C + 18)},{f(C - 16)} Q{f(C + 18)},{f(C - 4)} {f(C)},{f(C + 4)} '
               f'L{f(C)},{f(C + 14)}" fill="none" stroke="{P["grey_l"]}" stroke-width="9" stroke-linecap="round"/>'
               + circle(C, C + 30, 6, P["grey_l"]) + "\n")
    write("unknown_planet", svg(SIZE, unknown))


# The player's ring and one per faction index.
OWNERS = [P["green_l"], P["red"], P["orange"], P["purple_l"], P["yellow"], P["pink"], P["cyan"], P["brown_l"],
          P["white"]]


def circles():
    ring = R + 12
    for index, colour in enumerate(OWNERS):
        name = "circle_player" if index == 0 else f"circle_faction_{index - 1}"
        write(name, svg(SIZE + 30, f'<circle cx="{f(C + 15)}" cy="{f(C + 15)}" r="{ring}" fill="none" '
                                   f'stroke="{colour}" stroke-width="7" stroke-dasharray="22 9"/>\n'))


def shield_and_range():
    write("shield", svg(SIZE + 30, f'<path d="M{f(15 + C - R - 8)},{f(15 + C)} A{R + 8},{R + 8} 0 0 1 '
                                   f'{f(15 + C + R + 8)},{f(15 + C)}" fill="none" stroke="{P["cyan"]}" '
                                   f'stroke-width="8" stroke-linecap="round" opacity="0.9"/>\n'))
    # Radius 1 world unit at scale 1: 200 pixels across.
    write("range", svg(200, circle(100, 100, 99, P["blue_l"], 'opacity="0.12"') +
                       f'<circle cx="100" cy="100" r="98.5" fill="none" stroke="{P["blue_l"]}" stroke-width="1.5" '
                       f'opacity="0.6"/>\n'))


def weapons():
    for name, fill in (("weapon_on", P["red"]), ("weapon_off", P["grey_d"])):
        write(name, svg(36, f'<path d="M18,3 L33,18 L18,33 L3,18 Z" fill="{fill}" {STROKE.replace("4", "2.5")}/>'
                            + circle(18, 18, 5, P["white"] if name == "weapon_on" else P["grey"]) + "\n"))


def gauges():
    for name, fill in (("gauge_life", P["green_l"]), ("gauge_shield", P["cyan"])):
        write(name, svg(100, f'<rect x="0" y="0" width="100" height="100" fill="{fill}"/>\n'))


SUNS = [("red_dwarf", P["red"], P["orange"], 120), ("yellow_dwarf", P["yellow"], P["gold"], 150),
        ("giant_blue", P["blue_l"], P["blue"], 230), ("giant_red", P["orange"], P["red_d"], 260)]


def suns():
    for name, light, dark, size in SUNS:
        c = size / 2
        rays = "".join(
            f'<path d="M{f(c + math.sin(a) * c * 0.72)},{f(c - math.cos(a) * c * 0.72)} '
            f'L{f(c + math.sin(a + 0.12) * c * 0.97)},{f(c - math.cos(a + 0.12) * c * 0.97)} '
            f'L{f(c + math.sin(a + 0.24) * c * 0.72)},{f(c - math.cos(a + 0.24) * c * 0.72)} Z" fill="{light}" '
            f'opacity="0.7"/>'
            for a in (i * math.pi / 6 for i in range(12)))
        write("sun_" + name, svg(size, rays + circle(c, c, c * 0.7, dark) + circle(c - c * 0.08, c - c * 0.08,
                                                                                  c * 0.58, light) + "\n"))


ASTEROIDS = [("ice", P["ice"], P["ice_d"]), ("metal", P["grey_l"], P["grey_d"]),
             ("mineral", P["brown_l"], P["brown_d"]), ("planet", P["rust"], P["char"])]


def asteroids():
    for name, light, dark in ASTEROIDS:
        rock = (f'<path d="M30,6 L48,14 L54,32 L44,50 L22,54 L8,40 L8,18 Z" fill="{light}" '
                f'{STROKE.replace("4", "3")}/>' + circle(24, 24, 5, dark) + circle(38, 38, 4, dark) + "\n")
        write("asteroid_" + name, svg(60, rock))


def marker_and_blasts():
    dashes = "".join(
        f'<path d="M{f(100 + math.sin(a) * 86)},{f(100 - math.cos(a) * 86)} A86,86 0 0 1 '
        f'{f(100 + math.sin(a + 0.5) * 86)},{f(100 - math.cos(a + 0.5) * 86)}" fill="none" stroke="{P["white"]}" '
        f'stroke-width="6" stroke-linecap="round"/>'
        for a in (i * math.pi / 3 for i in range(6)))
    write("selector", svg(200, dashes + "\n"))
    for name, size, colours in (("planet_explosion", 200, (P["yellow"], P["orange"], P["red"])),
                                ("asteroid_explosion", 80, (P["white"], P["yellow"], P["orange"]))):
        c = size / 2
        points = " ".join(f"{f(c + math.sin(i * math.pi / 8) * c * (0.95 if i % 2 == 0 else 0.55))},"
                          f"{f(c - math.cos(i * math.pi / 8) * c * (0.95 if i % 2 == 0 else 0.55))}" for i in range(16))
        write(name, svg(size, f'<polygon points="{points}" fill="{colours[2]}" opacity="0.85"/>' +
                        circle(c, c, c * 0.45, colours[1]) + circle(c, c, c * 0.25, colours[0]) + "\n"))


# A ship's exhaust puff: a hot core in a soft orange cloud, so that a stream of them reads as flame and smoke.
def exhaust():
    write("ship_exhaust", svg(40, circle(20, 20, 18, P["orange"], 'opacity="0.55"') +
                          circle(20, 20, 11, P["yellow"], 'opacity="0.85"') + circle(20, 20, 5, P["white"]) + "\n"))


# The shots point up, their flight direction. Told apart at phone size by outline and colour: a round dark
# cannonball, a long red-and-white missile with fins, a thin glowing cyan laser bolt; each blast matches its shot.
def shots_and_sight():
    write("shot_cannonball", svg(40, circle(20, 20, 17, P["char"], STROKE.replace("4", "3")) +
                             circle(14, 14, 5, P["grey_l"]) + "\n"))
    write("shot_missile", svg(32, f'<path d="M6,52 L2,64 L12,58 Z M26,52 L30,64 L20,58 Z" fill="{P["red"]}" '
                              f'{STROKE.replace("4", "2")}/>'
                              f'<path d="M16,2 Q26,14 26,30 L26,58 L6,58 L6,30 Q6,14 16,2 Z" fill="{P["white"]}" '
                              f'{STROKE.replace("4", "3")}/>'
                              f'<path d="M16,2 Q23,10 25,20 L7,20 Q9,10 16,2 Z" fill="{P["red"]}"/>'
                              f'<path d="M10,58 L16,66 L22,58 Z" fill="{P["orange"]}"/>\n', 68))
    write("shot_laser", svg(20, f'<rect x="1" y="1" width="18" height="70" rx="9" fill="{P["cyan"]}" '
                            f'opacity="0.45"/><rect x="6" y="4" width="8" height="64" rx="4" fill="{P["white"]}"/>\n',
                            72))
    smoke = ((50, 50, 30), (28, 40, 18), (72, 38, 20), (34, 70, 18), (68, 68, 20))
    write("explosion_cannonball", svg(100, "".join(circle(x, y, r, P["grey"], 'opacity="0.8"') for x, y, r in smoke) +
                                  circle(50, 50, 16, P["orange"]) + circle(50, 50, 8, P["gold"]) + "\n"))
    c = 70
    star = " ".join(f"{f(c + math.sin(i * math.pi / 10) * c * (0.95 if i % 2 == 0 else 0.5))},"
                    f"{f(c - math.cos(i * math.pi / 10) * c * (0.95 if i % 2 == 0 else 0.5))}" for i in range(20))
    write("explosion_missile", svg(140, f'<polygon points="{star}" fill="{P["red"]}" opacity="0.9"/>' +
                               circle(c, c, 34, P["orange"]) + circle(c, c, 18, P["gold"]) + "\n"))
    rays = "".join(f'<path d="M{f(50 + math.sin(a) * 20)},{f(50 - math.cos(a) * 20)} L{f(50 + math.sin(a) * 48)},'
                   f'{f(50 - math.cos(a) * 48)}" stroke="{P["cyan"]}" stroke-width="5" stroke-linecap="round"/>'
                   for a in (i * math.pi / 4 for i in range(8)))
    write("explosion_laser", svg(100, rays + circle(50, 50, 30, "none", f'stroke="{P["blue_l"]}" stroke-width="6"') +
                             circle(50, 50, 14, P["white"]) + "\n"))
    ticks = "".join(f'<path d="M{f(100 + math.sin(a) * 60)},{f(100 - math.cos(a) * 60)} L{f(100 + math.sin(a) * 96)},'
                    f'{f(100 - math.cos(a) * 96)}" stroke="{P["red"]}" stroke-width="10" stroke-linecap="round"/>'
                    for a in (i * math.pi / 2 for i in range(4)))
    write("attack_sight", svg(200, circle(100, 100, 78, "none", f'stroke="{P["red"]}" stroke-width="8"') + ticks +
                          circle(100, 100, 8, P["red"]) + "\n"))


# The placement sights, 200 pixels like the attack sight but square-cornered: a green one with a plus where a
# planet may go, a red one with a cross where it may not, so that shape tells them apart as well as colour.
def placement_sights():
    corners = "".join(f'<path d="M{x0},{y0 + 36 * dy} L{x0},{y0} L{x0 + 36 * dx},{y0}" fill="none" stroke="{{c}}" '
                      f'stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>'
                      for x0, y0, dx, dy in ((12, 12, 1, 1), (188, 12, -1, 1), (188, 188, -1, -1), (12, 188, 1, -1)))
    ring = circle(100, 100, 62, "none", 'stroke="{c}" stroke-width="6" opacity="0.7"')
    halo = 'stroke="' + INK + '" stroke-width="22" stroke-linecap="round"'
    plus = "M100,70 L100,130 M70,100 L130,100"
    cross = "M78,78 L122,122 M122,78 L78,122"
    for name, colour, mark in (("create_sight_green", P["green_l"], plus), ("create_sight_red", P["red"], cross)):
        body = (corners + ring).replace("{c}", colour)
        body += f'<path d="{mark}" fill="none" {halo} opacity="0.6"/>'
        body += f'<path d="{mark}" fill="none" stroke="{colour}" stroke-width="12" stroke-linecap="round"/>'
        write(name, svg(200, body + "\n"))


# The figures' icons, 96 pixels, read beside a number at text size: a dark outline over a light halo, so that
# they show on the panel's night blue and over the map alike.
def figure(name, body):
    halo = body.replace(f'stroke="{INK}" stroke-width="5"', f'stroke="{P["paper"]}" stroke-width="13"')
    write("figure_" + name, svg(96, f'<g opacity="0.9">{halo}</g>{body}\n'))


def figures():
    line = f'stroke="{INK}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'
    figure("temperature", f'<path d="M40,12 A8,8 0 0 1 56,12 L56,56 A18,18 0 1 1 40,56 Z" fill="{P["white"]}" '
                          f'{line}/>' + circle(48, 72, 11, P["red"]) +
                          f'<path d="M48,30 L48,70" fill="none" stroke="{P["red"]}" stroke-width="8" '
                          f'stroke-linecap="round"/>')
    figure("sun_distance", circle(24, 48, 16, P["gold"], line) +
           f'<path d="M46,48 L86,48 M74,36 L86,48 L74,60" fill="none" {line}/>' +
           f'<path d="M46,48 L86,48 M74,36 L86,48 L74,60" fill="none" stroke="{P["blue_l"]}" stroke-width="2"/>')
    figure("wind", f'<path d="M10,34 L58,34 A12,12 0 1 0 46,22 M10,52 L74,52 A12,12 0 1 1 62,64 M10,70 L42,70" '
                   f'fill="none" {line}/>' +
           f'<path d="M10,34 L58,34 A12,12 0 1 0 46,22 M10,52 L74,52 A12,12 0 1 1 62,64 M10,70 L42,70" '
                   f'fill="none" stroke="{P["blue_l"]}" stroke-width="2"/>')
    figure("level", f'<path d="M48,8 L60,36 L90,38 L66,58 L74,88 L48,72 L22,88 L30,58 L6,38 L36,36 Z" '
                    f'fill="{P["gold"]}" {line}/>')
    figure("colonies", circle(36, 56, 24, P["blue"], line) + circle(68, 30, 16, P["green_l"], line) +
           f'<path d="M28,48 Q36,40 44,50 Q40,62 30,62 Z" fill="{P["green"]}"/>')
    figure("research", f'<path d="M38,10 L58,10 M42,10 L42,40 L16,82 A6,6 0 0 0 22,88 L74,88 A6,6 0 0 0 80,82 '
                       f'L54,40 L54,10" fill="{P["white"]}" {line}/>' +
           f'<path d="M30,62 L66,62 L76,80 L20,80 Z" fill="{P["cyan"]}"/>')
    figure("military", f'<path d="M48,6 L84,20 L80,52 Q74,78 48,90 Q22,78 16,52 L12,20 Z" fill="{P["red"]}" '
                       f'{line}/>' + f'<path d="M48,26 L48,70 M32,44 L64,44" fill="none" {line}/>')
    figure("life", f'<path d="M48,86 L14,50 A18,18 0 0 1 48,22 A18,18 0 0 1 82,50 Z" fill="{P["green_l"]}" '
                   f'{line}/>')
    figure("relationship", f'<path d="M48,86 L14,50 A18,18 0 0 1 48,22 A18,18 0 0 1 82,50 Z" fill="{P["pink"]}" '
                           f'{line}/>')


def main():
    global OUT
    if len(sys.argv) == 3 and sys.argv[1] == "--out":
        OUT = sys.argv[2]
    elif len(sys.argv) != 1:
        sys.exit("usage: generate_map_art.py [--out DIR]")
    planets()
    circles()
    shield_and_range()
    weapons()
    gauges()
    suns()
    asteroids()
    marker_and_blasts()
    exhaust()
    shots_and_sight()
    placement_sights()
    figures()


if __name__ == "__main__":
    main()
