#!/usr/bin/env bash
# Undo and redo on the macro page as a user works them, in the real program
# on a virtual X server with the virtual keyboard: open the MACRO page, choose
# "Macro. 003" (slot 2: A pressed and released) and add a 1000 ms delay; the
# file as the program wrote it is the reference. Then a 50 ms delay goes in
# before that delay (the third step), and Ctrl+Z, Ctrl+Y, Ctrl+Z, Ctrl+Shift+Z, Ctrl+Z are
# typed on the (virtual X) keyboard: after every undo the file is byte for
# byte the reference, after every redo byte for byte the file with both
# delays, and every undo and redo downloads the macro once, the last one the
# reference's steps.
# Usage: macroundo_under_xvfb.sh PATH/TO/q3config [SCREENSHOT_DIR]
#   SCREENSHOT_DIR receives macroundo.png (the page after the first undo).
set -euo pipefail
export XVFB_SESSION="$(dirname "$(readlink -f "$0")")/xvfbsession.sh"
source "$XVFB_SESSION"
begin_session "$@"

program_dir="$work/program"
copy_program "$build_bin" "$program_dir"
export LIBRARY="$program_dir/modules/macro"
printf '%s\n' "[config]" "index=2" "total=2" "repeat=1" "did=-1" "" "[macro]" \
  "0=A    [Down]" "1=A      [Up]" > "$LIBRARY/Macro. 003.bin"
export FILE="$LIBRARY/Macro. 003.bin" ONE_DELAY="$work/one-delay.bin" TWO_DELAYS="$work/two-delays.bin"

# Where things are on the 1000x600 window at the top left of the screen: the
# page area starts at (171, 96), the macro page 46 below it; the file list at
# (119, 77) and the step list at (468, 77) of the page, 20 pixels an entry.
export MACRO_MENU="70 247" FILE_3="335 269" STEP_3="684 269"
export DELAY_FIELD="543 380" ADD_DELAY="627 380"

run="$work/run"
mkdir -p "$run"
cd "$run"
export PROGRAM="$program_dir/q3config"
xvfb-run -a -s "-screen 0 1280x800x24" bash -euo pipefail -c '
  source "$XVFB_SESSION"
  # KEYS FILE: the keys typed, then the macro file must equal FILE.
  keys_give() {
    xdotool key --delay 200 "$1"
    # The write lands when the program gets to it: wait for it up to 10 s.
    for _ in $(seq 50); do
      cmp -s "$FILE" "$2" && return 0
      sleep 0.2
    done
    fail "after $1 the file is: $(cat "$FILE")"
  }
  start_program reports.txt
  click "$MACRO_MENU"
  click "$FILE_3"
  click "$ADD_DELAY"
  cp "$FILE" "$ONE_DELAY"
  click "$STEP_3"
  click "$DELAY_FIELD"
  xdotool key ctrl+a
  xdotool type --delay 100 50
  xdotool key Return
  sleep 0.3
  click "$ADD_DELAY"
  cp "$FILE" "$TWO_DELAYS"
  keys_give ctrl+z "$ONE_DELAY"
  shot macroundo.png
  keys_give ctrl+y "$TWO_DELAYS"
  keys_give ctrl+z "$ONE_DELAY"
  keys_give ctrl+shift+z "$TWO_DELAYS"
  keys_give ctrl+z "$ONE_DELAY"
  kill -TERM "$pid"
  wait "$pid"
'
# The references hold what was added.
steps() { grep -e '^total=' -e '^[0-9]*=' "$1"; }
[ "$(steps "$ONE_DELAY")" = "$(printf '%s\n' "total=3" "0=A    [Down]" "1=A      [Up]" "2=1000   [Delay]")" ] ||
  fail "one delay: $(cat "$ONE_DELAY")"
[ "$(steps "$TWO_DELAYS")" = "$(printf '%s\n' "total=4" "0=A    [Down]" "1=A      [Up]" "2=50   [Delay]" \
                               "3=1000   [Delay]")" ] || fail "two delays: $(cat "$TWO_DELAYS")"

# One report a line: "<ms> <cmd|evt> <direction> <hex bytes>"; the commands.
cut -d" " -f2- reports.txt | grep -v "^evt" > commands.txt
zeros() { printf ' 00%.0s' $(seq "$1"); }
# Slot 2 downloaded at each write: two edits, three undos, two redos.
downloads=$(grep -c "^cmd feature-out 00 10 00 02 00 00 55 AA 00$" commands.txt || true)
[ "$downloads" = 7 ] || fail "slot 2 downloads: $downloads"
# The last: header, A down, A up, 1000 ms (100 units), end, every word low
# byte first.
last=$(awk '$0 == "cmd feature-out 00 10 00 02 00 00 55 AA 00" { getline next_line; last = next_line }
            END { print last }' commands.txt)
[ "$last" = "cmd out 00 01 00 04 01 04 81 00 7F 64 00 00 00$(zeros 52)" ] || fail "last download: $last"

if [ -n "$keep" ]; then
  cp "$run/macroundo.png" "$keep/macroundo.png"
fi
echo "macroundo_under_xvfb: a step added, then Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z typed: the macro file is byte for byte as before each undo and after each redo, and each is downloaded once"
