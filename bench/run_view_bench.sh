#!/usr/bin/env bash
# Builds and runs the view benchmark: open + paint of a 1 KiB file beside a 64 GiB sparse one.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release -DOCTOPAD_BUILD_BENCH=ON >/dev/null
cmake --build --preset release --target octopad_bench_view
build/release/bench/octopad_bench_view --benchmark_format=console | tee /tmp/octopad-view-bench.txt
awk '/_median/ { n = $1; sub(/\/repeats:[0-9]+/, "", n); t[n] = $2 } END {
  s = t["BM_OpenAndPaint_1KiB_median"]; h = t["BM_OpenAndPaint_64GiBSparse_median"];
  if (s > 0) printf "median open+paint: 1 KiB %s ns, 64 GiB sparse %s ns, ratio %.2f\n", s, h, h / s }' \
  /tmp/octopad-view-bench.txt
