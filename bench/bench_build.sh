# Sourced by the benchmark scripts: the checkout's root, its normal build, and building one
# benchmark there, configuring the build first when it has never been.

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/normal"

# Builds the benchmark target $1 in the normal build.
build_bench() {
    if [[ ! -f "$build/build.ninja" ]]; then
        (cd "$root" && cmake --preset normal)
    fi
    cmake --build "$build" --target "$1" -j2
}

# Builds and runs benchmark target $1, passing it the remaining arguments, and prints the median
# of each benchmark as "NAME TIME UNIT" (NAME without its BM_ prefix and arguments), in the order
# they ran.
bench_medians() {
    local target="$1"
    shift
    build_bench "$target" >&2
    local csv
    csv="$(mktemp)"
    "$build/bench/$target" --benchmark_out="$csv" --benchmark_out_format=csv "$@" >&2
    awk -F, '
        /^"BM_/ && /_median"/ {
            name = $1
            gsub(/"/, "", name)
            sub(/\/.*/, "", name)
            sub(/^BM_/, "", name)
            print name, $3, $5
        }' "$csv"
    rm -f "$csv"
}
