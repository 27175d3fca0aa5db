#!/usr/bin/env bash
# Builds the model benchmarks with the normal preset, runs them once and prints each contender
# beside the plain way of doing the same work. Pass extra Google Benchmark flags as arguments,
# for example --benchmark_filter=Commit.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/bench_build.sh"

# Medians only, then the comparisons that have a target.
bench_medians octopad_bench_model "$@" | awk '
    {
        time[$1] = $2
        unit[$1] = $3
        order[++count] = $1
    }
    function compare(label, a, b, target) {
        if (!(a in time) || !(b in time) || time[b] == 0) {
            return
        }
        printf "compare %s: ours %.1f %s, reference %.1f %s, ratio %.2f (target: at most %s)\n",
               label, time[a], unit[a], time[b], unit[b], time[a] / time[b], target
    }
    END {
        print ""
        print "Medians (wall clock):"
        for (i = 1; i <= count; ++i) {
            printf "  %-24s %12.3f %s\n", order[i], time[order[i]], unit[order[i]]
        }
        print ""
        compare("save-1M-vs-pwrite-loop", "SaveMillionChanges", "PlainPwriteLoop", "2")
        compare("save-64MiB-vs-pwrite", "SaveBlock64MiB", "PwriteBlock64MiB", "2.5")
        compare("commit-1M-vs-pwrite-loop", "CommitMillionChanges", "PlainPwriteLoop", "1.5")
        if ("CheckOnDisk" in time) {
            printf "\nChecking the open file on disk from the view: %.2f %s\n", time["CheckOnDisk"],
                   unit["CheckOnDisk"]
        }
        if ("IdentityCheck" in time) {
            printf "\nIdentity check before a save: %.2f %s\n", time["IdentityCheck"],
                   unit["IdentityCheck"]
        }
        if ("RecordMillionChanges" in time) {
            printf "Recording 1,000,000 changes: %.0f %s (target: under 1 s)\n",
                   time["RecordMillionChanges"], unit["RecordMillionChanges"]
        }
    }'
