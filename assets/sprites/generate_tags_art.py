#!/usr/bin/env python3
"""Draws the planet tags' icons as SVG, one per tag in bit order, and the task row's days-left hourglass. Each tag
has its own pictogram on a round badge, so the icons are told apart by shape, not colour alone.

Run by hand from anywhere (python3 assets/sprites/generate_tags_art.py [--out DIR]); the files it writes (under
assets/sprites/tags/ or DIR/tags/) are committed and must be what this writes, byte for byte (a test runs it
again). The colours are palette.py's. Only paths, basic shapes and inline attributes: the game's rasteriser ignores
text, <use>, style sheets, filters, masks and clip paths.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the art
from palette import PAL  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = HERE
SIZE = 64
INK = PAL["ink"]


def f(value):
    return f"{value:.1f}".rstrip("0").rstrip(".")


def svg(body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {SIZE} {SIZE}">\n{body}</svg>\n')


def write(name, text):
    path = os.path.join(OUT, "tags", name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def badge(face):
    return (f'<circle cx="32" cy="32" r="29" fill="{face}" stroke="{INK}" stroke-width="3"/>\n'
            f'<circle cx="32" cy="32" r="24" fill="none" stroke="{PAL["white"]}" stroke-opacity="0.3" '
            f'stroke-width="2"/>\n')


def stroke(colour, width=3):
    return f'stroke="{colour}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def verdurous():
    return (badge(PAL["green_d"]) +
            f'<rect x="29" y="38" width="6" height="14" fill="{PAL["wood"]}" {stroke(INK, 2)}/>\n'
            f'<circle cx="32" cy="27" r="13" fill="{PAL["green_l"]}" {stroke(INK, 2.5)}/>\n'
            f'<circle cx="27" cy="24" r="3" fill="{PAL["green"]}"/>\n')


def mountainous():
    return (badge(PAL["blue_d"]) +
            f'<path d="M10,48 L26,20 L36,36 L42,28 L54,48 Z" fill="{PAL["grey"]}" {stroke(INK, 2.5)}/>\n'
            f'<path d="M21,29 L26,20 L31,29 L28,27 L24,30 Z" fill="{PAL["snow"]}"/>\n')


def nourishing():
    # An apple with its leaf.
    return (badge(PAL["brown_d"]) +
            f'<path d="M32,24 C22,16 12,26 16,38 C19,48 27,52 32,48 C37,52 45,48 48,38 C52,26 42,16 32,24 Z" '
            f'fill="{PAL["red"]}" {stroke(INK, 2.5)}/>\n'
            f'<path d="M32,24 L33,14" fill="none" {stroke(INK, 2.5)}/>\n'
            f'<path d="M34,17 C38,11 45,12 46,14 C42,18 38,19 34,17 Z" fill="{PAL["green_l"]}" {stroke(INK, 1.5)}/>\n')


def agricultural():
    # An ear of wheat: a stalk and grains on both sides.
    body = badge(PAL["olive_d"]) + f'<path d="M32,54 L32,14" fill="none" {stroke(INK, 2.5)}/>\n'
    for i in range(4):
        y = 18 + i * 8
        for side in (-1, 1):
            cx = 32 + side * 6
            body += (f'<ellipse cx="{cx}" cy="{y}" rx="4" ry="6.5" fill="{PAL["straw"]}" '
                     f'transform="rotate({side * 30} {cx} {y})" {stroke(INK, 1.5)}/>\n')
    return body


def mining():
    # A pickaxe: a curved head over a slanted handle.
    return (badge(PAL["char"]) +
            f'<path d="M20,50 L44,22" fill="none" {stroke(INK, 8)}/>\n'
            f'<path d="M20,50 L44,22" fill="none" {stroke(PAL["wood"], 4)}/>\n'
            f'<path d="M26,14 C36,12 48,16 54,28 C46,22 36,20 30,22 Z" fill="{PAL["grey_l"]}" {stroke(INK, 2.5)}/>\n')


def technologic():
    # A gear of eight teeth around a hole.
    teeth = ""
    for i in range(8):
        a = 2 * math.pi * i / 8
        cx, cy = 32 + 17 * math.cos(a), 32 + 17 * math.sin(a)
        teeth += (f'<rect x="{f(cx - 4)}" y="{f(cy - 4)}" width="8" height="8" fill="{PAL["blue_l"]}" '
                  f'transform="rotate({f(math.degrees(a))} {f(cx)} {f(cy)})" {stroke(INK, 2)}/>\n')
    return (badge(PAL["blue"]) + teeth +
            f'<circle cx="32" cy="32" r="14" fill="{PAL["blue_l"]}" {stroke(INK, 2.5)}/>\n'
            f'<circle cx="32" cy="32" r="5" fill="{PAL["blue"]}" {stroke(INK, 2)}/>\n')


def scientific():
    # A flask with a bubbling liquid.
    return (badge(PAL["purple_d"]) +
            f'<path d="M27,12 L37,12 L37,26 L48,48 Q50,52 45,52 L19,52 Q14,52 16,48 L27,26 Z" '
            f'fill="{PAL["white"]}" {stroke(INK, 2.5)}/>\n'
            f'<path d="M21,40 L43,40 L47,49 Q48,50 45,50 L19,50 Q16,50 17,49 Z" fill="{PAL["cyan"]}"/>\n'
            f'<circle cx="30" cy="34" r="2.5" fill="{PAL["cyan"]}"/><circle cx="35" cy="29" r="1.8" '
            f'fill="{PAL["cyan"]}"/>\n')


def capital():
    # A crown of three points.
    return (badge(PAL["red_d"]) +
            f'<path d="M14,44 L12,20 L23,30 L32,14 L41,30 L52,20 L50,44 Z" fill="{PAL["gold"]}" {stroke(INK, 2.5)}/>\n'
            f'<rect x="14" y="44" width="36" height="7" fill="{PAL["gold_d"]}" {stroke(INK, 2.5)}/>\n'
            f'<circle cx="32" cy="35" r="3.5" fill="{PAL["red"]}" {stroke(INK, 1.5)}/>\n')


def military():
    # A shield crossed by a sword.
    return (badge(PAL["grey_d"]) +
            f'<path d="M32,12 L50,18 C50,36 44,46 32,54 C20,46 14,36 14,18 Z" fill="{PAL["red"]}" {stroke(INK, 2.5)}/>\n'
            f'<path d="M32,18 L32,46" fill="none" {stroke(PAL["grey_l"], 5)}/>\n'
            f'<path d="M24,38 L40,38" fill="none" {stroke(PAL["gold"], 4)}/>\n')


def touristic():
    # A camera.
    return (badge(PAL["teal"]) +
            f'<rect x="12" y="22" width="40" height="26" rx="5" fill="{PAL["char"]}" {stroke(INK, 2.5)}/>\n'
            f'<rect x="22" y="16" width="14" height="8" rx="2" fill="{PAL["char"]}" {stroke(INK, 2)}/>\n'
            f'<circle cx="32" cy="35" r="9" fill="{PAL["blue_l"]}" {stroke(PAL["white"], 3)}/>\n'
            f'<circle cx="45" cy="27" r="2" fill="{PAL["yellow"]}"/>\n')


def dead():
    # A skull.
    return (badge(PAL["black"]) +
            f'<path d="M18,30 C18,14 46,14 46,30 C46,38 42,40 41,44 L23,44 C22,40 18,38 18,30 Z" '
            f'fill="{PAL["snow"]}" {stroke(INK, 2.5)}/>\n'
            f'<rect x="24" y="44" width="16" height="8" rx="2" fill="{PAL["snow"]}" {stroke(INK, 2)}/>\n'
            f'<circle cx="26" cy="31" r="5" fill="{PAL["black"]}"/><circle cx="38" cy="31" r="5" '
            f'fill="{PAL["black"]}"/>\n'
            f'<path d="M30,46 L30,52 M34,46 L34,52" fill="none" {stroke(INK, 1.5)}/>\n')


def polluted():
    # A factory chimney under a cloud of smoke.
    return (badge(PAL["olive"]) +
            f'<path d="M14,52 L14,38 L24,32 L24,38 L34,32 L34,52 Z" fill="{PAL["grey_d"]}" {stroke(INK, 2.5)}/>\n'
            f'<rect x="38" y="28" width="8" height="24" fill="{PAL["grey_d"]}" {stroke(INK, 2.5)}/>\n'
            f'<circle cx="42" cy="20" r="6" fill="{PAL["grey"]}" {stroke(INK, 2)}/>\n'
            f'<circle cx="32" cy="15" r="5" fill="{PAL["grey"]}" {stroke(INK, 2)}/>\n'
            f'<circle cx="22" cy="18" r="4" fill="{PAL["grey"]}" {stroke(INK, 2)}/>\n')


def toxic():
    # A drop marked by a cross of bones' ends: three dots.
    return (badge(PAL["purple"]) +
            f'<path d="M32,10 C40,24 48,32 48,40 C48,50 40,54 32,54 C24,54 16,50 16,40 C16,32 24,24 32,10 Z" '
            f'fill="{PAL["green_l"]}" {stroke(INK, 2.5)}/>\n'
            f'<circle cx="32" cy="34" r="3.5" fill="{INK}"/><circle cx="26" cy="44" r="3.5" fill="{INK}"/>\n'
            f'<circle cx="38" cy="44" r="3.5" fill="{INK}"/>\n')


def multicultural():
    # Three heads and shoulders side by side.
    body = badge(PAL["blue_d"])
    for cx, face in ((20, PAL["pink"]), (44, PAL["brown_l"]), (32, PAL["sand"])):
        body += (f'<path d="M{cx - 10},52 C{cx - 10},40 {cx + 10},40 {cx + 10},52 Z" fill="{face}" {stroke(INK, 2)}/>\n'
                 f'<circle cx="{cx}" cy="{32 if cx == 32 else 34}" r="7" fill="{face}" {stroke(INK, 2)}/>\n')
    return body


def windy():
    # Three gusts curling at their ends.
    return (badge(PAL["blue"]) +
            f'<path d="M12,24 L38,24 C46,24 46,14 40,14 C36,14 35,18 37,20" fill="none" {stroke(PAL["white"], 4)}/>\n'
            f'<path d="M12,34 L48,34 C56,34 56,44 50,44 C46,44 45,40 47,38" fill="none" {stroke(PAL["white"], 4)}/>\n'
            f'<path d="M16,44 L32,44 C38,44 38,52 33,52" fill="none" {stroke(PAL["white"], 4)}/>\n')


def days_left():
    # An hourglass, its sand running down.
    return (f'<path d="M16,6 L48,6 M16,58 L48,58" fill="none" {stroke(INK, 5)}/>\n'
            f'<path d="M19,8 L45,8 C45,22 36,27 34,32 C36,37 45,42 45,56 L19,56 C19,42 28,37 30,32 C28,27 19,22 19,8 Z" '
            f'fill="{PAL["ice"]}" {stroke(INK, 3)}/>\n'
            f'<path d="M24,16 L40,16 C38,22 34,25 32,28 C30,25 26,22 24,16 Z" fill="{PAL["sand"]}"/>\n'
            f'<path d="M22,54 C24,46 30,44 32,40 C34,44 40,46 42,54 Z" fill="{PAL["sand"]}"/>\n')


# In tag bit order, VERDUROUS (bit 0) to WINDY (bit 14).
TAGS = [("verdurous", verdurous), ("mountainous", mountainous), ("nourishing", nourishing),
        ("agricultural", agricultural), ("mining", mining), ("technologic", technologic),
        ("scientific", scientific), ("capital", capital), ("military", military), ("touristic", touristic),
        ("dead", dead), ("polluted", polluted), ("toxic", toxic), ("multicultural", multicultural),
        ("windy", windy)]


def main():
    global OUT
    if len(sys.argv) == 3 and sys.argv[1] == "--out":
        OUT = sys.argv[2]
    elif len(sys.argv) != 1:
        sys.exit("usage: generate_tags_art.py [--out DIR]")
    for name, draw in TAGS:
        write(name, svg(draw()))
    write("days_left", svg(days_left()))


if __name__ == "__main__":
    main()
