#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it; extra arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/build.sh" "$root/build"
exec "$root/build/src/app/orbolith" "$@"
