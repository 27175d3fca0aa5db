#!/usr/bin/env bash
# Builds the model benchmarks with the normal preset, runs them once and prints each contender
# beside the plain way of doing the same work. Pass extra Google Benchmark flags as arguments,
# for example --benchmark_filter=Commit.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/normal"

if [[ ! -f "$build/build.ninja" ]]; then
    (cd "$root" && cmake --preset normal)
fi
cmake --build "$build" --target octopad_bench_model -j2

csv="$(mktemp)"
trap 'rm -f "$csv"' EXIT
"$build/bench/octopad_bench_model" --benchmark_out="$csv" --benchmark_out_format=csv "$@"

# Medians only, then the two comparisons that have a target.
awk -F, '
    /^"BM_/ && /_median"/ {
        name = $1
        gsub(/"/, "", name)
        sub(/\/.*/, "", name)
        sub(/^BM_/, "", name)
        time[name] = $3
        unit[name] = $5
        order[++count] = name
    }
    function ratio(a, b) {
        if (!(a in time) || !(b in time) || time[b] == 0) {
            return
        }
        printf "  %-22s %10.1f %s  vs  %-16s %10.1f %s  ratio %.2f\n", a, time[a], unit[a], b,
               time[b], unit[b], time[a] / time[b]
    }
    END {
        print ""
        print "Medians (wall clock):"
        for (i = 1; i <= count; ++i) {
            printf "  %-24s %12.3f %s\n", order[i], time[order[i]], unit[order[i]]
        }
        print ""
        print "Side by side (target: ratio at most 1.5):"
        ratio("CommitMillionChanges", "PlainPwriteLoop")
        ratio("CommitBlock64MiB", "Dd64MiB")
        if ("RecordMillionChanges" in time) {
            printf "\nRecording 1,000,000 changes: %.0f %s (target: under 1 s)\n",
                   time["RecordMillionChanges"], unit["RecordMillionChanges"]
        }
    }' "$csv"
