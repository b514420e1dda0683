#!/usr/bin/env bash
# Installs what is missing, checks the code's format, builds the game and runs the whole test suite headless,
# twice: as g++ builds it (build/), then as clang++ builds it with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/), where the first report fails its test, after every fuzz target has run for a short while from its
# seeds. ORBOLITH_FUZZ_SECONDS sets the fuzzing time of each target (0 skips fuzzing).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
sanitized="$root/build-asan"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

bash "$root/scripts/install-deps.sh"
# A file that is not laid out as .clang-format says fails the run before anything is built.
git -C "$root" ls-files -z '*.cpp' '*.h' | (cd "$root" && xargs -0 clang-format --dry-run --Werror)

bash "$root/scripts/build.sh" "$build"
# A shipped table that does not load never lands.
"$build/src/app/orbolith" --check-data
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 300

bash "$root/scripts/build.sh" "$sanitized" -DCMAKE_CXX_COMPILER=clang++ -DORBOLITH_SANITIZE=ON -DORBOLITH_FUZZ=ON \
  -DORBOLITH_BUILD_BENCH=OFF
# Fuzzing first, so that the run closes on the test summary.
bash "$root/scripts/fuzz.sh" "$sanitized" "${ORBOLITH_FUZZ_SECONDS:-60}"
ctest --test-dir "$sanitized" --output-on-failure --parallel "$(nproc)" --timeout 900
