#!/usr/bin/env bash
# Installs what is missing, builds the game and runs the whole test suite headless.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"

bash "$root/scripts/build.sh" "$build"

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# A shipped table that does not load never lands.
"$build/src/app/orbolith" --check-data
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 300
