#!/usr/bin/env python3
"""Draws the slot ring's art, the home ring's figures and the species portraits as SVG.

Run by hand from anywhere (python3 assets/sprites/generate_ring_art.py [--out DIR]); the files it writes (under
assets/sprites/ or DIR) are committed and must be what this writes, byte for byte (a test runs it again). The colours
are palette.py's, shared with the planet's art.
Only paths, basic shapes and inline attributes: the game's rasteriser ignores text, <use>, style sheets,
filters, masks and clip paths.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the art
from palette import INK, PAL, species_colour  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

# The rings' names for the colours of the one palette.
PAPER = PAL["paper"]
CREAM = PAL["parchment"]
SHADE = PAL["parchment_d"]
RIM = PAL["rim"]
RIM_LIGHT = PAL["rim_l"]
RED = PAL["red"]
RED_DARK = PAL["red_d"]
ORANGE = PAL["orange"]
YELLOW = PAL["yellow"]
GOLD = PAL["gold"]
GREEN = PAL["green"]
GREEN_DARK = PAL["green_d"]
LEAF = PAL["green_l"]
BLUE = PAL["blue"]
SKY = PAL["blue_l"]
TEAL = PAL["teal"]
PURPLE = PAL["purple"]
PURPLE_LIGHT = PAL["purple_l"]
BROWN = PAL["brown"]
BROWN_DARK = PAL["brown_d"]
GREY = PAL["grey"]
GREY_DARK = PAL["grey_d"]
WHITE = PAL["white"]
BLACK = PAL["black"]
PINK = PAL["pink"]
# A figure the planet lacks is drawn in greys.
ABSENT = PAL["grey"]
ABSENT_DARK = PAL["grey_d"]
ABSENT_HALO = PAL["grey_l"]
NIGHT = PAL["night"]


def svg(size, body, height=None):
    height = height or size
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{height}" '
            f'viewBox="0 0 {size} {height}">\n{body}</svg>\n')


OUT = HERE


def write(name, text):
    path = os.path.join(OUT, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def f(value):
    return f"{value:.1f}".rstrip("0").rstrip(".")


def star(cx, cy, outer, inner, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        pts.append(f"{f(cx + r * math.cos(a))},{f(cy + r * math.sin(a))}")
    return "M" + " L".join(pts) + " Z"


def arc_path(cx, cy, r, start, end):
    """An arc from angle start to end (degrees, clockwise on screen from the right)."""
    a0, a1 = math.radians(start), math.radians(end)
    large = 1 if (end - start) % 360 > 180 else 0
    return (f"M{f(cx + r * math.cos(a0))},{f(cy + r * math.sin(a0))} "
            f"A{f(r)},{f(r)} 0 {large} 1 {f(cx + r * math.cos(a1))},{f(cy + r * math.sin(a1))}")


def arrow_head(x, y, angle, size, color):
    """A filled triangle pointing along angle (degrees) with its tip at (x, y)."""
    a = math.radians(angle)
    back = (x - size * math.cos(a), y - size * math.sin(a))
    side = (math.cos(a + math.pi / 2) * size * 0.62, math.sin(a + math.pi / 2) * size * 0.62)
    return (f'<path d="M{f(x)},{f(y)} L{f(back[0] + side[0])},{f(back[1] + side[1])} '
            f'L{f(back[0] - side[0])},{f(back[1] - side[1])} Z" fill="{color}" stroke="{INK}" '
            f'stroke-width="4" stroke-linejoin="round"/>')


# ---------------------------------------------------------------------------------------------------------------
# The ring's frame: button face, backdrop, cursor and hold gauge.

def ring_frame():
    # A bright rim keeps the button apart from the dark backdrop and the night sky.
    write("hud/ring/button", svg(180, (
        f'<circle cx="90" cy="94" r="86" fill="{INK}" fill-opacity="0.45"/>'
        f'<circle cx="90" cy="90" r="84" fill="{RIM_LIGHT}" stroke="{INK}" stroke-width="4"/>'
        f'<path d="{arc_path(90, 90, 77, 195, 345)}" fill="none" stroke="{SKY}" stroke-width="6" '
        f'stroke-linecap="round"/>'
        f'<circle cx="90" cy="90" r="70" fill="{SHADE}" stroke="{RIM}" stroke-width="4"/>'
        f'<circle cx="90" cy="86" r="64" fill="{CREAM}"/>'
        f'<path d="{arc_path(90, 86, 56, 200, 250)}" fill="none" stroke="{PAPER}" stroke-width="6" '
        f'stroke-linecap="round"/>\n')))

    # The backdrop sits under the whole ring: soft, dark enough for the buttons, with a dotted orbit. It is 512
    # pixels, 5.12 world units at the planet's zoom: grown to 1.08 it holds the category ring of radius 2, grown to
    # 1.25 the structure ring of radius 2.6, buttons included.
    dots = "".join(
        f'<circle cx="{f(256 + 238 * math.cos(math.radians(a)))}" cy="{f(256 + 238 * math.sin(math.radians(a)))}" '
        f'r="3.5"/>' for a in range(0, 360, 10))
    write("hud/ring/background_circle", svg(512, (
        '<defs><radialGradient id="b" cx="50%" cy="50%" r="50%">'
        f'<stop offset="0.55" stop-color="{NIGHT}" stop-opacity="0.15"/>'
        f'<stop offset="0.86" stop-color="{NIGHT}" stop-opacity="0.55"/>'
        f'<stop offset="1" stop-color="{NIGHT}" stop-opacity="0.7"/></radialGradient></defs>'
        f'<circle cx="256" cy="256" r="252" fill="url(#b)"/>'
        f'<circle cx="256" cy="256" r="252" fill="none" stroke="{SKY}" stroke-opacity="0.8" stroke-width="5"/>'
        f'<g fill="{SKY}" fill-opacity="0.55">{dots}</g>\n')))

    # The cursor turns for ever: dashes and four pointers make the turn visible. White, so that the view can tint
    # it red when the selected structure cannot be bought.
    dashes = "".join(
        f'<path d="{arc_path(110, 110, 98, a, a + 22)}"/>' for a in range(0, 360, 30))
    pointers = "".join(
        f'<path d="M{f(110 + 108 * math.cos(math.radians(a)))},{f(110 + 108 * math.sin(math.radians(a)))} '
        f'L{f(110 + 88 * math.cos(math.radians(a - 9)))},{f(110 + 88 * math.sin(math.radians(a - 9)))} '
        f'L{f(110 + 88 * math.cos(math.radians(a + 9)))},{f(110 + 88 * math.sin(math.radians(a + 9)))} Z"/>'
        for a in (-90, 0, 90, 180))
    write("hud/ring/cursor", svg(220, (
        f'<g fill="none" stroke="{INK}" stroke-opacity="0.55" stroke-width="17" stroke-linecap="round">{dashes}</g>'
        f'<g fill="none" stroke="{WHITE}" stroke-width="11" stroke-linecap="round">{dashes}</g>'
        f'<g fill="{WHITE}" stroke="{INK}" stroke-width="3" stroke-linejoin="round">{pointers}</g>\n')))

    # Plain white: the view tints it and fills it round from the top.
    write("hud/ring/hold_ring", svg(200, (
        f'<circle cx="100" cy="100" r="88" fill="none" stroke="{WHITE}" stroke-width="20"/>\n')))


# ---------------------------------------------------------------------------------------------------------------
# Icons drawn on the ring button's face, on a 120 x 120 canvas.

def icon(name, body):
    write("hud/ring/" + name, svg(120, body + "\n"))


STROKE = f'stroke="{INK}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'


def civ_head(cx, cy, r, fill=ORANGE):
    """The settler's round head with two ears, as the planet draws it."""
    e = r * 0.38
    return (f'<circle cx="{f(cx - r * 0.72)}" cy="{f(cy - r * 0.72)}" r="{f(e)}" fill="{fill}" {STROKE}/>'
            f'<circle cx="{f(cx + r * 0.72)}" cy="{f(cy - r * 0.72)}" r="{f(e)}" fill="{fill}" {STROKE}/>'
            f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}" {STROKE}/>'
            f'<circle cx="{f(cx - r * 0.33)}" cy="{f(cy - r * 0.05)}" r="{f(r * 0.13)}" fill="{INK}"/>'
            f'<circle cx="{f(cx + r * 0.33)}" cy="{f(cy - r * 0.05)}" r="{f(r * 0.13)}" fill="{INK}"/>'
            f'<path d="M{f(cx - r * 0.25)},{f(cy + r * 0.35)} Q{f(cx)},{f(cy + r * 0.55)} {f(cx + r * 0.25)},'
            f'{f(cy + r * 0.35)}" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')


def category_icons():
    icon("category_habitation", (
        f'<path d="M24,58 L24,104 L96,104 L96,58" fill="{PAPER}" {STROKE}/>'
        f'<path d="M12,62 L60,20 L108,62 Z" fill="{RED}" {STROKE}/>'
        f'<rect x="76" y="26" width="14" height="24" fill="{BROWN}" {STROKE}/>'
        f'<path d="M50,104 L50,78 Q60,70 70,78 L70,104 Z" fill="{BROWN}" {STROKE}/>'
        f'<rect x="32" y="70" width="12" height="12" fill="{SKY}" stroke="{INK}" stroke-width="4"/>'
        f'<rect x="76" y="70" width="12" height="12" fill="{SKY}" stroke="{INK}" stroke-width="4"/>'))
    icon("category_energy", (
        f'<circle cx="60" cy="60" r="50" fill="{YELLOW}" fill-opacity="0.35"/>'
        f'<path d="M70,8 L28,66 L56,66 L46,112 L92,50 L64,50 Z" fill="{YELLOW}" {STROKE}/>'
        f'<path d="M64,22 L40,58" stroke="{WHITE}" stroke-width="5" stroke-linecap="round"/>'))
    icon("category_food", (
        f'<path d="M60,34 C40,18 10,28 14,62 C18,96 42,112 60,102 C78,112 102,96 106,62 C110,28 80,18 60,34 Z" '
        f'fill="{RED}" {STROKE}/>'
        f'<path d="M60,36 Q58,20 66,8" fill="none" stroke="{BROWN_DARK}" stroke-width="6" stroke-linecap="round"/>'
        f'<path d="M64,20 Q82,4 98,14 Q84,32 64,20 Z" fill="{LEAF}" {STROKE}/>'
        f'<path d="M32,52 Q30,66 38,78" fill="none" stroke="{WHITE}" stroke-width="7" stroke-linecap="round" '
        f'stroke-opacity="0.8"/>'))
    icon("category_extraction", (
        f'<path d="M28,106 L86,34" stroke="{INK}" stroke-width="17" stroke-linecap="round"/>'
        f'<path d="M28,106 L86,34" stroke="{BROWN}" stroke-width="9" stroke-linecap="round"/>'
        f'<path d="M34,30 Q74,2 112,38 Q82,22 62,40 Q50,26 34,30 Z" fill="{GREY}" {STROKE}/>'
        f'<path d="M8,78 L30,66 L44,84 L38,108 L12,108 Z" fill="{GREY_DARK}" {STROKE}/>'
        f'<path d="M18,92 L28,80" stroke="{GREY}" stroke-width="5" stroke-linecap="round"/>'))
    teeth = 8
    cog = []
    for i in range(teeth * 2):
        r = 50 if i % 2 == 0 else 38
        for k in (-1, 1):
            a = math.radians(i * 180 / teeth + k * 180 / teeth * 0.42)
            cog.append(f"{f(60 + r * math.cos(a))},{f(60 + r * math.sin(a))}")
    icon("category_transformation", (
        f'<path d="M{" L".join(cog)} Z" fill="{GREY}" {STROKE}/>'
        f'<circle cx="60" cy="60" r="24" fill="{ORANGE}" {STROKE}/>'
        f'<circle cx="60" cy="60" r="9" fill="{PAPER}" stroke="{INK}" stroke-width="4"/>'))
    icon("category_ascendance", (
        f'<path d="M60,20 L98,60 L76,60 L76,108 L44,108 L44,60 L22,60 Z" fill="{PURPLE}" {STROKE}/>'
        f'<path d="{star(60, 30, 26, 11)}" fill="{YELLOW}" {STROKE}/>'
        f'<path d="M18,28 L18,40 M12,34 L24,34 M100,84 L100,96 M94,90 L106,90" stroke="{PURPLE_LIGHT}" '
        f'stroke-width="5" stroke-linecap="round"/>'))
    icon("category_science", (
        f'<path d="M46,10 L74,10 M50,10 L50,44 L16,100 Q12,110 24,110 L96,110 Q108,110 104,100 L70,44 L70,10" '
        f'fill="{PAPER}" {STROKE}/>'
        f'<path d="M31,76 L89,76 L102,98 Q104,106 96,106 L24,106 Q16,106 18,98 Z" fill="{GREEN}"/>'
        f'<path d="M46,10 L74,10 M50,10 L50,44 L16,100 Q12,110 24,110 L96,110 Q108,110 104,100 L70,44 L70,10" '
        f'fill="none" {STROKE}/>'
        f'<circle cx="48" cy="92" r="6" fill="{WHITE}"/><circle cx="70" cy="86" r="4" fill="{WHITE}"/>'
        f'<circle cx="62" cy="58" r="5" fill="{LEAF}" stroke="{INK}" stroke-width="3"/>'))
    icon("category_wonder", (
        f'<circle cx="92" cy="26" r="16" fill="{YELLOW}" {STROKE}/>'
        f'<path d="M8,106 L60,22 L112,106 Z" fill="{GOLD}" {STROKE}/>'
        f'<path d="M60,22 L112,106 L70,106 Z" fill="{ORANGE}" stroke="{INK}" stroke-width="5" '
        f'stroke-linejoin="round"/>'
        f'<path d="M34,64 L86,64 M22,84 L98,84" stroke="{INK}" stroke-width="4"/>'
        f'<path d="M52,106 L52,92 Q60,84 68,92 L68,106 Z" fill="{BROWN_DARK}"/>'))

    def sword(turn):
        return (f'<g transform="rotate({turn} 60 60)">'
                f'<path d="M50,4 L70,4 L70,72 L50,72 Z" fill="{WHITE}" {STROKE}/>'
                f'<path d="M60,10 L60,68" stroke="{GREY}" stroke-width="5"/>'
                f'<rect x="34" y="72" width="52" height="13" rx="5" fill="{GOLD}" {STROKE}/>'
                f'<rect x="53" y="85" width="14" height="20" fill="{BROWN}" {STROKE}/>'
                f'<circle cx="60" cy="109" r="7" fill="{GOLD}" stroke="{INK}" stroke-width="4"/></g>')
    icon("category_war", (
        f'<circle cx="60" cy="60" r="52" fill="{RED}" fill-opacity="0.45"/>' + sword(-42) + sword(42)))


def control_icons():
    icon("close", (
        f'<circle cx="60" cy="60" r="48" fill="{RED}" {STROKE}/>'
        f'<path d="M40,40 L80,80 M80,40 L40,80" stroke="{INK}" stroke-width="18" stroke-linecap="round"/>'
        f'<path d="M40,40 L80,80 M80,40 L40,80" stroke="{WHITE}" stroke-width="10" stroke-linecap="round"/>'))
    icon("back", (
        f'<circle cx="60" cy="60" r="48" fill="{BLUE}" {STROKE}/>'
        f'<path d="M46,46 L72,46 Q92,46 92,66 Q92,86 72,86 L50,86" fill="none" stroke="{INK}" stroke-width="18" '
        f'stroke-linecap="round"/>'
        f'<path d="M46,46 L72,46 Q92,46 92,66 Q92,86 72,86 L50,86" fill="none" stroke="{WHITE}" stroke-width="10" '
        f'stroke-linecap="round"/>'
        f'<path d="M22,46 L50,24 L50,68 Z" fill="{WHITE}" {STROKE}/>'))
    icon("home_free_civ", (
        civ_head(40, 66, 22, GOLD) + civ_head(80, 66, 22, ORANGE) +
        f'<path d="M14,108 Q60,92 106,108" fill="none" stroke="{GREEN_DARK}" stroke-width="6" '
        f'stroke-linecap="round"/>'))
    icon("home_build", (
        f'<path d="M30,104 L76,50" stroke="{INK}" stroke-width="17" stroke-linecap="round"/>'
        f'<path d="M30,104 L76,50" stroke="{BROWN}" stroke-width="9" stroke-linecap="round"/>'
        f'<path d="M52,34 L80,10 L108,40 L94,52 L84,42 L76,50 Z" fill="{GREY}" {STROKE}/>'
        f'<rect x="8" y="18" width="36" height="28" rx="3" fill="{RED}" {STROKE}/>'
        f'<path d="M8,32 L44,32 M26,18 L26,32" stroke="{INK}" stroke-width="4"/>'))
    icon("home_stat", (
        f'<path d="M12,106 L108,106" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
        f'<rect x="18" y="66" width="20" height="40" fill="{BLUE}" {STROKE}/>'
        f'<rect x="50" y="40" width="20" height="66" fill="{GREEN}" {STROKE}/>'
        f'<rect x="82" y="18" width="20" height="88" fill="{ORANGE}" {STROKE}/>'
        f'<path d="M20,50 L56,24 L92,8" fill="none" stroke="{RED}" stroke-width="5" stroke-linecap="round"/>'))
    icon("add_civ", (
        civ_head(50, 66, 30, ORANGE) +
        f'<circle cx="90" cy="88" r="24" fill="{GREEN}" {STROKE}/>'
        f'<path d="M90,74 L90,102 M76,88 L104,88" stroke="{WHITE}" stroke-width="8" stroke-linecap="round"/>'))


# ---------------------------------------------------------------------------------------------------------------
# The home ring's six figures, each with a picture for a planet that has it and a grey one for a planet without,
# and the score's cup.

def halo(body, outline, color, opacity):
    """The same shapes again, under them, with a wide light outline: the figures sit on the night sky."""
    return (f'<g opacity="{opacity}">' + body.replace(f'stroke="{outline}"', f'stroke="{color}"')
            .replace('stroke-width="13"', 'stroke-width="19"').replace('stroke-width="5"', 'stroke-width="13"')
            + '</g>')


def figure(name, present_body, absent_body):
    write(f"hud/home/{name}_present", svg(96, halo(present_body, INK, PAPER, 0.9) + present_body + "\n"))
    # The absent picture is the same shape in grey, faded: there is nothing of it yet.
    write(f"hud/home/{name}_absent",
          svg(96, f'<g opacity="0.75">{halo(absent_body, ABSENT_DARK, ABSENT_HALO, 0.35)}{absent_body}</g>\n'))


def home_figures():
    def person(body, head, outline, dash=""):
        return (f'<path d="M16,90 Q16,56 48,56 Q80,56 80,90 Z" fill="{body}" stroke="{outline}" stroke-width="5" '
                f'stroke-linejoin="round"{dash}/>'
                f'<circle cx="48" cy="34" r="20" fill="{head}" stroke="{outline}" stroke-width="5"{dash}/>')
    dash = ""
    figure("humans", person(BLUE, ORANGE, INK), person(ABSENT, ABSENT, ABSENT_DARK, dash))

    def bolt(fill, outline, extra=""):
        return (f'<path d="M56,6 L20,54 L44,54 L36,90 L76,40 L52,40 Z" fill="{fill}" stroke="{outline}" '
                f'stroke-width="5" stroke-linejoin="round"{extra}/>')
    figure("energy", bolt(YELLOW, INK), bolt(ABSENT, ABSENT_DARK, dash))

    def smoke(fill, chimney, outline, extra=""):
        return (f'<path d="M14,90 L14,56 L34,56 L34,90 Z" fill="{chimney}" stroke="{outline}" stroke-width="5" '
                f'stroke-linejoin="round"{extra}/>'
                f'<path d="M24,50 C6,48 8,26 26,28 C26,10 52,6 58,22 C70,12 90,22 84,38 C94,48 82,62 70,56 '
                f'C64,66 44,64 42,54 C36,58 28,56 24,50 Z" fill="{fill}" stroke="{outline}" stroke-width="5" '
                f'stroke-linejoin="round"{extra}/>')
    figure("pollution", smoke(PAL["smoke"], RED_DARK, INK), smoke(ABSENT, ABSENT, ABSENT_DARK, dash))

    def shield(fill, band, outline, extra=""):
        return (f'<path d="M48,6 L84,18 L84,46 Q84,76 48,92 Q12,76 12,46 L12,18 Z" fill="{fill}" '
                f'stroke="{outline}" stroke-width="5" stroke-linejoin="round"{extra}/>'
                f'<path d="M48,16 L48,82 Q74,70 74,46 L74,25 Z" fill="{band}"/>')
    figure("shield", shield(SKY, BLUE, INK), shield(ABSENT, ABSENT, ABSENT_DARK, dash))

    def ascension(fill, arrow, outline, extra=""):
        return (f'<path d="M48,42 L72,66 L58,66 L58,92 L38,92 L38,66 L24,66 Z" fill="{arrow}" stroke="{outline}" '
                f'stroke-width="5" stroke-linejoin="round"{extra}/>'
                f'<path d="{star(48, 28, 24, 10)}" fill="{fill}" stroke="{outline}" stroke-width="5" '
                f'stroke-linejoin="round"{extra}/>')
    figure("ascension_bonus", ascension(YELLOW, PURPLE, INK), ascension(ABSENT, ABSENT, ABSENT_DARK, dash))

    def regen(leaf, arrow, outline, extra=""):
        return (f'<path d="{arc_path(48, 50, 36, 150, 390)}" fill="none" stroke="{outline}" stroke-width="13" '
                f'stroke-linecap="round"/>'
                f'<path d="{arc_path(48, 50, 36, 150, 390)}" fill="none" stroke="{arrow}" stroke-width="6" '
                f'stroke-linecap="round"/>'
                + arrow_head(48 + 36 * math.cos(math.radians(30)) - 2, 50 + 36 * math.sin(math.radians(30)) + 12,
                             115, 18, arrow).replace(INK, outline) +
                f'<path d="M48,74 C22,62 28,32 58,26 C66,52 62,66 48,74 Z" fill="{leaf}" stroke="{outline}" '
                f'stroke-width="5" stroke-linejoin="round"{extra}/>'
                f'<path d="M48,72 Q52,50 58,30" fill="none" stroke="{outline}" stroke-width="3"/>')
    figure("regeneration", regen(GREEN, LEAF, INK), regen(ABSENT, ABSENT, ABSENT_DARK, dash))

    # The score, which every planet has: a cup with a star on it.
    cup = (f'<path d="M30,80 L66,80 L66,90 L30,90 Z" fill="{BROWN}" stroke="{INK}" stroke-width="5" '
           f'stroke-linejoin="round"/>'
           f'<path d="M42,64 L54,64 L56,80 L40,80 Z" fill="{GOLD}" stroke="{INK}" stroke-width="5" '
           f'stroke-linejoin="round"/>'
           f'<path d="M24,20 Q8,20 10,34 Q12,48 28,48 M72,20 Q88,20 86,34 Q84,48 68,48" fill="none" '
           f'stroke="{INK}" stroke-width="13" stroke-linecap="round"/>'
           f'<path d="M24,20 Q8,20 10,34 Q12,48 28,48 M72,20 Q88,20 86,34 Q84,48 68,48" fill="none" '
           f'stroke="{GOLD}" stroke-width="5" stroke-linecap="round"/>'
           f'<path d="M20,10 L76,10 Q78,54 48,66 Q18,54 20,10 Z" fill="{GOLD}" stroke="{INK}" stroke-width="5" '
           f'stroke-linejoin="round"/>'
           f'<path d="{star(48, 34, 14, 6)}" fill="{YELLOW}" stroke="{INK}" stroke-width="3" '
           f'stroke-linejoin="round"/>')
    write("hud/home/score", svg(96, halo(cup, INK, PAPER, 0.9) + cup + "\n"))


# ---------------------------------------------------------------------------------------------------------------
# The three slot buttons beside the category ring: rounded badges, unlike the round ring buttons.

def slot_button(name, face, body):
    write("hud/ring/" + name, svg(120, (
        f'<rect x="6" y="10" width="108" height="106" rx="26" fill="{INK}" fill-opacity="0.35"/>'
        f'<rect x="6" y="6" width="108" height="106" rx="26" fill="{face}" stroke="{INK}" stroke-width="5"/>'
        f'<rect x="16" y="14" width="88" height="16" rx="8" fill="{WHITE}" fill-opacity="0.3"/>'
        + body + "\n")))


def slot_buttons():
    slot_button("scan", TEAL, (
        f'<path d="{arc_path(50, 52, 30, 200, 340)}" fill="none" stroke="{WHITE}" stroke-width="5" '
        f'stroke-linecap="round" stroke-opacity="0.7"/>'
        f'<path d="M66,68 L94,96" stroke="{INK}" stroke-width="18" stroke-linecap="round"/>'
        f'<path d="M66,68 L94,96" stroke="{BROWN}" stroke-width="10" stroke-linecap="round"/>'
        f'<circle cx="50" cy="52" r="24" fill="{SKY}" {STROKE}/>'
        f'<path d="M36,56 L44,46 L52,54 L58,44 L64,52 L64,62 L36,62 Z" fill="{GREY_DARK}"/>'
        f'<circle cx="50" cy="52" r="24" fill="none" stroke="{INK}" stroke-width="6"/>'
        f'<path d="M38,40 Q44,34 52,34" fill="none" stroke="{WHITE}" stroke-width="4" stroke-linecap="round"/>'))
    slot_button("terraform", ORANGE, (
        f'<path d="M16,92 L40,58 L56,78 L64,68 L84,92 Z" fill="{GREY_DARK}" {STROKE}/>'
        f'<path d="M52,92 Q72,64 104,92 Z" fill="{GREEN}" {STROKE}/>'
        f'<path d="{arc_path(60, 62, 34, 200, 320)}" fill="none" stroke="{INK}" stroke-width="12" '
        f'stroke-linecap="round"/>'
        f'<path d="{arc_path(60, 62, 34, 200, 320)}" fill="none" stroke="{WHITE}" stroke-width="6" '
        f'stroke-linecap="round"/>'
        + arrow_head(60 + 34 * math.cos(math.radians(320)) + 8, 62 + 34 * math.sin(math.radians(320)) + 10, 60, 16,
                     WHITE)))
    slot_button("grow", GREEN_DARK, (
        f'<path d="M18,98 Q60,68 102,98 Z" fill="{BROWN}" {STROKE}/>'
        f'<path d="M60,84 L60,50" stroke="{INK}" stroke-width="11" stroke-linecap="round"/>'
        f'<path d="M60,84 L60,50" stroke="{LEAF}" stroke-width="5" stroke-linecap="round"/>'
        f'<path d="M60,54 C40,56 26,42 28,26 C46,24 60,36 60,54 Z" fill="{LEAF}" {STROKE}/>'
        f'<path d="M60,48 C64,28 82,18 98,24 C96,42 80,52 60,48 Z" fill="{GREEN}" {STROKE}/>'
        f'<ellipse cx="40" cy="90" rx="5" ry="3.5" fill="{GOLD}"/><ellipse cx="80" cy="92" rx="5" ry="3.5" '
        f'fill="{GOLD}"/><ellipse cx="60" cy="94" rx="5" ry="3.5" fill="{GOLD}"/>'))


# ---------------------------------------------------------------------------------------------------------------
# Species portraits: the animal's head, big, in front of a disc of its own colour.

P = 'stroke="{ink}" stroke-width="7" stroke-linejoin="round" stroke-linecap="round"'.format(ink=INK)


def eyes(y, dx, r=13, shine=True, cx=200, fill=INK):
    out = (f'<circle cx="{cx - dx}" cy="{y}" r="{r}" fill="{fill}"/>'
           f'<circle cx="{cx + dx}" cy="{y}" r="{r}" fill="{fill}"/>')
    if shine:
        out += (f'<circle cx="{cx - dx + r * 0.35:.1f}" cy="{y - r * 0.35:.1f}" r="{r * 0.35:.1f}" fill="{WHITE}"/>'
                f'<circle cx="{cx + dx + r * 0.35:.1f}" cy="{y - r * 0.35:.1f}" r="{r * 0.35:.1f}" fill="{WHITE}"/>')
    return out


def smile(y, w=26, cx=200):
    return (f'<path d="M{cx - w},{y} Q{cx},{y + w * 0.8:.1f} {cx + w},{y}" fill="none" stroke="{INK}" '
            f'stroke-width="7" stroke-linecap="round"/>')


def portrait(name, body):
    disc = species_colour(name, "disc")
    write("portraits/" + name, svg(400, (
        f'<circle cx="200" cy="200" r="194" fill="{INK}"/>'
        f'<circle cx="200" cy="200" r="184" fill="{disc}"/>'
        f'<path d="M36,230 A166,166 0 0 0 364,230 A172,150 0 0 1 36,230 Z" fill="{WHITE}" fill-opacity="0.18"/>'
        + body +
        f'<circle cx="200" cy="200" r="189" fill="none" stroke="{WHITE}" stroke-opacity="0.5" stroke-width="4"/>\n')))


def portraits():
    # Each species keeps the colours of its body on the planet.
    green, green_dark, belly = (species_colour("crododile", k) for k in ("body", "dark", "light"))
    portrait("crododile", (
        # Seen from the side: a long snout to the right, a row of teeth, the eye on a bump.
        f'<path d="M60,250 Q56,150 150,140 Q190,96 232,132 L320,150 Q372,160 370,206 Q368,234 330,236 '
        f'L180,246 Q150,300 60,300 Z" fill="{green}" {P}/>'
        f'<path d="M150,250 L330,236 Q360,238 360,256 Q350,282 300,282 L170,292 Z" fill="{belly}" {P}/>'
        f'<path d="M190,246 L200,262 L212,244 L224,262 L236,242 L248,260 L260,240 L272,258 L284,238 L296,256 '
        f'L308,237" fill="{WHITE}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
        f'<ellipse cx="350" cy="176" rx="8" ry="6" fill="{INK}"/>'
        f'<circle cx="196" cy="126" r="34" fill="{green}" {P}/>'
        f'<circle cx="200" cy="124" r="20" fill="{YELLOW}" stroke="{INK}" stroke-width="5"/>'
        f'<ellipse cx="202" cy="124" rx="6" ry="16" fill="{INK}"/>'
        f'<g fill="{green_dark}"><circle cx="110" cy="190" r="10"/><circle cx="140" cy="176" r="9"/>'
        f'<circle cx="250" cy="168" r="8"/><circle cx="284" cy="176" r="8"/><circle cx="100" cy="230" r="9"/></g>'))

    feathers, comb, beak = (species_colour("chicken", k) for k in ("body", "accent", "beak"))
    portrait("chicken", (
        f'<path d="M150,96 Q150,56 178,64 Q186,36 212,52 Q232,34 246,64 Q270,62 262,100 Z" fill="{comb}" {P}/>'
        f'<path d="M110,250 Q100,96 200,92 Q300,96 290,250 Q280,340 200,340 Q120,340 110,250 Z" fill="{feathers}" '
        f'{P}/>'
        + eyes(178, 44, 15) +
        # The wattle hangs under the beak in two lobes, so it does not read as a tongue.
        f'<path d="M200,236 Q172,240 174,272 Q178,292 194,280 Q200,300 216,290 Q232,270 214,238 Z" fill="{comb}" '
        f'{P}/>'
        f'<path d="M166,212 L234,212 L200,256 Z" fill="{beak}" {P}/>'
        f'<path d="M166,212 L234,212" stroke="{INK}" stroke-width="5"/>'
        f'<ellipse cx="138" cy="232" rx="18" ry="10" fill="{PINK}" opacity="0.8"/>'
        f'<ellipse cx="262" cy="232" rx="18" ry="10" fill="{PINK}" opacity="0.8"/>'))

    brown, muzzle = species_colour("bear", "body"), species_colour("bear", "light")
    portrait("bear", (
        f'<circle cx="104" cy="112" r="46" fill="{brown}" {P}/><circle cx="296" cy="112" r="46" fill="{brown}" {P}/>'
        f'<circle cx="104" cy="112" r="22" fill="{muzzle}"/><circle cx="296" cy="112" r="22" fill="{muzzle}"/>'
        f'<ellipse cx="200" cy="210" rx="126" ry="118" fill="{brown}" {P}/>'
        f'<ellipse cx="200" cy="256" rx="64" ry="52" fill="{muzzle}" {P}/>'
        + eyes(186, 52, 14) +
        f'<path d="M174,232 Q200,218 226,232 Q224,256 200,262 Q176,256 174,232 Z" fill="{BLACK}"/>'
        f'<path d="M200,262 L200,280 M178,286 Q200,300 222,286" fill="none" stroke="{INK}" stroke-width="6" '
        f'stroke-linecap="round"/>'))

    grey, grey_dark, ear = (species_colour("elephant", k) for k in ("body", "dark", "light"))
    portrait("elephant", (
        f'<path d="M130,130 Q30,90 34,200 Q40,296 132,268 Z" fill="{grey}" {P}/>'
        f'<path d="M270,130 Q370,90 366,200 Q360,296 268,268 Z" fill="{grey}" {P}/>'
        f'<path d="M120,138 Q60,122 62,198 Q66,256 124,250 Z" fill="{ear}"/>'
        f'<path d="M280,138 Q340,122 338,198 Q334,256 276,250 Z" fill="{ear}"/>'
        f'<ellipse cx="200" cy="180" rx="96" ry="100" fill="{grey}" {P}/>'
        f'<path d="M150,240 Q140,270 116,286 L132,300 Q168,284 176,252 Z" fill="{WHITE}" {P}/>'
        f'<path d="M250,240 Q260,270 284,286 L268,300 Q232,284 224,252 Z" fill="{WHITE}" {P}/>'
        f'<path d="M172,220 Q170,300 186,340 Q196,362 222,350 Q236,340 226,326 Q212,332 210,318 Q208,280 '
        f'228,220 Z" fill="{grey}" {P}/>'
        f'<path d="M188,270 L210,268 M190,296 L212,292" stroke="{grey_dark}" stroke-width="5" '
        f'stroke-linecap="round"/>'
        + eyes(170, 46, 13)))

    sand, sand_dark, ear = (species_colour("fennec", k) for k in ("body", "dark", "accent"))
    portrait("fennec", (
        f'<path d="M150,170 L58,22 Q40,10 40,40 L84,214 Z" fill="{sand}" {P}/>'
        f'<path d="M250,170 L342,22 Q360,10 360,40 L316,214 Z" fill="{sand}" {P}/>'
        f'<path d="M138,166 L70,50 L96,196 Z" fill="{ear}"/><path d="M262,166 L330,50 L304,196 Z" fill="{ear}"/>'
        f'<path d="M90,210 Q96,140 200,140 Q304,140 310,210 Q300,260 230,300 L200,336 L170,300 Q100,260 90,210 Z" '
        f'fill="{sand}" {P}/>'
        f'<path d="M130,250 Q150,236 200,240 Q250,236 270,250 Q240,290 218,304 L200,326 L182,304 Q160,290 130,250 '
        f'Z" fill="{PAPER}"/>'
        + eyes(214, 50, 14) +
        f'<ellipse cx="200" cy="304" rx="18" ry="13" fill="{BLACK}"/>'
        f'<path d="M106,190 Q118,178 132,186 M294,190 Q282,178 268,186" fill="none" stroke="{sand_dark}" '
        f'stroke-width="6" stroke-linecap="round"/>'))

    pink, pink_dark = species_colour("pig", "body"), species_colour("pig", "dark")
    portrait("pig", (
        f'<path d="M96,90 L160,116 L110,170 Q72,130 96,90 Z" fill="{pink_dark}" {P}/>'
        f'<path d="M304,90 L240,116 L290,170 Q328,130 304,90 Z" fill="{pink_dark}" {P}/>'
        f'<ellipse cx="200" cy="210" rx="130" ry="116" fill="{pink}" {P}/>'
        + eyes(176, 56, 13) +
        f'<ellipse cx="200" cy="250" rx="62" ry="44" fill="{pink_dark}" {P}/>'
        f'<ellipse cx="178" cy="250" rx="12" ry="18" fill="{INK}"/><ellipse cx="222" cy="250" rx="12" ry="18" '
        f'fill="{INK}"/>'
        f'<ellipse cx="112" cy="234" rx="18" ry="10" fill="{RED}" opacity="0.35"/>'
        f'<ellipse cx="288" cy="234" rx="18" ry="10" fill="{RED}" opacity="0.35"/>'))

    fur, face = species_colour("monkey", "body"), species_colour("monkey", "light")
    portrait("monkey", (
        f'<circle cx="80" cy="200" r="46" fill="{fur}" {P}/><circle cx="320" cy="200" r="46" fill="{fur}" {P}/>'
        f'<circle cx="80" cy="200" r="24" fill="{face}"/><circle cx="320" cy="200" r="24" fill="{face}"/>'
        f'<circle cx="200" cy="196" r="130" fill="{fur}" {P}/>'
        f'<path d="M200,136 Q170,104 136,118 Q100,138 112,190 Q86,240 120,292 Q156,334 200,334 Q244,334 280,292 '
        f'Q314,240 288,190 Q300,138 264,118 Q230,104 200,136 Z" fill="{face}" {P}/>'
        + eyes(192, 40, 14) +
        f'<ellipse cx="186" cy="242" rx="6" ry="8" fill="{INK}"/><ellipse cx="214" cy="242" rx="6" ry="8" '
        f'fill="{INK}"/>'
        + smile(278, 44) +
        f'<path d="M176,82 Q200,60 212,78" fill="none" stroke="{fur}" stroke-width="14" stroke-linecap="round"/>'))

    velvet, muzzle, brow, nose = (species_colour("mole", k) for k in ("body", "light", "dark", "nose"))
    portrait("mole", (
        f'<path d="M70,330 Q60,130 200,110 Q340,130 330,330 A184,184 0 0 1 70,330 Z" fill="{velvet}" {P}/>'
        f'<ellipse cx="200" cy="240" rx="62" ry="50" fill="{muzzle}"/>'
        f'<circle cx="150" cy="190" r="9" fill="{BLACK}"/><circle cx="250" cy="190" r="9" fill="{BLACK}"/>'
        f'<circle cx="153" cy="187" r="3.5" fill="{WHITE}"/><circle cx="253" cy="187" r="3.5" fill="{WHITE}"/>'
        f'<path d="M132,176 Q150,166 168,176 M232,176 Q250,166 268,176" fill="none" stroke="{brow}" '
        f'stroke-width="5" stroke-linecap="round"/>'
        f'<path d="{star(200, 256, 42, 24, 11)}" fill="{PINK}" {P}/>'
        f'<circle cx="200" cy="256" r="14" fill="{nose}"/>'
        # Its digging paws in front.
        f'<path d="M60,300 Q80,262 124,270 Q150,290 136,330 L120,352 L108,326 L96,354 L84,326 L70,350 Q52,330 60,300 '
        f'Z" fill="{PINK}" {P}/>'
        f'<path d="M340,300 Q320,262 276,270 Q250,290 264,330 L280,352 L292,326 L304,354 L316,326 L330,350 '
        f'Q348,330 340,300 Z" fill="{PINK}" {P}/>'))

    fur, patches = species_colour("panda", "body"), species_colour("panda", "dark")
    portrait("panda", (
        f'<circle cx="104" cy="100" r="44" fill="{patches}" {P}/><circle cx="296" cy="100" r="44" fill="{patches}" {P}/>'
        f'<ellipse cx="200" cy="206" rx="134" ry="122" fill="{fur}" {P}/>'
        f'<ellipse cx="146" cy="196" rx="34" ry="44" fill="{patches}" transform="rotate(30 146 196)"/>'
        f'<ellipse cx="254" cy="196" rx="34" ry="44" fill="{patches}" transform="rotate(-30 254 196)"/>'
        f'<circle cx="152" cy="192" r="12" fill="{WHITE}"/><circle cx="248" cy="192" r="12" fill="{WHITE}"/>'
        f'<circle cx="154" cy="194" r="6" fill="{INK}"/><circle cx="246" cy="194" r="6" fill="{INK}"/>'
        f'<path d="M178,246 Q200,236 222,246 Q220,266 200,270 Q180,266 178,246 Z" fill="{patches}"/>'
        f'<path d="M200,270 L200,284 M180,292 Q200,304 220,292" fill="none" stroke="{INK}" stroke-width="6" '
        f'stroke-linecap="round"/>'))

    mane, lion_face, lion_nose = (species_colour("lion", k) for k in ("accent", "body", "dark"))
    mane_points = []
    for i in range(28):
        r = 176 if i % 2 == 0 else 138
        a = math.radians(-90 + i * 360 / 28)
        mane_points.append(f"{f(200 + r * math.cos(a))},{f(206 + r * math.sin(a))}")
    portrait("lion", (
        f'<path d="M{" L".join(mane_points)} Z" fill="{mane}" {P}/>'
        f'<circle cx="118" cy="116" r="26" fill="{lion_face}" {P}/><circle cx="282" cy="116" r="26" '
        f'fill="{lion_face}" {P}/>'
        f'<ellipse cx="200" cy="210" rx="104" ry="108" fill="{lion_face}" {P}/>'
        f'<ellipse cx="200" cy="262" rx="56" ry="42" fill="{PAPER}"/>'
        + eyes(192, 44, 14) +
        f'<path d="M176,236 L224,236 L200,262 Z" fill="{lion_nose}" {P}/>'
        f'<path d="M200,262 L200,278 M176,290 Q188,300 200,284 Q212,300 224,290" fill="none" stroke="{INK}" '
        f'stroke-width="6" stroke-linecap="round"/>'))

    koala, koala_light = species_colour("koala", "body"), species_colour("koala", "light")
    portrait("koala", (
        f'<circle cx="86" cy="150" r="66" fill="{koala}" {P}/><circle cx="314" cy="150" r="66" fill="{koala}" {P}/>'
        f'<circle cx="90" cy="154" r="40" fill="{koala_light}"/><circle cx="310" cy="154" r="40" '
        f'fill="{koala_light}"/>'
        f'<ellipse cx="200" cy="214" rx="118" ry="112" fill="{koala}" {P}/>'
        + eyes(190, 56, 12) +
        f'<path d="M170,204 Q170,176 200,176 Q230,176 230,204 L230,250 Q230,282 200,282 Q170,282 170,250 Z" '
        f'fill="{BLACK}" {P}/>'
        f'<ellipse cx="190" cy="196" rx="8" ry="12" fill="{WHITE}" fill-opacity="0.4"/>'
        + smile(300, 20)))

    rhino, rhino_dark, horn = (species_colour("rhino", k) for k in ("body", "dark", "accent"))
    # Seen from the side like the crocodile: its two horns read only in profile.
    portrait("rhino", (
        f'<path d="M130,152 L116,80 L172,134 Z" fill="{rhino}" {P}/>'
        f'<path d="M60,319 Q50,196 130,150 Q190,116 246,150 L304,196 Q344,214 346,256 Q346,298 300,300 '
        f'L230,306 Q170,318 150,360 L120,366 A184,184 0 0 1 60,319 Z" fill="{rhino}" {P}/>'
        f'<path d="M218,150 Q232,126 240,100 Q252,136 256,170 Z" fill="{horn}" {P}/>'
        f'<path d="M264,176 Q300,130 326,70 Q334,150 320,208 Z" fill="{horn}" {P}/>'
        f'<circle cx="206" cy="206" r="11" fill="{INK}"/><circle cx="210" cy="202" r="4" fill="{WHITE}"/>'
        f'<path d="M188,186 Q206,176 226,188" fill="none" stroke="{rhino_dark}" stroke-width="6" '
        f'stroke-linecap="round"/>'
        f'<ellipse cx="330" cy="248" rx="7" ry="10" fill="{INK}"/>'
        f'<path d="M300,284 Q276,280 254,290" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
        f'<path d="M112,196 Q132,244 120,300 M150,220 Q164,250 156,290" fill="none" stroke="{rhino_dark}" '
        f'stroke-width="6" stroke-linecap="round"/>'))

    beaver, beaver_light = species_colour("beaver", "body"), species_colour("beaver", "light")
    portrait("beaver", (
        f'<circle cx="110" cy="112" r="26" fill="{beaver}" {P}/><circle cx="290" cy="112" r="26" fill="{beaver}" '
        f'{P}/>'
        f'<ellipse cx="200" cy="204" rx="124" ry="120" fill="{beaver}" {P}/>'
        f'<ellipse cx="200" cy="250" rx="74" ry="54" fill="{beaver_light}" {P}/>'
        + eyes(180, 50, 13) +
        f'<ellipse cx="200" cy="222" rx="24" ry="16" fill="{BLACK}"/>'
        f'<path d="M172,262 L172,312 Q172,318 178,318 L198,318 L198,262 Z M202,262 L202,318 L222,318 Q228,318 '
        f'228,312 L228,262 Z" fill="{WHITE}" {P}/>'
        f'<path d="M168,258 Q200,246 232,258" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'
        f'<path d="M120,238 L150,244 M118,262 L150,258 M280,238 L250,244 M282,262 L250,258" stroke="{INK}" '
        f'stroke-width="4" stroke-linecap="round"/>'))

    owl, owl_light = species_colour("owl", "body"), species_colour("owl", "light")
    portrait("owl", (
        f'<path d="M90,150 L70,60 L150,110 Z" fill="{owl}" {P}/><path d="M310,150 L330,60 L250,110 Z" fill="{owl}" '
        f'{P}/>'
        f'<path d="M80,200 Q80,96 200,96 Q320,96 320,200 Q320,340 200,348 Q80,340 80,200 Z" fill="{owl}" {P}/>'
        f'<path d="M112,280 Q150,250 200,300 Q250,250 288,280 Q270,332 200,340 Q130,332 112,280 Z" '
        f'fill="{owl_light}"/>'
        f'<path d="M130,296 Q142,288 154,296 M170,316 Q182,308 194,316 M206,316 Q218,308 230,316 M246,296 '
        f'Q258,288 270,296" fill="none" stroke="{owl}" stroke-width="5" stroke-linecap="round"/>'
        f'<circle cx="150" cy="188" r="50" fill="{owl_light}" {P}/><circle cx="250" cy="188" r="50" '
        f'fill="{owl_light}" {P}/>'
        f'<circle cx="150" cy="188" r="32" fill="{YELLOW}" stroke="{ORANGE}" stroke-width="6"/>'
        f'<circle cx="250" cy="188" r="32" fill="{YELLOW}" stroke="{ORANGE}" stroke-width="6"/>'
        + eyes(188, 50, 17) +
        f'<path d="M184,228 L216,228 L200,268 Z" fill="{GOLD}" {P}/>'))

    mane_a, mane_b, horse, horn = (species_colour("unicorn", k) for k in ("light", "dark", "body", "accent"))
    portrait("unicorn", (
        f'<path d="M184,112 L206,14 L228,112 Z" fill="{horn}" {P}/>'
        f'<path d="M190,90 L222,80 M194,68 L218,60 M198,46 L214,40" stroke="{GOLD}" stroke-width="6" '
        f'stroke-linecap="round"/>'
        f'<path d="M132,130 L118,64 L170,112 Z" fill="{horse}" {P}/><path d="M268,130 L282,64 L230,112 Z" '
        f'fill="{horse}" {P}/>'
        f'<path d="M120,210 Q112,110 200,104 Q288,110 280,210 Q276,250 262,290 Q252,340 200,342 Q148,340 138,290 '
        f'Q124,250 120,210 Z" fill="{horse}" {P}/>'
        f'<path d="M150,120 Q230,80 288,140 Q320,200 300,270 Q340,210 318,148 Q290,84 200,90 Z" fill="{mane_a}" '
        f'{P}/>'
        f'<path d="M160,124 Q200,150 188,188 Q232,160 216,118 Z" fill="{mane_b}" {P}/>'
        + eyes(206, 46, 14) +
        f'<ellipse cx="200" cy="296" rx="52" ry="38" fill="{PINK}" fill-opacity="0.6"/>'
        f'<ellipse cx="180" cy="296" rx="7" ry="10" fill="{INK}"/><ellipse cx="220" cy="296" rx="7" ry="10" '
        f'fill="{INK}"/>'))

    back, front, beak = (species_colour("penguin", k) for k in ("body", "light", "accent"))
    portrait("penguin", (
        f'<path d="M70,330 Q58,104 200,96 Q342,104 330,330 A184,184 0 0 1 70,330 Z" fill="{back}" {P}/>'
        f'<path d="M100,354 Q92,206 150,170 Q176,160 200,184 Q224,160 250,170 Q308,206 300,354 '
        f'A184,184 0 0 1 100,354 Z" fill="{front}"/>'
        + eyes(206, 42, 14, cx=200) +
        f'<path d="M166,240 Q200,222 234,240 L200,284 Z" fill="{beak}" {P}/>'
        f'<ellipse cx="126" cy="262" rx="16" ry="10" fill="{PINK}" opacity="0.8"/>'
        f'<ellipse cx="274" cy="262" rx="16" ry="10" fill="{PINK}" opacity="0.8"/>'))


def main():
    global OUT
    if len(sys.argv) == 3 and sys.argv[1] == "--out":
        OUT = sys.argv[2]
    elif len(sys.argv) != 1:
        sys.exit("usage: generate_ring_art.py [--out DIR]")
    ring_frame()
    category_icons()
    control_icons()
    home_figures()
    slot_buttons()
    portraits()


if __name__ == "__main__":
    main()
