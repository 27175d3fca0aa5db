#!/usr/bin/env bash
# Checks, on a virtual X display, that the real program and another program (xclip) understand
# each other's clipboard: text put there by xclip pastes as its Windows-1252 bytes, and a copy
# is read back by xclip as text, with the exact bytes beside it under the private type.
# Usage: xvfb-run -a bash scripts/check-x11-clipboard.sh [path to the program]
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-build/normal/octopad}"
[ -n "${DISPLAY:-}" ] || { echo "no display: run it under xvfb-run -a" >&2; exit 1; }

dir="$(mktemp -d)"
printf '0123456789abcdefghij' > "$dir/file.bin"
"$program" "$dir/file.bin" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$dir"' EXIT
window="$(xdotool search --sync --onlyvisible --name 'Octopad' | head -1)"
sleep 2

# Another program's text, a Windows-1252 character included, pasted at the caret (offset 0).
printf 'Hi \xc3\xa9!' | xclip -i -selection clipboard
sleep 0.5
xdotool windowfocus --sync "$window"
xdotool key ctrl+v
sleep 0.5

# Back to offset 0, copy 9 bytes: the pasted ones and the four after them.
xdotool key Left Left Left Left Left ctrl+c
sleep 0.8
xdotool key ctrl+a BackSpace
xdotool type 9
xdotool key Return
sleep 0.5
text="$(xclip -o -selection clipboard)"
bytes="$(xclip -o -selection clipboard -t application/x-octopad-bytes | od -An -tx1 | tr -s ' \n' ' ')"
if [ "$text" != "$(printf 'Hi \xc3\xa9!5678')" ]; then
    echo "FAIL: xclip read the text '$text'" >&2
    exit 1
fi
if [ "$bytes" != " 48 69 20 e9 21 35 36 37 38 " ]; then
    echo "FAIL: the private bytes are$bytes" >&2
    exit 1
fi
echo "clipboard check passed: xclip text pasted as bytes, the copy read back by xclip exactly"
