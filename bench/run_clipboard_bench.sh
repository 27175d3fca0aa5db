#!/usr/bin/env bash
# Builds and runs the clipboard benchmark: Copy of 64 MiB onto the clipboard beside one pread of
# the same bytes, and Paste of 64 MiB over a file beside one pwrite of them (target: ratio at
# most 3 each). Pass extra Google Benchmark flags as arguments.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/bench_build.sh"

bench_medians octopad_bench_clipboard "$@" | awk '
    { time[$1] = $2 }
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
    }'
