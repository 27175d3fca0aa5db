#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program on an optional file.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh  # brings xvfb-run too, for machines without a display
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "octopad: no display found; start it on a virtual one: xvfb-run -a bash scripts/run.sh ${*:-[FILE]}" >&2
  exit 1
fi
cmake --preset release >/dev/null
cmake --build --preset release --target octopad
exec build/release/octopad "$@"
