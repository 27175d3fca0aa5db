#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program on optional files. The files are
# given to the program as they were typed, from the caller's directory.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
"$repo/scripts/install-deps.sh"  # brings xvfb-run too, for machines without a display
case "${1:-}" in
  -h|--help|-v|--version) ;;  # these answer without a display
  *)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
      echo "octopad: no display found; start it on a virtual one: xvfb-run -a bash scripts/run.sh ${*:-[FILE]}" >&2
      exit 1
    fi
    ;;
esac
(cd "$repo" && cmake --preset release >/dev/null && cmake --build --preset release --target octopad)
exec "$repo/build/release/octopad" "$@"
