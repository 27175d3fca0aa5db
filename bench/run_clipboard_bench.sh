#!/usr/bin/env bash
# Builds and runs the clipboard benchmark: Copy of 64 MiB onto the clipboard beside one pread of
# the same bytes, and Paste of 64 MiB over a file beside one pwrite of them (target: ratio at
# most 3 each). Pass extra Google Benchmark flags as arguments.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/bench_build.sh"

build_bench octopad_bench_clipboard

csv="$(mktemp)"
trap 'rm -f "$csv"' EXIT
"$build/bench/octopad_bench_clipboard" --benchmark_out="$csv" --benchmark_out_format=csv "$@"

awk -F, '
    /^"BM_/ && /_median"/ {
        name = $1
        gsub(/"/, "", name)
        sub(/\/.*/, "", name)
        sub(/^BM_/, "", name)
        time[name] = $3
    }
    function compare(label, ours, reference) {
        if (!(ours in time) || !(reference in time) || time[reference] == 0) {
            printf "compare %s: missing figures\n", label
            return
        }
        printf "compare %s: ours %.1f ms, reference %.1f ms, ratio %.2f\n", label, time[ours],
               time[reference], time[ours] / time[reference]
    }
    END {
        compare("copy-vs-pread", "CopyToClipboard64MiB", "Pread64MiB")
        compare("paste-vs-pwrite", "PasteOverFile64MiB", "Pwrite64MiB")
    }' "$csv"
