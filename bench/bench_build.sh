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
