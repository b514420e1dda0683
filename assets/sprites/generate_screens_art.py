#!/usr/bin/env python3
"""Draws the structure panel's art as SVG: its sliced face, its three tab looks, the band behind a worker row, the
worker's release button and the close button.

Run by hand from anywhere (python3 assets/sprites/generate_screens_art.py [--out DIR]); the files it writes (under
assets/sprites/screens/ or DIR/screens/) are committed and must be what this writes, byte for byte (a test runs it
again). The colours are palette.py's.
Only paths, basic shapes and inline attributes: the game's rasteriser ignores text, <use>, style sheets,
filters, masks and clip paths. The sliced pictures keep their rims inside the border the scene slices them at
(24 pixels for the panel, 16 for the tabs, rows and buttons), so a stretched face stays plain.
"""

import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the art
from palette import PAL  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = HERE


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


def write(name, text):
    path = os.path.join(OUT, "screens", name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def panel():
    # A deep face under a light rim, a gold line along the top edge: the panel stands out from the popups.
    body = (f'<rect x="3" y="3" width="90" height="90" rx="20" fill="{PAL["night_d"]}" stroke="{PAL["blue_l"]}" '
            f'stroke-width="4"/>\n'
            f'<rect x="10" y="10" width="76" height="76" rx="13" fill="{PAL["night"]}"/>\n'
            f'<rect x="22" y="6" width="52" height="3" rx="1.5" fill="{PAL["gold"]}"/>\n')
    write("info_panel", svg(96, 96, body))


def tab(name, face, rim, mark):
    # Rounded on top, square below: a tab sits on the content it opens. The chosen one carries a gold underline.
    body = (f'<path d="M2,46 L2,14 Q2,2 14,2 L82,2 Q94,2 94,14 L94,46 Z" fill="{face}" stroke="{rim}" '
            f'stroke-width="3"/>\n')
    if mark:
        body += f'<rect x="14" y="39" width="68" height="5" rx="2.5" fill="{mark}"/>\n'
    write(name, svg(96, 48, body))


def tabs():
    tab("info_tab", PAL["rim"], PAL["rim_l"], None)
    tab("info_tab_selected", PAL["blue"], PAL["blue_l"], PAL["gold"])
    tab("info_tab_inactive", PAL["char"], PAL["grey_d"], None)


def row():
    body = (f'<rect x="2" y="2" width="92" height="44" rx="12" fill="{PAL["night"]}" stroke="{PAL["rim_l"]}" '
            f'stroke-width="2"/>\n'
            f'<rect x="8" y="8" width="6" height="32" rx="3" fill="{PAL["green_l"]}"/>\n')
    write("info_row", svg(96, 48, body))


def release_button():
    # Dark enough under its white caption; the light edge keeps it apart from the row's band.
    body = (f'<rect x="2" y="2" width="92" height="44" rx="14" fill="{PAL["green_d"]}" stroke="{PAL["green_l"]}" '
            f'stroke-width="3"/>\n')
    write("info_release", svg(96, 48, body))


def close_button():
    cross = "M22,22 L42,42 M42,22 L22,42"
    body = (f'<circle cx="32" cy="32" r="29" fill="{PAL["red"]}" stroke="{PAL["red_d"]}" stroke-width="4"/>\n'
            f'<circle cx="32" cy="32" r="22" fill="none" stroke="{PAL["white"]}" stroke-opacity="0.25" '
            f'stroke-width="2"/>\n'
            f'<path d="{cross}" fill="none" stroke="{PAL["white"]}" stroke-width="7" stroke-linecap="round"/>\n')
    write("info_close", svg(64, 64, body))


def main():
    global OUT
    if len(sys.argv) == 3 and sys.argv[1] == "--out":
        OUT = sys.argv[2]
    elif len(sys.argv) != 1:
        sys.exit("usage: generate_screens_art.py [--out DIR]")
    panel()
    tabs()
    row()
    release_button()
    close_button()


if __name__ == "__main__":
    main()
