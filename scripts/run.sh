#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program on an optional file.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target octopad
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "octopad: no display found; run it under a virtual one: xvfb-run -a scripts/run.sh ${*:-FILE}" >&2
  exit 1
fi
exec build/release/octopad "$@"
