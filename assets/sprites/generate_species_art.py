#!/usr/bin/env python3
"""Draws the title's species pages' art: an emblem for each of the 16 species and each of the 13 grounds as a big
picture (its tile with the tree and the mountain that grow on it).

Run by hand from anywhere (python3 assets/sprites/generate_species_art.py [--out DIR]); the files it writes (under
assets/sprites/emblems/ and assets/sprites/big_grounds/, or DIR's) are committed and must be what this writes, byte
for byte (a test runs it again). Only paths, basic shapes, groups and inline attributes: the game's rasteriser
ignores text. The grounds reuse the slot art's own drawing, so a ground changed there changes here once both run.
"""

import math
import os
import re
import sys

sys.dont_write_bytecode = True  # no cache folder beside the art
import generate_slot_art as slot  # noqa: E402
from palette import INK, PAL, SPECIES, species_colour  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = HERE

EMBLEM_W, EMBLEM_H = 160, 180
SHIELD = "M14 14 L146 14 L146 86 Q146 146 80 172 Q14 146 14 86 Z"


def f(value):
    return f"{value:.1f}".rstrip("0").rstrip(".")


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"{body}</svg>\n")


def write(rel, text):
    path = os.path.join(OUT, rel + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def colour(name):
    return PAL.get(name, name)


def points(pairs):
    return " ".join(f"{f(x)},{f(y)}" for x, y in pairs)


def star(cx, cy, r_out, r_in, n):
    return [(cx + (r_out if i % 2 == 0 else r_in) * math.cos(math.radians(-90 + i * 180 / n)),
             cy + (r_out if i % 2 == 0 else r_in) * math.sin(math.radians(-90 + i * 180 / n))) for i in range(2 * n)]


# Each species' mark on its shield: a shape of its own, drawn in the shield's accent colour at (80, 88).
def mark(kind, fill):
    s = f'fill="{fill}" stroke="{INK}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'
    cx, cy = 80, 88
    if kind == "tooth":
        return f'<path d="M52 60 L108 60 L96 118 L80 96 L64 118 Z" {s}/>'
    if kind == "egg":
        return f'<ellipse cx="{cx}" cy="{cy + 4}" rx="26" ry="34" {s}/>'
    if kind == "paw":
        pads = "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="9" {s}/>' for x, y in
                       [(58, 66), (72, 56), (88, 56), (102, 66)])
        return pads + f'<ellipse cx="{cx}" cy="{cy + 14}" rx="24" ry="19" {s}/>'
    if kind == "tusk":
        return f'<path d="M56 54 Q54 110 104 118 Q76 96 76 54 Z" {s}/>'
    if kind == "ears":
        return (f'<path d="M50 118 L62 52 L80 96 L98 52 L110 118 Z" {s}/>')
    if kind == "snout":
        return (f'<ellipse cx="{cx}" cy="{cy}" rx="32" ry="24" {s}/>'
                f'<ellipse cx="70" cy="{cy}" rx="6" ry="9" fill="{INK}"/>'
                f'<ellipse cx="90" cy="{cy}" rx="6" ry="9" fill="{INK}"/>')
    if kind == "banana":
        return f'<path d="M50 62 Q60 120 112 104 Q112 96 104 96 Q70 100 62 58 Z" {s}/>'
    if kind == "claw":
        return "".join(f'<path d="M{x} 120 Q{x - 6} 80 {x + 8} 56 Q{x + 4} 86 {x + 10} 120 Z" {s}/>'
                       for x in (52, 74, 96))
    if kind == "bamboo":
        return (f'<rect x="70" y="48" width="20" height="80" rx="4" {s}/>'
                f'<path d="M70 74 L90 74 M70 100 L90 100" fill="none" stroke="{INK}" stroke-width="4"/>'
                f'<path d="M90 66 Q112 54 118 66 Q104 74 90 70 Z" {s}/>')
    if kind == "crown":
        return f'<path d="M48 116 L48 64 L64 84 L80 56 L96 84 L112 64 L112 116 Z" {s}/>'
    if kind == "leaf":
        return (f'<path d="M80 50 Q118 84 80 128 Q42 84 80 50 Z" {s}/>'
                f'<path d="M80 60 L80 120" fill="none" stroke="{INK}" stroke-width="4"/>')
    if kind == "horn":
        return f'<path d="M56 120 Q72 86 104 52 Q98 96 104 120 Z" {s}/>'
    if kind == "log":
        # In the wood's own colours, whatever the shield's: a gnawed log with its rings.
        wood = (f'fill="{PAL["wood"]}" stroke="{INK}" stroke-width="4" stroke-linejoin="round" '
                f'stroke-linecap="round"')
        return (f'<path d="M50 70 L100 70 L100 106 L50 106 Q42 88 50 70 Z" {wood}/>'
                f'<path d="M58 80 L90 80 M62 96 L86 96" fill="none" stroke="{PAL["brown_d"]}" stroke-width="3"/>'
                f'<ellipse cx="100" cy="88" rx="14" ry="18" fill="{PAL["sand_l"]}" stroke="{INK}" stroke-width="4"/>'
                f'<ellipse cx="100" cy="88" rx="7" ry="9" fill="none" stroke="{PAL["ochre"]}" stroke-width="3"/>')
    if kind == "eye":
        return (f'<circle cx="62" cy="{cy}" r="17" {s}/><circle cx="98" cy="{cy}" r="17" {s}/>'
                f'<circle cx="62" cy="{cy}" r="7" fill="{INK}"/><circle cx="98" cy="{cy}" r="7" fill="{INK}"/>'
                f'<path d="M74 106 L80 118 L86 106 Z" fill="{INK}"/>')
    if kind == "star":
        return f'<polygon points="{points(star(cx, cy, 40, 17, 5))}" {s}/>'
    if kind == "flake":
        arms = "".join(
            f'<path d="M{cx} {cy} L{f(cx + 38 * math.cos(math.radians(a)))} {f(cy + 38 * math.sin(math.radians(a)))}" '
            f'fill="none" stroke="{INK}" stroke-width="12" stroke-linecap="round"/>'
            f'<path d="M{cx} {cy} L{f(cx + 38 * math.cos(math.radians(a)))} {f(cy + 38 * math.sin(math.radians(a)))}" '
            f'fill="none" stroke="{fill}" stroke-width="5" stroke-linecap="round"/>' for a in range(0, 360, 60))
        return arms
    raise ValueError(kind)


MARKS = {
    "crododile": "tooth", "chicken": "egg", "bear": "paw", "elephant": "tusk", "fennec": "ears", "pig": "snout",
    "monkey": "banana", "mole": "claw", "panda": "bamboo", "lion": "crown", "koala": "leaf", "rhino": "horn",
    "beaver": "log", "owl": "eye", "unicorn": "star", "penguin": "flake",
}


def emblem(species):
    body = species_colour(species, "body")
    dark = species_colour(species, "dark")
    accent = species_colour(species, "accent")
    disc = species_colour(species, "disc")
    # A mark that would vanish on its field takes the species' lighter colour.
    if accent == body:
        accent = species_colour(species, "light")
    parts = f'<path d="{SHIELD}" fill="{disc}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
    parts += f'<path d="M14 14 L146 14 L146 34 L14 34 Z" fill="{dark}"/>'
    parts += (f'<path d="M26 40 L134 40 L134 86 Q134 136 80 158 Q26 136 26 86 Z" fill="{body}" stroke="{INK}" '
              f'stroke-width="3" stroke-linejoin="round"/>')
    parts += mark(MARKS[species], accent)
    parts += f'<path d="{SHIELD}" fill="none" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
    return svg(EMBLEM_W, EMBLEM_H, parts)


def inner(picture):
    """The body of an SVG picture, and its width and height."""
    head = re.match(r'<svg [^>]*width="([0-9.]+)" height="([0-9.]+)"[^>]*>\n?', picture)
    return picture[head.end():picture.rindex("</svg>")], float(head.group(1)), float(head.group(2))


# A ground is its tile three times over, its tree on the left and its mountain on the right standing on the top.
TILE_SCALE = 3
BIG_W, BIG_H = 252, 220
TOP_Y = 64


def big_ground(g):
    tile, tw, th = inner(slot.ground_tile(g, False))
    top = BIG_H - th * TILE_SCALE
    parts = f'<g transform="translate(0 {f(top)}) scale({TILE_SCALE})">{tile}</g>'
    if g in slot.NATURAL:
        mountain, mw, mh = inner(slot.mountain(g, 1))
        tree, tw_, th_ = inner(slot.tree(slot.TREE_STYLE[g][0], g))
        ground_y = top + 12 * TILE_SCALE
        parts = (f'<g transform="translate({f(BIG_W - 30 - mw * 1.6)} {f(ground_y - mh * 1.6)}) scale(1.6)">'
                 f"{mountain}</g>" + parts)
        parts += f'<g transform="translate(30 {f(ground_y + 6 - th_ * 1.5)}) scale(1.5)">{tree}</g>'
    return svg(BIG_W, BIG_H, parts)


def main():
    global OUT
    if len(sys.argv) == 3 and sys.argv[1] == "--out":
        OUT = sys.argv[2]
    elif len(sys.argv) != 1:
        sys.exit("usage: generate_species_art.py [--out DIR]")
    for species in SPECIES:
        write(f"emblems/{species}", emblem(species))
    for g in slot.GROUNDS:
        write(f"big_grounds/{g}", big_ground(g))
    print(f"wrote {len(SPECIES) + len(slot.GROUNDS)} pictures")


if __name__ == "__main__":
    main()
