#!/usr/bin/env python3
"""Draws the title's art as SVG: an icon for each of the 18 scenarios and its completed form (a gold rim, a ticked
seal and a lit background, so that a finished one stands out at a glance), the five rank badges, the card
backgrounds of the five challenge groups and of the other scenarios, the logo, the solar system behind the menus, a
menu button's face, the frame of a carousel's current cell and the two arrows of the species page.

Run by hand from anywhere (python3 assets/sprites/generate_title_art.py [--out DIR]); the files it writes (under
assets/sprites/title/ or DIR/title/) are committed and must be what this writes, byte for byte (a test runs it
again). Only paths, basic shapes and inline attributes: the game's rasteriser draws no text, so letters are paths.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the art
from palette import INK, PAL  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = HERE

ICON = 160
C = ICON / 2
STROKE = f'stroke="{INK}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'


def f(value):
    return f"{value:.1f}".rstrip("0").rstrip(".")


def svg(width, body, height=None):
    height = height or width
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


def write(name, text):
    path = os.path.join(OUT, "title", name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def circle(cx, cy, r, fill, extra=""):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}" {extra}/>\n'


def path(d, fill="none", extra=STROKE):
    return f'<path d="{d}" fill="{fill}" {extra}/>\n'


def poly(points, fill, extra=STROKE):
    return path("M" + " L".join(f"{f(x)},{f(y)}" for x, y in points) + " Z", fill, extra)


def star(cx, cy, outer, inner, points=5, turn=-90):
    out = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


# ---- letters, drawn as strokes in a box 10 wide and 14 high ----

LETTERS = {
    "S": "M8.5,2 Q7,0 5,0 Q1.5,0 1.5,3.5 Q1.5,6 5,7 Q8.5,8 8.5,10.5 Q8.5,14 5,14 Q2.5,14 1,12",
    "A": "M1,14 L5,0 L9,14 M2.6,9 L7.4,9",
    "B": "M2,0 L2,14 M2,0 L5.5,0 Q8.5,0 8.5,3.5 Q8.5,7 5.5,7 L2,7 M5.5,7 Q9.5,7 9.5,10.5 Q9.5,14 5.5,14 L2,14",
    "C": "M9,2.2 Q7.5,0 5,0 Q1,0 1,7 Q1,14 5,14 Q7.5,14 9,11.8",
    "D": "M2,0 L2,14 L4.5,14 Q9.5,14 9.5,7 Q9.5,0 4.5,0 Z",
    "O": "M5,0 Q9.5,0 9.5,7 Q9.5,14 5,14 Q0.5,14 0.5,7 Q0.5,0 5,0 Z",
    "R": "M2,14 L2,0 L5.5,0 Q9,0 9,3.5 Q9,7 5.5,7 L2,7 M5.5,7 L9.5,14",
    "L": "M2,0 L2,14 L9,14",
    "I": "M5,0 L5,14 M2,0 L8,0 M2,14 L8,14",
    "T": "M0.5,0 L9.5,0 M5,0 L5,14",
    "H": "M1.5,0 L1.5,14 M8.5,0 L8.5,14 M1.5,7 L8.5,7",
}


def letters(word, x, y, height, colour, width, spacing=1.25):
    """The word's letters as stroked paths from (x, y), the top left, each height high."""
    scale = height / 14
    body = ""
    for i, letter in enumerate(word):
        left = x + i * 10 * scale * spacing
        body += (f'<path d="{LETTERS[letter]}" fill="none" stroke="{colour}" stroke-width="{f(width / scale)}" '
                 f'stroke-linejoin="round" stroke-linecap="round" '
                 f'transform="translate({f(left)},{f(y)}) scale({f(scale)})"/>\n')
    return body


def word_width(word, height, spacing=1.25):
    scale = height / 14
    return (len(word) - 1) * 10 * scale * spacing + 10 * scale


# ---- the scenarios' glyphs, each inside the tile's middle ----

def g_book():
    return (path(f"M{C},52 Q{C - 22},42 {C - 44},48 L{C - 44},110 Q{C - 22},104 {C},114 Z", PAL["paper"])
            + path(f"M{C},52 Q{C + 22},42 {C + 44},48 L{C + 44},110 Q{C + 22},104 {C},114 Z", PAL["paper"])
            + path(f"M{C - 34},64 L{C - 10},68 M{C - 34},78 L{C - 10},82 M{C + 10},68 L{C + 34},64 "
                   f"M{C + 10},82 L{C + 34},78", extra=f'stroke="{PAL["grey"]}" stroke-width="4" '
                   'stroke-linecap="round"'))


def g_bolt():
    return poly([(92, 30), (52, 88), (78, 88), (66, 130), (110, 66), (84, 66), (98, 30)], PAL["yellow"])


def g_ringed_planet():
    return (path(f"M{C - 52},{C + 14} Q{C},{C - 30} {C + 52},{C - 14}", extra=f'stroke="{PAL["sand_l"]}" '
                 'stroke-width="9" stroke-linecap="round" fill="none"')
            + circle(C, C, 32, PAL["blue_l"], STROKE)
            + path(f"M{C - 30},{C + 2} Q{C},{C + 12} {C + 30},{C - 4}", extra=f'stroke="{PAL["blue"]}" '
                   'stroke-width="6" fill="none"')
            + path(f"M{C - 56},{C + 18} Q{C - 10},{C + 28} {C + 44},{C - 6} M{C + 32},{C - 16} "
                   f"Q{C + 48},{C - 22} {C + 56},{C - 18}", extra=f'stroke="{PAL["sand"]}" stroke-width="8" '
                   'stroke-linecap="round" fill="none"'))


def g_house():
    return (poly([(C - 38, 84), (C, 46), (C + 38, 84)], PAL["red"])
            + poly([(C - 30, 82), (C + 30, 82), (C + 30, 122), (C - 30, 122)], PAL["cream"])
            + poly([(C - 9, 96), (C + 9, 96), (C + 9, 122), (C - 9, 122)], PAL["wood"]))


def g_sliders():
    body = ""
    for i, knob in enumerate((0.3, 0.75, 0.5)):
        y = 54 + i * 26
        body += path(f"M40,{y} L120,{y}", extra=f'stroke="{PAL["grey_d"]}" stroke-width="7" stroke-linecap="round"')
        body += circle(40 + knob * 80, y, 10, PAL["orange"], STROKE)
    return body


def g_star():
    return poly(star(C, C + 4, 44, 19), PAL["gold"])


def g_compass():
    return (circle(C, C, 44, PAL["paper"], STROKE)
            + poly(star(C, C, 40, 9, 4), PAL["red"])
            + circle(C, C, 6, INK))


def g_flask():
    return (poly([(C - 12, 36), (C + 12, 36), (C + 12, 70), (C + 40, 124), (C - 40, 124), (C - 12, 70)],
                 PAL["paper"])
            + poly([(C - 27, 98), (C + 27, 98), (C + 38, 120), (C - 38, 120)], PAL["green_l"],
                   'stroke="none"')
            + circle(C - 6, 108, 5, PAL["white"]) + circle(C + 10, 112, 3, PAL["white"]))


def g_atom():
    body = ""
    for turn in (0, 60, 120):
        body += (f'<ellipse cx="{C}" cy="{C}" rx="48" ry="17" fill="none" stroke="{PAL["cyan"]}" stroke-width="6" '
                 f'transform="rotate({turn} {C} {C})"/>\n')
    return body + circle(C, C, 11, PAL["magenta"], STROKE)


def g_rings():
    return (circle(C - 18, C, 28, "none", f'stroke="{PAL["gold"]}" stroke-width="11"')
            + circle(C + 18, C, 28, "none", f'stroke="{PAL["blue_l"]}" stroke-width="11"'))


def g_pyramid():
    return (poly([(C - 52, 118), (C, 42), (C + 52, 118)], PAL["sand"])
            + poly([(C, 42), (C + 52, 118), (C + 8, 118)], PAL["ochre"])
            + path(f"M{C - 30},86 L{C + 24},86 M{C - 42},102 L{C + 36},102", extra=f'stroke="{PAL["straw_d"]}" '
                   'stroke-width="4"'))


def g_crown():
    return (poly([(C - 48, 110), (C - 52, 56), (C - 24, 82), (C, 44), (C + 24, 82), (C + 52, 56), (C + 48, 110)],
                 PAL["gold"])
            + circle(C, 96, 8, PAL["red"], STROKE) + circle(C - 28, 98, 6, PAL["blue"]) + circle(C + 28, 98, 6,
                                                                                                   PAL["green"]))


def g_people():
    body = ""
    for dx, colour, size in ((-32, PAL["pink"], 0.85), (32, PAL["green_l"], 0.85), (0, PAL["orange"], 1.0)):
        x = C + dx
        body += path(f"M{f(x - 26 * size)},124 Q{f(x - 26 * size)},{f(88)} {f(x)},{f(88)} "
                     f"Q{f(x + 26 * size)},88 {f(x + 26 * size)},124 Z", colour)
        body += circle(x, 70, 16 * size, colour, STROKE)
    return body


def g_gem():
    return (poly([(C - 44, 66), (C - 24, 42), (C + 24, 42), (C + 44, 66), (C, 124)], PAL["cyan"])
            + path(f"M{C - 44},66 L{C + 44},66 M{C - 14},66 L{C},124 L{C + 14},66 M{C - 24},42 L{C - 14},66 "
                   f"M{C + 24},42 L{C + 14},66", extra=f'stroke="{INK}" stroke-width="3" fill="none"'))


def g_heart():
    return path(f"M{C},124 Q{C - 54},88 {C - 46},60 Q{C - 36},36 {C},56 Q{C + 36},36 {C + 46},60 "
                f"Q{C + 54},88 {C},124 Z", PAL["red"])


def g_death_star():
    return (circle(C, C, 44, PAL["grey_l"], STROKE)
            + path(f"M{C - 44},{C + 4} L{C + 44},{C + 4}", extra=f'stroke="{PAL["grey_d"]}" stroke-width="5"')
            + circle(C + 16, C - 16, 13, PAL["grey"], STROKE) + circle(C + 16, C - 16, 4, PAL["lava"]))


def g_swords():
    body = ""
    for mirror in (1, -1):
        x0, x1 = C - mirror * 40, C + mirror * 36
        body += path(f"M{x0},40 L{x1},116", extra=f'stroke="{PAL["snow"]}" stroke-width="10" stroke-linecap="round"')
        body += path(f"M{x0},40 L{x1},116", extra=f'stroke="{INK}" stroke-width="2" fill="none"')
        hx = C + mirror * 24
        body += path(f"M{hx - 12},{94 - mirror * 0} L{hx + 12},{106}", extra=f'stroke="{PAL["brown"]}" '
                     'stroke-width="9" stroke-linecap="round"')
    return body


def g_target():
    return (circle(C, C, 46, PAL["white"], STROKE) + circle(C, C, 31, PAL["red"], STROKE)
            + circle(C, C, 15, PAL["white"], STROKE) + circle(C, C, 5, PAL["red"])
            + path(f"M{C},22 L{C},46 M{C},114 L{C},138 M22,{C} L46,{C} M114,{C} L138,{C}"))


# name, tile colour, glyph
SCENARIOS = [
    ("tutorial", PAL["teal"], g_book),
    ("rapid", PAL["red_d"], g_bolt),
    ("classic", PAL["night"], g_ringed_planet),
    ("builder", PAL["olive"], g_house),
    ("custom", PAL["mauve"], g_sliders),
    ("mission_free", PAL["blue_d"], g_star),
    ("mission_explorer", PAL["jungle"], g_compass),
    ("mission_planet_science", PAL["purple_d"], g_flask),
    ("mission_research", PAL["rim"], g_atom),
    ("mission_ally", PAL["teal"], g_rings),
    ("mission_wonder", PAL["rust"], g_pyramid),
    ("mission_god", PAL["purple"], g_crown),
    ("mission_population", PAL["green_d"], g_people),
    ("mission_collection", PAL["blue"], g_gem),
    ("mission_survivor", PAL["char"], g_heart),
    ("mission_death_star", PAL["black"], g_death_star),
    ("mission_total_war", PAL["red_d"], g_swords),
    ("mission_hunt", PAL["moss"], g_target),
]


def tile(colour, rim, rim_width):
    return (f'<rect x="{f(6 + rim_width / 2)}" y="{f(6 + rim_width / 2)}" width="{f(ICON - 12 - rim_width)}" '
            f'height="{f(ICON - 12 - rim_width)}" rx="28" fill="{colour}" stroke="{rim}" '
            f'stroke-width="{f(rim_width)}"/>\n')


def scenario_icon(colour, glyph):
    return svg(ICON, tile(colour, PAL["grey_l"], 6) + glyph())


def completed_icon(colour, glyph):
    # A gold rim, rays behind the glyph and a green ticked seal: finished at a glance.
    rays = ""
    for i in range(12):
        a = math.radians(i * 30)
        rays += poly([(C, C), (C + 90 * math.cos(a - 0.12), C + 90 * math.sin(a - 0.12)),
                      (C + 90 * math.cos(a + 0.12), C + 90 * math.sin(a + 0.12))], PAL["yellow"],
                     'stroke="none" fill-opacity="0.35"')
    seal = (circle(124, 124, 26, PAL["green"], f'stroke="{PAL["white"]}" stroke-width="5"')
            + path("M111,124 L121,135 L138,113", extra=f'stroke="{PAL["white"]}" stroke-width="8" '
                   'stroke-linecap="round" stroke-linejoin="round"'))
    return svg(ICON, tile(colour, PAL["gold"], 12) + rays + glyph() + seal)


# ---- rank badges ----

RANKS = [("D", PAL["grey"], PAL["grey_d"]), ("C", PAL["brown_l"], PAL["brown_d"]),
         ("B", PAL["green_l"], PAL["green_d"]), ("A", PAL["blue_l"], PAL["blue_d"]),
         ("S", PAL["gold"], PAL["red_d"])]


def rank_badge(letter, fill, dark):
    shield = poly([(C, 10), (146, 36), (140, 104), (C, 152), (20, 104), (14, 36)], fill,
                  f'stroke="{dark}" stroke-width="9" stroke-linejoin="round"')
    height = 78
    width = word_width(letter, height)
    return svg(ICON, shield + letters(letter, C - width / 2, 38, height, dark, 13)
               + letters(letter, C - width / 2, 38, height, PAL["white"], 5))


# ---- card backgrounds, 480 x 900 ----

CARD_W, CARD_H = 480, 900

PACKS = [
    ("science", PAL["purple_d"], PAL["purple"], "atoms"),
    ("ascension", PAL["rim"], PAL["rim_l"], "stars"),
    ("production", PAL["olive_d"], PAL["olive"], "gears"),
    ("war", PAL["red_d"], PAL["rust"], "blades"),
    ("galactic", PAL["night_d"], PAL["blue_d"], "planets"),
    ("default", PAL["night"], PAL["mauve"], "dots"),
]


def card(dark, light, motif):
    body = (f'<rect x="0" y="0" width="{CARD_W}" height="{CARD_H}" rx="36" fill="{dark}"/>\n'
            f'<rect x="14" y="14" width="{CARD_W - 28}" height="{CARD_H - 28}" rx="28" fill="none" '
            f'stroke="{light}" stroke-width="6"/>\n')
    soft = f'fill="{light}" fill-opacity="0.35"'
    for i in range(7):
        x = 60 + (i * 157) % 380
        y = 80 + i * 120
        if motif == "atoms":
            body += (f'<ellipse cx="{x}" cy="{y}" rx="46" ry="16" fill="none" stroke="{light}" stroke-width="5" '
                     f'stroke-opacity="0.45" transform="rotate({i * 40} {x} {y})"/>\n')
        elif motif == "stars":
            body += poly(star(x, y, 26, 10), light, 'stroke="none" fill-opacity="0.4"')
        elif motif == "gears":
            body += circle(x, y, 26, "none", f'stroke="{light}" stroke-width="10" stroke-dasharray="10 8" '
                           'stroke-opacity="0.45"')
        elif motif == "blades":
            body += path(f"M{x - 30},{y + 30} L{x + 30},{y - 30}", extra=f'stroke="{light}" stroke-width="9" '
                         'stroke-opacity="0.45" stroke-linecap="round"')
        elif motif == "planets":
            body += circle(x, y, 12 + (i % 3) * 8, light, 'fill-opacity="0.4"')
        else:
            body += f'<circle cx="{x}" cy="{y}" r="8" {soft}/>\n'
    return svg(CARD_W, body, CARD_H)


# ---- the logo, the decor and the controls ----

def logo():
    word = "ORBOLITH"
    height = 90
    width = word_width(word, height)
    w, h = 640, 200
    x = (w - width) / 2
    orbit = (f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2 - 10}" ry="{h / 2 - 24}" fill="none" '
             f'stroke="{PAL["gold"]}" stroke-width="6" transform="rotate(-6 {w / 2} {h / 2})"/>\n')
    return svg(w, orbit + letters(word, x, 55, height, PAL["night_d"], 22)
               + letters(word, x, 55, height, PAL["yellow"], 11) + circle(w - 70, 42, 14, PAL["orange"], STROKE),
               h)


def solar_system():
    size = 720
    c = size / 2
    body = circle(c, c, 70, PAL["yellow"], f'stroke="{PAL["orange"]}" stroke-width="14"')
    colours = [PAL["rust"], PAL["blue"], PAL["green"], PAL["purple_l"], PAL["sand"]]
    for i, colour in enumerate(colours):
        r = 130 + i * 52
        body += circle(c, c, r, "none", f'stroke="{PAL["blue_l"]}" stroke-width="2" stroke-opacity="0.5"')
        a = math.radians(35 + i * 71)
        body += circle(c + r * math.cos(a), c + r * math.sin(a), 14 + (i % 3) * 5, colour, STROKE)
    return svg(size, body)


def button_face():
    return svg(460, '<rect x="4" y="4" width="452" height="88" rx="30" fill="#2F4F8F" stroke="#A8DDF5" '
               'stroke-width="5"/>\n<rect x="14" y="12" width="432" height="30" rx="15" fill="#FFFFFF" '
               'fill-opacity="0.15"/>\n', 96)


def frame():
    return svg(ICON, f'<rect x="5" y="5" width="{ICON - 10}" height="{ICON - 10}" rx="32" fill="none" '
               f'stroke="{PAL["yellow"]}" stroke-width="10"/>\n'
               f'<rect x="16" y="16" width="{ICON - 32}" height="{ICON - 32}" rx="24" fill="none" '
               f'stroke="{PAL["orange"]}" stroke-width="4"/>\n')


def arrow(pointing):
    size = 110
    tip, back = (84, 30) if pointing > 0 else (26, 80)
    return svg(size, circle(55, 55, 50, PAL["rim"], f'stroke="{PAL["blue_l"]}" stroke-width="5"')
               + path(f"M{back},24 L{tip},55 L{back},86", extra=f'stroke="{PAL["white"]}" stroke-width="13" '
                      'stroke-linecap="round" stroke-linejoin="round"'))


def main():
    global OUT
    if "--out" in sys.argv:
        OUT = sys.argv[sys.argv.index("--out") + 1]
    for name, colour, glyph in SCENARIOS:
        write("scenario_" + name, scenario_icon(colour, glyph))
        write("scenario_" + name + "_done", completed_icon(colour, glyph))
    for letter, fill, dark in RANKS:
        write("rank_" + letter.lower(), rank_badge(letter, fill, dark))
    for name, dark, light, motif in PACKS:
        write("card_" + name, card(dark, light, motif))
    write("logo", logo())
    write("solar_system", solar_system())
    write("button", button_face())
    write("current_frame", frame())
    write("arrow_next", arrow(1))
    write("arrow_previous", arrow(-1))
    print("title art written under", os.path.join(OUT, "title"))


if __name__ == "__main__":
    main()
