#!/usr/bin/env python3
"""Draws the end screen's and the bottom bar's art as SVG: the won and the lost backgrounds, the rank's badge, the
bar's backs on the planet and on the map, its research, ascension and back buttons (the back button by where it
leads) and the info bar's arrow to the next planet.

Run by hand from anywhere (python3 assets/sprites/generate_end_art.py [--out DIR]); the files it writes (under
assets/sprites/end/ and bar/, or DIR/end/ and DIR/bar/) are committed and must be what this writes, byte for byte (a
test runs it again). Only paths, basic shapes, gradients and inline attributes: the game's rasteriser ignores text,
<use>, style sheets, filters, masks and clip paths.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the art
from palette import INK, PAL  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = HERE

W, H = 720, 1280
BUTTON = 120


def f(value):
    return f"{value:.1f}".rstrip("0").rstrip(".")


def svg(width, height, body, defs=""):
    defs = f"<defs>\n{defs}</defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{defs}{body}</svg>\n')


def write(folder, name, text):
    path = os.path.join(OUT, folder, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def linear(name, stops):
    body = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{name}" x1="0%" y1="0%" x2="0%" y2="100%">{body}</linearGradient>\n'


def radial(name, colour, opacity):
    return (f'<radialGradient id="{name}" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="{colour}" '
            f'stop-opacity="{opacity}"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>\n')


def stars(count, seed, colour, top=0, bottom=H):
    # A fixed sequence, so that every run draws the same sky.
    state = seed
    body = ""
    for _ in range(count):
        state = (state * 1103515245 + 12345) % (1 << 31)
        x = state % W
        state = (state * 1103515245 + 12345) % (1 << 31)
        y = top + state % (bottom - top)
        state = (state * 1103515245 + 12345) % (1 << 31)
        r = 1.2 + (state % 100) / 60
        body += f'<circle cx="{x}" cy="{y}" r="{f(r)}" fill="{colour}" opacity="0.8"/>\n'
    return body


def rays(cx, cy, count, length, colour, opacity):
    body = ""
    for i in range(count):
        a0 = 2 * math.pi * i / count
        a1 = a0 + math.pi / count * 0.8
        p0 = (cx + length * math.cos(a0), cy + length * math.sin(a0))
        p1 = (cx + length * math.cos(a1), cy + length * math.sin(a1))
        body += (f'<path d="M{f(cx)},{f(cy)} L{f(p0[0])},{f(p0[1])} L{f(p1[0])},{f(p1[1])} Z" fill="{colour}" '
                 f'opacity="{opacity}"/>\n')
    return body


def backgrounds():
    # Won: a golden dawn over a green world, rays from the top where the title stands.
    defs = (linear("sky", [(0, "#0B1634"), (0.5, "#1B3A6B"), (0.85, "#2E6A7A"), (1, "#3F8C6A")]) +
            radial("sun", PAL["gold"], 0.55))
    body = f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#sky)"/>\n'
    body += stars(70, 7, PAL["cream"], 0, 900)
    body += rays(W / 2, 120, 18, 900, PAL["gold"], 0.08)
    body += f'<circle cx="{W / 2}" cy="120" r="260" fill="url(#sun)"/>\n'
    body += f'<circle cx="{W / 2}" cy="{H + 560}" r="760" fill="{PAL["green"]}" stroke="{INK}" stroke-width="6"/>\n'
    body += f'<circle cx="{W / 2 - 60}" cy="{H + 600}" r="720" fill="{PAL["green_l"]}" opacity="0.35"/>\n'
    write("end", "victory_background", svg(W, H, body, defs))

    # Lost: a dim red sky over a broken world.
    defs = (linear("sky", [(0, "#12071A"), (0.5, "#2A0E2A"), (0.85, "#4A1626"), (1, "#5E2222")]) +
            radial("ember", PAL["red"], 0.35))
    body = f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#sky)"/>\n'
    body += stars(40, 11, PAL["grey_l"], 0, 900)
    body += f'<circle cx="{W / 2}" cy="{H - 40}" r="420" fill="url(#ember)"/>\n'
    body += f'<circle cx="{W / 2}" cy="{H + 560}" r="760" fill="{PAL["grey_d"]}" stroke="{INK}" stroke-width="6"/>\n'
    cracks = [(250, 1240, 300, 1130, 270, 1060), (470, 1250, 430, 1150, 480, 1080), (360, 1280, 370, 1170, 340, 1100)]
    for x0, y0, x1, y1, x2, y2 in cracks:
        body += (f'<path d="M{x0},{y0} L{x1},{y1} L{x2},{y2}" fill="none" stroke="{PAL["lava"]}" stroke-width="7" '
                 'stroke-linejoin="round"/>\n')
    write("end", "game_over_background", svg(W, H, body, defs))


def badge():
    size = 130
    c = size / 2
    points = []
    for i in range(16):
        r = 62 if i % 2 == 0 else 52
        a = math.pi * 2 * i / 16 - math.pi / 2
        points.append(f"{f(c + r * math.cos(a))},{f(c + r * math.sin(a))}")
    body = f'<polygon points="{" ".join(points)}" fill="{PAL["gold"]}" stroke="{INK}" stroke-width="4"/>\n'
    body += f'<circle cx="{c}" cy="{c}" r="42" fill="{PAL["night"]}" stroke="{PAL["gold_d"]}" stroke-width="4"/>\n'
    write("end", "rank_badge", svg(size, size, body))


def bar_backs():
    # Sliced: the corners keep their size, so the rim stays even however wide the bar.
    for name, fill, inner, rim in (("bottom_bar", "#1C2A4A", "#243760", "#7FB8FF"),
                                   ("bottom_bar_map", "#221A44", "#2E2460", "#B48AE6")):
        body = (f'<rect x="3" y="3" width="90" height="90" rx="22" fill="{fill}" stroke="{rim}" stroke-width="5" '
                'opacity="0.92"/>'
                f'<rect x="12" y="12" width="72" height="72" rx="14" fill="{inner}" opacity="0.92"/>\n')
        write("bar", name, svg(96, 96, body))


def round_button(icon, face):
    c = BUTTON / 2
    return (f'<circle cx="{c}" cy="{c}" r="56" fill="{face}" stroke="{INK}" stroke-width="5"/>\n'
            f'<circle cx="{c}" cy="{c - 4}" r="46" fill="{PAL["white"]}" opacity="0.12"/>\n' + icon)


def buttons():
    stroke = f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"'
    flask = (f'<path d="M50,26 L70,26 L70,50 L88,84 Q90,92 82,92 L38,92 Q30,92 32,84 L50,50 Z" '
             f'fill="{PAL["cream"]}" {stroke}/>\n'
             f'<path d="M40,74 L80,74 L86,86 Q87,89 83,89 L37,89 Q33,89 34,86 Z" fill="{PAL["cyan"]}"/>\n'
             f'<circle cx="56" cy="66" r="4" fill="{PAL["cyan"]}"/><circle cx="66" cy="58" r="3" '
             f'fill="{PAL["cyan"]}"/>\n')
    write("bar", "research", svg(BUTTON, BUTTON, round_button(flask, PAL["blue_d"])))

    chevrons = ""
    for y in (70, 48):
        chevrons += (f'<path d="M34,{y + 16} L60,{y - 8} L86,{y + 16} L76,{y + 24} L60,{y + 10} L44,{y + 24} Z" '
                     f'fill="{PAL["gold"]}" {stroke}/>\n')
    write("bar", "ascension", svg(BUTTON, BUTTON, round_button(chevrons, PAL["purple"])))

    orbit = (f'<ellipse cx="60" cy="60" rx="36" ry="16" fill="none" stroke="{PAL["blue_l"]}" stroke-width="4" '
             'transform="rotate(-20 60 60)"/>\n'
             f'<circle cx="60" cy="60" r="14" fill="{PAL["gold"]}" {stroke}/>\n'
             f'<circle cx="90" cy="50" r="7" fill="{PAL["green_l"]}" {stroke.replace("4", "3")}/>\n')
    write("bar", "back_to_map", svg(BUTTON, BUTTON, round_button(orbit, PAL["night"])))

    planet = (f'<circle cx="60" cy="60" r="26" fill="{PAL["green"]}" {stroke}/>\n'
              f'<path d="M42,52 Q52,44 60,52 Q66,58 76,54" fill="none" stroke="{PAL["green_l"]}" stroke-width="5" '
              'stroke-linecap="round"/>\n'
              f'<ellipse cx="60" cy="62" rx="44" ry="10" fill="none" stroke="{PAL["sand_l"]}" stroke-width="5" '
              'transform="rotate(-15 60 62)"/>\n')
    write("bar", "back_to_planet", svg(BUTTON, BUTTON, round_button(planet, PAL["night"])))

    cross = ""
    for a in (45, -45):
        cross += (f'<rect x="54" y="28" width="12" height="64" rx="5" fill="{PAL["cream"]}" {stroke} '
                  f'transform="rotate({a} 60 60)"/>\n')
    write("bar", "back_close", svg(BUTTON, BUTTON, round_button(cross, PAL["red_d"])))

    arrow = (f'<path d="M22,14 L62,40 L22,66 Q14,70 14,62 L14,18 Q14,10 22,14 Z" fill="{PAL["cream"]}" '
             f'{stroke}/>\n')
    write("bar", "planet_arrow", svg(76, 80, arrow))


def main():
    global OUT
    if len(sys.argv) == 3 and sys.argv[1] == "--out":
        OUT = sys.argv[2]
    elif len(sys.argv) != 1:
        sys.exit("usage: generate_end_art.py [--out DIR]")
    backgrounds()
    badge()
    bar_backs()
    buttons()


if __name__ == "__main__":
    main()
