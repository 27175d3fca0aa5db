#!/usr/bin/env bash
# Installs what is needed, builds the normal and the sanitizer builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# Qt belongs to its backend alone, to the tests that drive it (tests/qt/, tests/contract/qt_*),
# and to the windows of the two companion programs (tools/abacus/, tools/radix/, and the row
# of base buttons they share, tools/base_row/).
if grep -rln --include='*.h' --include='*.cpp' '#include <Q' . --exclude-dir=build \
     | grep -vE '^\./(platform/qt/|tests/qt/|tests/contract/qt_|tools/abacus/|tools/radix/|tools/base_row/)'; then
  echo "Qt included outside platform/qt/ (above)" >&2
  exit 1
fi
# Formatting is checked, not argued about.
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

export QT_QPA_PLATFORM=offscreen
cmake --preset normal >/dev/null
cmake --build --preset normal
ctest --preset normal -j2

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize -j2
