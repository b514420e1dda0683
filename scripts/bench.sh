#!/usr/bin/env bash
# Builds the benchmarks as Release (-O3, the optimised game) into build-release/ and runs them, so that their figures
# are those of the game as it ships rather than of the test build. ORBOLITH_BENCH picks one program by name
# (ORBOLITH_BENCH=UiLayoutBench); the arguments go to each program (--benchmark_repetitions=9 and the like).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-release"

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORBOLITH_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
for program in "$build"/bench/bench_${ORBOLITH_BENCH:-*}; do
  "$program" "$@"
done
