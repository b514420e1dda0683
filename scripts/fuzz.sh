#!/usr/bin/env bash
# Runs every fuzz target of a fuzzing build side by side for the given seconds each (default 60), starting from
# its seeds (fuzz/corpus/<target>) and every crash kept so far (fuzz/regressions/<target>). Any report fails the
# run and leaves the input that caused it in <build>/fuzz-run/, to be kept under fuzz/regressions/<target>/.
# Usage: scripts/fuzz.sh BUILD_DIR [SECONDS_PER_TARGET]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:?usage: scripts/fuzz.sh BUILD_DIR [SECONDS_PER_TARGET]}" && pwd)
seconds=${2:-60}
[ "$seconds" -gt 0 ] || exit 0

targets=()
for exe in "$build"/fuzz/fuzz_*; do
  [ -x "$exe" ] && targets+=("$(basename "$exe")")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "No fuzz targets in $build (configure it with -DORBOLITH_FUZZ=ON)" >&2
  exit 1
fi

run="$build/fuzz-run"
mkdir -p "$run"
pids=()
for exe in "${targets[@]}"; do
  name=${exe#fuzz_}
  # New inputs go to a working corpus in the build; the committed seeds and regressions are only read.
  corpora=("$run/corpus-$name")
  mkdir -p "${corpora[0]}" "$run/crashes-$name"
  for dir in "$root/fuzz/corpus/$name" "$root/fuzz/regressions/$name"; do
    [ -d "$dir" ] && corpora+=("$dir")
  done
  # Inputs may grow to twice the largest seed (a real save is tens of KB), never below libFuzzer's own 4 KB.
  largest=$(find "${corpora[@]}" -type f -printf '%s\n' | sort -n | tail -n 1)
  max_len=$((2 * ${largest:-0}))
  [ "$max_len" -ge 4096 ] || max_len=4096
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -max_len="$max_len"
    -artifact_prefix="$run/crashes-$name/")
  [ -f "$root/fuzz/dict/$name.dict" ] && options+=(-dict="$root/fuzz/dict/$name.dict")
  "$build/fuzz/$exe" "${options[@]}" "${corpora[@]}" >"$run/$name.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  name=${targets[$i]#fuzz_}
  if wait "${pids[$i]}"; then
    # libFuzzer's last line: runs, coverage (cov: edges, ft: features) and the corpus it ended with.
    echo "fuzz $name: no report; $(grep -E '^#[0-9]+[[:space:]]+DONE' "$run/$name.log" | tail -n 1)"
  else
    failed=1
    echo "fuzz $name FAILED; its log, $run/$name.log, ends:" >&2
    tail -n 60 "$run/$name.log" >&2
    echo "Keep the input as a regression: cp $run/crashes-$name/* $root/fuzz/regressions/$name/" >&2
  fi
done
exit $failed
