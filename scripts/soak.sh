#!/usr/bin/env bash
# The long soak: the scripted player with random moves for 10,000 game days (ORBOLITH_SOAK_DAYS sets another length)
# on the AddressSanitizer and UndefinedBehaviorSanitizer build (build-asan/, built here as the test command builds it
# when its test executable is missing or older than the sources), saved and read back into a fresh world every 100
# days. It prints the save's size at every save and the moves made, and fails on any fault. The test command runs
# 1,000 days of the same soak.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
sanitized="$root/build-asan"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$sanitized" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DORBOLITH_SANITIZE=ON -DORBOLITH_FUZZ=ON -DORBOLITH_BUILD_BENCH=OFF >/dev/null
cmake --build "$sanitized" --parallel "$(nproc)" --target test_game
start=$(date +%s)
ORBOLITH_SOAK_DAYS=${ORBOLITH_SOAK_DAYS:-10000} "$sanitized/tests/test_game" --gtest_filter='SoakTest.*'
echo "soak: $(($(date +%s) - start)) s"
