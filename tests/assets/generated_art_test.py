#!/usr/bin/env python3
"""Runs every art generator of assets/sprites/ twice into scratch folders and fails when a picture it writes differs
from the committed one, or from its own second run: the committed art is what its generator draws, byte for byte.

Usage: generated_art_test.py SPRITES_DIR
"""

import filecmp
import os
import subprocess
import sys
import tempfile

GENERATORS = ["generate_slot_art.py", "generate_ring_art.py", "generate_map_art.py", "generate_species_art.py",
              "generate_title_art.py", "generate_screens_art.py", "generate_end_art.py",
              "generate_tags_art.py",
              "generate_research_art.py", "generate_encyclopedia_art.py"]


def written(folder):
    found = []
    for root, _, files in os.walk(folder):
        found += [os.path.relpath(os.path.join(root, f), folder) for f in files]
    return sorted(found)


def main():
    sprites = sys.argv[1]
    stray = sorted(f for f in os.listdir(sprites) if f.startswith("generate_") and f not in GENERATORS)
    faults = [f"{f}: a generator this test does not run" for f in stray]
    with tempfile.TemporaryDirectory() as scratch:
        for generator in GENERATORS:
            runs = []
            for run in ("a", "b"):
                out = os.path.join(scratch, generator, run)
                subprocess.run([sys.executable, "-B", os.path.join(sprites, generator), "--out", out], check=True,
                               stdout=subprocess.DEVNULL)
                runs.append(out)
            pictures = written(runs[0])
            if not pictures:
                faults.append(f"{generator}: wrote nothing")
            if pictures != written(runs[1]):
                faults.append(f"{generator}: two runs wrote different files")
            for picture in pictures:
                fresh = os.path.join(runs[0], picture)
                again = os.path.join(runs[1], picture)
                committed = os.path.join(sprites, picture)
                if os.path.exists(again) and not filecmp.cmp(fresh, again, shallow=False):
                    faults.append(f"{picture}: {generator} draws it differently on each run")
                if not os.path.exists(committed):
                    faults.append(f"{picture}: drawn by {generator} but not committed")
                elif not filecmp.cmp(fresh, committed, shallow=False):
                    faults.append(f"{picture}: differs from what {generator} draws (run it again, or edit the "
                                  "generator, not the picture)")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
