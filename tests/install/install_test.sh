#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that every file lands in its standard
# place, that the desktop entry and the AppStream metadata validate, and that the program
# answers --help and --version without a display.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

status=0
expect_file() {
  if [ ! -f "$prefix/$1" ]; then
    echo "missing after install: $1" >&2
    status=1
  fi
}
app_id=com.corvanel.Octopad
expect_file bin/octopad
expect_file share/applications/$app_id.desktop
expect_file share/metainfo/$app_id.metainfo.xml
expect_file share/icons/hicolor/scalable/apps/$app_id.svg
expect_file share/icons/hicolor/48x48/apps/$app_id.png
expect_file share/icons/hicolor/256x256/apps/$app_id.png
expect_file share/man/man1/octopad.1
expect_file bin/abacus.dat
expect_file bin/radix.dat
[ -x "$prefix/bin/octopad" ] || { echo "bin/octopad is not executable" >&2; status=1; }

desktop-file-validate "$prefix/share/applications/$app_id.desktop" || status=1
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" || status=1
for key in 'Name=Octopad' 'GenericName=Hex Editor' 'MimeType=application/octet-stream;' \
           'Exec=octopad %F' "Icon=$app_id"; do
  grep -qxF "$key" "$prefix/share/applications/$app_id.desktop" \
    || { echo "desktop entry lacks $key" >&2; status=1; }
done
man -l "$prefix/share/man/man1/octopad.1" >/dev/null 2>&1 || [ ! -x "$(command -v man)" ] \
  || { echo "the manual page does not format" >&2; status=1; }

# No display at all: the answers must come before any window could be asked for.
help=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/bin/octopad" --help)
grep -q -- '--version' <<<"$help" || { echo "--help does not list --version" >&2; status=1; }
grep -q 'FILE' <<<"$help" || { echo "--help does not name FILE" >&2; status=1; }
version=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/bin/octopad" --version)
[ "$version" = "octopad 2.1.0" ] || { echo "--version said: $version" >&2; status=1; }
if env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/bin/octopad" --no-such-option \
     >/dev/null 2>&1; then
  echo "an unknown option was accepted" >&2
  status=1
fi
# The toolkit's own options are left to the toolkit, not refused as unknown.
if ! env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/octopad" -platform offscreen --version \
     >/dev/null 2>&1; then
  echo "the toolkit's -platform option was refused" >&2
  status=1
fi
exit $status
