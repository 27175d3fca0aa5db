#!/usr/bin/env bash
# Builds the search benchmark with the normal preset, makes a 1 GiB random file with a text and a
# byte pattern planted near its end, warms the page cache, and runs the scanner beside GNU grep,
# ripgrep and a plain 1 MiB read loop on that one file in one run. Prints one line per
# comparison: "compare NAME: ours X GB/s, reference Y GB/s, ratio R" with R = X / Y. Pass extra
# Google Benchmark flags as arguments, for example --benchmark_repetitions=3.
#
# Rates count processor time (user plus system) by default, since on a shared machine the wall
# clock mostly measures the neighbours; every contender runs on one thread, so on an idle machine
# the two agree. SEARCH_BENCH_CLOCK=wall counts wall-clock time instead.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/bench_build.sh"

# ripgrep is a reference only, so it is installed here rather than with the build dependencies.
if ! command -v rg >/dev/null; then
    sudo=""
    if [[ "$(id -u)" -ne 0 ]]; then
        sudo="sudo"
    fi
    $sudo apt-get install -y ripgrep || { $sudo apt-get update && $sudo apt-get install -y ripgrep; }
fi

build_bench octopad_bench_search

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
file="$work/random.bin"
size=$((1 << 30))
text="haystackneedle42"    # searched with letter case ignored
planted="HaYsTaCkNeEdLe42" # what the file holds
# Valid UTF-8 with high, control and letter bytes, so that ripgrep takes it as a fixed string too.
hex="deadc3a4e282ac017f5af09f98803c61"

echo "Making a 1 GiB random file in $work ..."
head -c "$size" /dev/urandom >"$file"
printf '%s' "$planted" | dd of="$file" bs=1 seek=$((size - 4096)) conv=notrunc status=none
printf '%b' "$(sed 's/../\\x&/g' <<<"$hex")" >"$work/hex.pattern"
dd if="$work/hex.pattern" of="$file" bs=1 seek=$((size - 2048)) conv=notrunc status=none
printf '%s' "$text" >"$work/text.pattern"
cat "$file" >/dev/null
cat "$file" >/dev/null

clock="${SEARCH_BENCH_CLOCK:-cpu}"
if [[ "$clock" == "wall" ]]; then
    TIMEFORMAT="%3R"
else
    TIMEFORMAT="%3U %3S"
fi

# Best time in seconds, on the chosen clock, of three runs of a command that must find exactly
# one line.
best_seconds() {
    local best="" seconds
    for _ in 1 2 3; do
        seconds=$({ time "$@" >"$work/count"; } 2>&1 | awk '{ print $1 + $2 }')
        if [[ "$(cat "$work/count")" != "1" ]]; then
            echo "reference run found $(cat "$work/count") lines instead of 1: $*" >&2
            exit 1
        fi
        best=$(awk -v a="$best" -v b="$seconds" 'BEGIN { print (a == "" || b < a) ? b : a }')
    done
    echo "$best"
}

echo "Timing the reference tools ..."
export LC_ALL=C
grep_s=$(best_seconds grep -c -F -f "$work/hex.pattern" "$file")
grep_i_s=$(best_seconds grep -c -F -i -f "$work/text.pattern" "$file")
rg_s=$(best_seconds rg -c -F -a -f "$work/hex.pattern" "$file")
rg_i_s=$(best_seconds rg -c -F -i -a -f "$work/text.pattern" "$file")

echo "Timing the scanner ..."
csv="$work/search.csv"
OCTOPAD_SEARCH_FILE="$file" OCTOPAD_SEARCH_TEXT="$text" OCTOPAD_SEARCH_HEX="$hex" \
    "$build/bench/octopad_bench_search" --benchmark_out="$csv" --benchmark_out_format=csv "$@"

# Medians from the benchmark's own table, the best reference times beside them.
awk -F, -v size="$size" -v clock="$clock" -v grep_s="$grep_s" -v grep_i_s="$grep_i_s" \
    -v rg_s="$rg_s" -v rg_i_s="$rg_i_s" '
    /^name,/ {
        for (i = 1; i <= NF; ++i) {
            column[$i] = i
        }
    }
    /^"BM_/ && /_median"/ {
        name = $1
        gsub(/"/, "", name)
        sub(/\/.*/, "", name)
        sub(/^BM_/, "", name)
        seconds = $column[clock == "wall" ? "real_time" : "cpu_time"]
        unit = $column["time_unit"]
        seconds /= unit == "ms" ? 1e3 : unit == "us" ? 1e6 : unit == "ns" ? 1e9 : 1
        rate[name] = size / seconds / 1e9
    }
    function compare(label, ours, reference, note) {
        printf "compare %s: ours %.2f GB/s, reference %.2f GB/s, ratio %.2f%s\n", label, ours,
               reference, ours / reference, note
    }
    END {
        split("FindText FindHex FindTextMillionChanges PreadLoop", needed, " ")
        for (i in needed) {
            if (!(needed[i] in rate) || rate[needed[i]] == 0) {
                print "missing benchmark result " needed[i] > "/dev/stderr"
                exit 1
            }
        }
        print ""
        print "Rates in GB/s (10^9 bytes per second) of " clock " time:"
        compare("text-vs-rg-i", rate["FindText"], size / rg_i_s / 1e9, "")
        compare("text-vs-grep-i", rate["FindText"], size / grep_i_s / 1e9, "")
        compare("hex-vs-rg", rate["FindHex"], size / rg_s / 1e9, "")
        compare("hex-vs-grep", rate["FindHex"], size / grep_s / 1e9, "")
        compare("text-vs-read", rate["FindText"], rate["PreadLoop"], "")
        compare("hex-vs-read", rate["FindHex"], rate["PreadLoop"], "")
        compare("changes-slowdown", rate["FindTextMillionChanges"], rate["FindText"],
                " (ours with 1,000,000 pending changes, reference with none: below 1 is slower)")
        print ""
        print "Targets: text-vs-rg-i >= 1, text-vs-grep-i >= 2, hex-vs-rg >= 0.5, hex-vs-grep >= 2,"
        print "         text-vs-read and hex-vs-read >= 0.5, changes-slowdown >= 0.5."
    }' "$csv"
