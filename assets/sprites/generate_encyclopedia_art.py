#!/usr/bin/env python3
"""Draws the encyclopedia's art as SVG: one icon per notion (in notion order), per category button (in category
order from ANIMALS), per achievement (in achievement order), the three back icons (history back, home, close),
the panel's background, the entry's header and the two arrows of a collapsed and an expanded entry. Each icon has
its own pictogram on a badge whose shape tells the family apart: round for notions, square for categories, a
star-pointed medal for achievements.

Run by hand from anywhere (python3 assets/sprites/generate_encyclopedia_art.py [--out DIR]); the files it writes
(under assets/sprites/encyclopedia/ or DIR/encyclopedia/) are committed and must be what this writes, byte for
byte (a test runs it again). The colours are palette.py's. Only paths, basic shapes and inline attributes.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the art
from palette import PAL  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = HERE
INK = PAL["ink"]
WHITE = PAL["white"]


def f(value):
    return f"{value:.1f}".rstrip("0").rstrip(".")


def svg(body, width=64, height=64):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


def write(name, text):
    path = os.path.join(OUT, "encyclopedia", name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def stroke(colour, width=3):
    return f'stroke="{colour}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def round_badge(face):
    return f'<circle cx="32" cy="32" r="29" fill="{face}" {stroke(INK, 3)}/>\n'


def square_badge(face):
    return f'<rect x="4" y="4" width="56" height="56" rx="10" fill="{face}" {stroke(INK, 3)}/>\n'


def medal(face):
    points = []
    for i in range(16):
        radius = 30 if i % 2 == 0 else 25
        angle = math.pi * 2 * i / 16 - math.pi / 2
        points.append(f"{f(32 + radius * math.cos(angle))},{f(32 + radius * math.sin(angle))}")
    return (f'<polygon points="{" ".join(points)}" fill="{PAL["gold"]}" {stroke(INK, 2.5)}/>\n'
            f'<circle cx="32" cy="32" r="20" fill="{face}" {stroke(INK, 2)}/>\n')


# Pictograms, drawn in the middle 40 px of a 64 px icon.
def gear(colour=WHITE):
    teeth = []
    for i in range(8):
        a = math.pi * 2 * i / 8
        teeth.append(f'<rect x="29" y="14" width="6" height="8" fill="{colour}" '
                     f'transform="rotate({f(math.degrees(a))} 32 32)"/>\n')
    return "".join(teeth) + (f'<circle cx="32" cy="32" r="12" fill="{colour}"/>\n'
                             f'<circle cx="32" cy="32" r="5" fill="{INK}"/>\n')


def flask():
    return (f'<path d="M27,14 L37,14 M29,14 L29,28 L18,48 L46,48 L35,28 L35,14" fill="none" {stroke(WHITE, 3)}/>\n'
            f'<path d="M22,42 L42,42 L46,48 L18,48 Z" fill="{PAL["green_l"]}"/>\n')


def sun_moon():
    return (f'<circle cx="24" cy="30" r="9" fill="{PAL["yellow"]}" {stroke(INK, 2)}/>\n'
            f'<path d="M44,18 C36,22 36,40 46,44 C38,48 28,40 30,30 C31,22 38,17 44,18 Z" fill="{PAL["ice"]}" '
            f'{stroke(INK, 2)}/>\n')


def people():
    body = ""
    for x in (20, 32, 44):
        body += (f'<circle cx="{x}" cy="24" r="5" fill="{WHITE}"/>\n'
                 f'<path d="M{x - 7},46 C{x - 7},34 {x + 7},34 {x + 7},46 Z" fill="{WHITE}"/>\n')
    return body


def bolt():
    return f'<path d="M36,10 L20,36 L31,36 L27,54 L44,26 L33,26 Z" fill="{PAL["yellow"]}" {stroke(INK, 2.5)}/>\n'


def smoke():
    return (f'<rect x="18" y="34" width="10" height="16" fill="{PAL["grey"]}" {stroke(INK, 2)}/>\n'
            f'<rect x="34" y="28" width="10" height="22" fill="{PAL["grey"]}" {stroke(INK, 2)}/>\n'
            f'<circle cx="26" cy="24" r="6" fill="{PAL["smoke"]}"/>\n<circle cx="38" cy="18" r="7" '
            f'fill="{PAL["smoke"]}"/>\n')


def sprout():
    return (f'<path d="M32,50 L32,28" fill="none" {stroke(WHITE, 3)}/>\n'
            f'<path d="M32,32 C22,32 18,24 18,18 C26,18 32,22 32,32 Z" fill="{PAL["green_l"]}" {stroke(INK, 2)}/>\n'
            f'<path d="M32,28 C42,28 46,20 46,14 C38,14 32,18 32,28 Z" fill="{PAL["green_l"]}" {stroke(INK, 2)}/>\n'
            f'<path d="M22,50 L42,50" fill="none" {stroke(PAL["soil"], 4)}/>\n')


def arrow_up_shape(colour=WHITE):
    return f'<path d="M32,12 L48,30 L38,30 L38,50 L26,50 L26,30 L16,30 Z" fill="{colour}" {stroke(INK, 2.5)}/>\n'


def rocket():
    return (f'<path d="M32,10 C42,18 42,36 38,44 L26,44 C22,36 22,18 32,10 Z" fill="{WHITE}" {stroke(INK, 2.5)}/>\n'
            f'<circle cx="32" cy="26" r="4" fill="{PAL["blue_l"]}" {stroke(INK, 1.5)}/>\n'
            f'<path d="M27,44 L32,54 L37,44 Z" fill="{PAL["orange"]}"/>\n')


def paw():
    return (f'<ellipse cx="32" cy="40" rx="11" ry="9" fill="{WHITE}"/>\n' +
            "".join(f'<circle cx="{x}" cy="{y}" r="4.5" fill="{WHITE}"/>\n'
                    for x, y in ((19, 28), (27, 20), (37, 20), (45, 28))))


def skull():
    return (f'<path d="M18,30 C18,14 46,14 46,30 C46,38 42,40 40,42 L40,48 L24,48 L24,42 C22,40 18,38 18,30 Z" '
            f'fill="{WHITE}" {stroke(INK, 2)}/>\n<circle cx="26" cy="31" r="4" fill="{INK}"/>\n'
            f'<circle cx="38" cy="31" r="4" fill="{INK}"/>\n')


def warning():
    return (f'<path d="M32,12 L52,48 L12,48 Z" fill="{PAL["yellow"]}" {stroke(INK, 3)}/>\n'
            f'<path d="M32,24 L32,36" fill="none" {stroke(INK, 4)}/>\n<circle cx="32" cy="42" r="2.5" fill="{INK}"/>\n')


def swords():
    return (f'<path d="M16,16 L44,44 M48,16 L20,44" fill="none" {stroke(WHITE, 4)}/>\n'
            f'<path d="M40,48 L48,40 M16,40 L24,48" fill="none" {stroke(PAL["gold"], 4)}/>\n')


def furrows():
    return (f'<path d="M12,44 C24,36 40,36 52,44" fill="none" {stroke(PAL["soil"], 5)}/>\n'
            f'<path d="M16,34 C26,28 38,28 48,34" fill="none" {stroke(PAL["soil"], 5)}/>\n'
            f'<path d="M32,26 L32,16 M32,20 C28,16 26,16 24,16 M32,20 C36,16 38,16 40,16" fill="none" '
            f'{stroke(PAL["green_l"], 3)}/>\n')


def wind():
    return (f'<path d="M12,24 L38,24 C46,24 46,14 40,14" fill="none" {stroke(WHITE, 4)}/>\n'
            f'<path d="M12,34 L48,34 C56,34 56,44 50,44" fill="none" {stroke(WHITE, 4)}/>\n'
            f'<path d="M16,44 L30,44" fill="none" {stroke(WHITE, 4)}/>\n')


def hammer():
    return (f'<path d="M22,50 L40,26" fill="none" {stroke(PAL["wood"], 6)}/>\n'
            f'<path d="M30,16 L48,28 L44,34 L26,22 Z" fill="{PAL["grey_l"]}" {stroke(INK, 2.5)}/>\n')


def house():
    return (f'<path d="M14,32 L32,14 L50,32 L44,32 L44,50 L20,50 L20,32 Z" fill="{WHITE}" {stroke(INK, 2.5)}/>\n'
            f'<rect x="28" y="38" width="8" height="12" fill="{PAL["wood"]}"/>\n')


def crate():
    return (f'<rect x="16" y="20" width="32" height="28" fill="{PAL["wood"]}" {stroke(INK, 2.5)}/>\n'
            f'<path d="M16,20 L48,48 M48,20 L16,48" fill="none" {stroke(INK, 2)}/>\n')


def ground():
    return (f'<path d="M10,34 L54,34 L54,50 L10,50 Z" fill="{PAL["soil"]}" {stroke(INK, 2.5)}/>\n'
            f'<path d="M10,34 C20,26 44,26 54,34 Z" fill="{PAL["green"]}" {stroke(INK, 2.5)}/>\n')


def planet():
    return (f'<circle cx="32" cy="32" r="14" fill="{PAL["blue_l"]}" {stroke(INK, 2.5)}/>\n'
            f'<ellipse cx="32" cy="32" rx="24" ry="7" fill="none" transform="rotate(-20 32 32)" '
            f'{stroke(PAL["gold"], 3)}/>\n')


def tree():
    return (f'<rect x="29" y="36" width="6" height="14" fill="{PAL["wood"]}" {stroke(INK, 2)}/>\n'
            f'<path d="M32,12 L46,38 L18,38 Z" fill="{PAL["green_l"]}" {stroke(INK, 2.5)}/>\n')


def book():
    return (f'<path d="M12,18 C20,14 28,16 32,20 C36,16 44,14 52,18 L52,48 C44,44 36,46 32,50 C28,46 20,44 12,48 Z" '
            f'fill="{WHITE}" {stroke(INK, 2.5)}/>\n<path d="M32,20 L32,50" fill="none" {stroke(INK, 2)}/>\n')


def tag():
    return (f'<path d="M14,30 L30,14 L50,14 L50,34 L34,50 Z" fill="{PAL["straw"]}" {stroke(INK, 2.5)}/>\n'
            f'<circle cx="42" cy="22" r="3.5" fill="{INK}"/>\n')


def trophy():
    return (f'<path d="M20,14 L44,14 L42,32 C40,38 24,38 22,32 Z" fill="{PAL["gold"]}" {stroke(INK, 2.5)}/>\n'
            f'<path d="M32,38 L32,46 M22,50 L42,50" fill="none" {stroke(INK, 4)}/>\n')


def star(colour=WHITE, radius=13):
    points = []
    for i in range(10):
        r = radius if i % 2 == 0 else radius * 0.45
        angle = math.pi * 2 * i / 10 - math.pi / 2
        points.append(f"{f(32 + r * math.cos(angle))},{f(32 + r * math.sin(angle))}")
    return f'<polygon points="{" ".join(points)}" fill="{colour}" {stroke(INK, 1.5)}/>\n'


def digit_bars(count):
    # As many bars as the pictogram needs to tell look-alike medals apart.
    return "".join(f'<rect x="{f(32 - count * 3 + i * 6 + 1)}" y="40" width="4" height="7" fill="{INK}"/>\n'
                   for i in range(count))


NOTIONS = [  # in notion order, PRODUCTION (0) to FIRST_CONSTRUCTION (16)
    (PAL["blue_d"], gear), (PAL["teal"], flask), (PAL["night"], sun_moon), (PAL["brown"], people),
    (PAL["orange"], bolt), (PAL["grey_d"], smoke), (PAL["green_d"], sprout), (PAL["purple"], arrow_up_shape),
    (PAL["blue"], rocket), (PAL["olive"], paw), (PAL["char"], skull), (PAL["red_d"], warning),
    (PAL["red"], swords), (PAL["ochre"], furrows), (PAL["cyan"], wind), (PAL["rust"], hammer),
    (PAL["mauve"], house),
]

CATEGORIES = [  # ANIMALS (1) to ACHIEVEMENTS (10)
    (PAL["olive"], paw), (PAL["wood"], crate), (PAL["blue_d"], house), (PAL["green_d"], ground),
    (PAL["night"], planet), (PAL["jungle"], tree), (PAL["purple_d"], book), (PAL["teal"], flask),
    (PAL["rust_d"], tag), (PAL["red_d"], trophy),
]

ACHIEVEMENTS = [  # COLONIZE_ONE_PLANET (0) to MAYA (15)
    (PAL["blue"], rocket), (PAL["purple"], lambda: star()), (PAL["wood"], crate), (PAL["teal"], flask),
    (PAL["blue_d"], house), (PAL["night"], planet), (PAL["teal"], lambda: flask() + digit_bars(3)),
    (PAL["purple"], lambda: arrow_up_shape() + digit_bars(3)), (PAL["blue_d"], lambda: gear() + digit_bars(3)),
    (PAL["red"], lambda: swords() + digit_bars(3)), (PAL["gold_d"], lambda: star(PAL["yellow"], 15)),
    (PAL["red_d"], lambda: star(PAL["pink_l"], 15)), (PAL["orange"], lambda: warning()),
    (PAL["brown"], lambda: smoke()), (PAL["purple_d"], book), (PAL["sand"], lambda: (
        f'<path d="M12,50 L52,50 L44,40 L20,40 Z M20,40 L44,40 L38,30 L26,30 Z M26,30 L38,30 L34,20 L30,20 Z" '
        f'fill="{PAL["sand_l"]}" {stroke(INK, 2)}/>\n')),
]


def back_icons():
    history = (round_badge(PAL["blue_d"]) +
               f'<path d="M40,16 L22,32 L40,48" fill="none" {stroke(WHITE, 6)}/>\n')
    home = round_badge(PAL["blue_d"]) + house()
    close = (round_badge(PAL["red_d"]) +
             f'<path d="M22,22 L42,42 M42,22 L22,42" fill="none" {stroke(WHITE, 6)}/>\n')
    return [("back_history", history), ("back_home", home), ("back_close", close)]


def main():
    global OUT
    if len(sys.argv) == 3 and sys.argv[1] == "--out":
        OUT = sys.argv[2]
    elif len(sys.argv) != 1:
        sys.exit("usage: generate_encyclopedia_art.py [--out DIR]")
    for i, (face, draw) in enumerate(NOTIONS):
        write(f"notion_{i}", svg(round_badge(face) + draw()))
    for i, (face, draw) in enumerate(CATEGORIES):
        write(f"category_{i + 1}", svg(square_badge(face) + draw()))
    for i, (face, draw) in enumerate(ACHIEVEMENTS):
        write(f"achievement_{i}", svg(medal(face) + f'<g transform="translate(32 32) scale(0.62) '
                                                     f'translate(-32 -32)">\n{draw()}</g>\n'))
    for name, body in back_icons():
        write(name, svg(body))
    write("background", svg(f'<rect width="64" height="64" fill="{PAL["night_d"]}"/>\n'
                            f'<path d="M0,16 L64,16 M0,48 L64,48" fill="none" stroke="{PAL["night"]}" '
                            f'stroke-width="2" stroke-opacity="0.6"/>\n'))
    write("header", svg(f'<rect x="1.5" y="1.5" width="61" height="61" rx="12" fill="{PAL["blue_d"]}" '
                        f'{stroke(PAL["blue_l"], 3)}/>\n'))
    write("arrow_closed", svg(f'<path d="M24,16 L42,32 L24,48 Z" fill="{WHITE}" {stroke(INK, 2.5)}/>\n', 64, 64))
    write("arrow_open", svg(f'<path d="M16,24 L32,42 L48,24 Z" fill="{WHITE}" {stroke(INK, 2.5)}/>\n', 64, 64))


if __name__ == "__main__":
    main()
