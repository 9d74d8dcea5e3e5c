#!/usr/bin/env bash
# Undo on the key page in the real program, on a virtual X server with the
# virtual keyboard: open the KEY page, tick gaming mode, drag B onto the key
# field for Esc and apply; then Ctrl+Z (typed with xdotool) and apply again.
# The first key matrix (0C, 0D) must carry B in slot 0, the second exactly the
# factory assignments of the shipped factory profile (modules/setting/pD.bin),
# and the profile file must hold Esc's own code again. Gaming mode, ticked
# before the drag, stays ticked: one Ctrl+Z takes back one step.
# Usage: keyundo_under_xvfb.sh PATH/TO/q3config [SCREENSHOT_DIR]
#   SCREENSHOT_DIR receives keyundo.png (the key page after Ctrl+Z).
set -euo pipefail
export XVFB_SESSION="$(dirname "$(readlink -f "$0")")/xvfbsession.sh"
source "$XVFB_SESSION"
begin_session "$@"

# Where things are on the 1000x600 window at the top left of the screen: the
# page area starts at (171, 96), the keyboard picture at (23, 97) in it, the
# function area at (140, 15).
export KEY_MENU="70 200" GAMING_MODE="233 408" ESC="207 206" B_KEY="382 332" KEY_FIELD="515 123"
export APPLY="779 122"

program_dir="$work/program"
copy_program "$build_bin" "$program_dir"
sed -i -E "s/^1=.*/1=1/" "$program_dir/modules/setting/apConfig.bin"
run="$work/run"
mkdir -p "$run"
cd "$run"
export PROGRAM="$program_dir/q3config"
xvfb-run -a -s "-screen 0 1280x800x24" bash -euo pipefail -c '
  source "$XVFB_SESSION"
  start_program reports.txt
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "^Q3 Keyboard Configurator$" | head -1)"
  click "$KEY_MENU"
  click "$GAMING_MODE"
  click "$ESC"
  xdotool mousemove $B_KEY mousedown 1
  sleep 0.2
  for p in "400 300" "450 200" "500 140" "$KEY_FIELD"; do xdotool mousemove $p; sleep 0.15; done
  sleep 0.3
  xdotool mouseup 1
  sleep 0.3
  click "$APPLY"
  sleep 1.5
  xdotool key ctrl+z
  sleep 0.6
  shot undone.png
  click "$APPLY"
  sleep 1.5
  kill -TERM "$pid"
  wait "$pid"
'

# One report a line: "<ms> <cmd|evt> <direction> <hex bytes>".
reports() { cut -d" " -f2- reports.txt | grep -v "^evt"; }
# The data of the Nth (1-based) key matrix write: the 128 bytes of the two
# reports after 0C, then the 128 of the two after 0D, report ids left off.
matrix_write() {
  local half
  for half in 0C 0D; do
    reports | grep -A2 -F "cmd feature-out 00 $half 00 00 00 00 55 AA 00" |
      grep -v -e "^--$" | awk -v n="$1" '
        /feature-out/ { ++seen; next }
        seen == n { sub(/^cmd out 00 /, ""); printf "%s ", $0 }'
  done | tr -s " " | sed "s/ $//"
}
# The factory assignments, slot 0 to 127, low byte first, from the shipped
# factory profile ("m=low, high" in its [keydefine0] group).
factory_matrix() {
  awk -F "=" '
    /^\[/ { group = $0; next }
    group == "[keydefine0]" && $1 ~ /^[0-9]+$/ { split($2, b, ", *"); low[$1] = b[1]; high[$1] = b[2] }
    END { for (m = 0; m < 128; ++m) printf "%02X %02X%s", low[m], high[m], (m < 127 ? " " : "") }
  ' "$build_bin/modules/setting/pD.bin"
}

writes=$(reports | grep -c -F "cmd feature-out 00 0C 00 00 00 00 55 AA 00" || true)
[ "$writes" = 2 ] || fail "expected two key matrix writes, found $writes"
factory=$(factory_matrix)
[ "$(echo "$factory" | wc -w)" = 256 ] || fail "factory profile: $(echo "$factory" | wc -w) bytes"
[ "${factory:0:5}" = "29 00" ] || fail "factory profile: Esc is not 29 00: ${factory:0:5}"
first=$(matrix_write 1)
second=$(matrix_write 2)
[ "$first" = "05 00${factory:5}" ] || fail "first matrix (B on Esc): $first"
[ "$second" = "$factory" ] || fail "matrix after Ctrl+Z: $second"
reports | grep -q -F "cmd feature-out 00 02 01 00 00 00 55 AA 00" || fail "no gaming mode write"
[ "$(reports | grep -c -F "cmd feature-out 00 02 ")" = 1 ] || fail "gaming mode written again"
stored=$program_dir/modules/setting/p1.bin
grep -q "^0=41, 0$" "$stored" || fail "profile file: $(grep -E '^0=' "$stored")"
[ -n "$keep" ] && cp "$run/undone.png" "$keep/keyundo.png"

echo "keyundo_under_xvfb: Ctrl+Z takes back the key assignment, and apply writes the factory matrix again"
