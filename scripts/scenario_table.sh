#!/bin/sh
# The scenario table of assets/data/README.md: the scripted player on every scenario and five seeds.
# Usage: scripts/scenario_table.sh [build folder]   (rows of every game on stderr, the table on stdout)
set -e
build="${1:-build}"
cmake --build "$build" --target scenario_table
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/tests/scenario_table"
