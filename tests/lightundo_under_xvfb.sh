#!/usr/bin/env bash
# Undo and redo on the lighting pages as a user works them, in the real
# program on a virtual X server with the virtual keyboard (factory record
# 02 3F 04 00 07 E0 3C: WAVE, brightness 63, speed 4, right, LOOP; back light
# E0 3C). Apply is no step; each apply shows in the capture what the page
# held at that moment:
#  1. colour page: EFFECTS, RIPPLE, brightness level 5; apply: 05 2D ...
#  2. Ctrl+Z (brightness back to level 7); apply: 05 3F ...
#  3. Ctrl+Z twice (the effect, then the category: WAVE again); apply: 02 3F ...
#  4. Ctrl+Shift+Z, Ctrl+Y (category, RIPPLE); apply: 05 3F ...
#  5. PAINTING, USER DEFINE 2, a rubber band over Q W E R (white, static with
#     LOOP: option 17); Ctrl+Z; apply: 34 3F ... and picture 2's option plane
#     without paint; Ctrl+Y; apply: the option plane with 17 on Q W E R
#     (slots 33 ... 36) and the red plane 255 / 4 = 3F there.
#  6. back-lighting page: effect 2, Ctrl+Z; apply: E0 as read; Ctrl+Shift+Z;
#     apply: E2.
# Usage: lightundo_under_xvfb.sh PATH/TO/q3config
set -euo pipefail
export XVFB_SESSION="$(dirname "$(readlink -f "$0")")/xvfbsession.sh"
source "$XVFB_SESSION"
begin_session "$@"

# Where things are on the 1000x600 window at the top left of the screen.
export COLOR_MENU="70 295" SENSOR_MENU="70 342"
export CATEGORIES="385 122" PAINTING="385 144" EFFECTS="385 166"
export SECOND_LIST="555 122" RIPPLE="555 254" USER_DEFINE_2="555 166"
export BRIGHTNESS_5="626 508" COLOR_APPLY="514 508"
export BAND_FROM="238 266" BAND_TO="344 286" BACKLIGHT_EFFECT_2="258 299" BACKLIGHT_APPLY="858 394"

program_dir="$work/program"
copy_program "$build_bin" "$program_dir"
run="$work/run"
mkdir -p "$run"
cd "$run"
export PROGRAM="$program_dir/q3config"
xvfb-run -a -s "-screen 0 1280x800x24" bash -euo pipefail -c '
  source "$XVFB_SESSION"
  keys() { for k in "$@"; do xdotool key "$k"; sleep 0.3; done; }
  applyColours() { click "$COLOR_APPLY"; sleep 1.8; xdotool mousemove 900 580; sleep 0.2; }
  start_program reports.txt
  click "$COLOR_MENU"
  click "$CATEGORIES"; click "$EFFECTS"
  click "$SECOND_LIST"; click "$RIPPLE"
  click "$BRIGHTNESS_5"
  applyColours
  keys ctrl+z
  applyColours
  keys ctrl+z ctrl+z
  applyColours
  keys ctrl+shift+z ctrl+y
  applyColours
  click "$CATEGORIES"; click "$PAINTING"
  click "$SECOND_LIST"; click "$USER_DEFINE_2"
  xdotool mousemove $BAND_FROM mousedown 1
  sleep 0.2
  for p in "280 270" "320 280" "$BAND_TO"; do xdotool mousemove $p; sleep 0.1; done
  xdotool mouseup 1
  sleep 0.3
  keys ctrl+z
  applyColours
  keys ctrl+y
  applyColours
  click "$SENSOR_MENU"
  click "$BACKLIGHT_EFFECT_2"
  keys ctrl+z
  click "$BACKLIGHT_APPLY"
  keys ctrl+shift+z
  click "$BACKLIGHT_APPLY"
  sleep 0.5
  kill -TERM "$pid"; wait "$pid"
'
commands() { cut -d" " -f2- reports.txt | grep -v "^evt"; }
records=$(commands | grep -F "cmd feature-out 00 08 " | cut -d" " -f5-)
expected="05 2D 04 00 07 E0 3C
05 3F 04 00 07 E0 3C
02 3F 04 00 07 E0 3C
05 3F 04 00 07 E0 3C
34 3F 04 00 07 E0 3C
34 3F 04 00 07 E0 3C
34 3F 04 00 07 E0 3C
34 3F 04 00 07 E2 3C"
[ "$records" = "$expected" ] || fail "lighting records: $(echo "$records" | tr '\n' '|')"
grep -q "^ledType=52, 63, 4, 0, 7, 226, 60$" "$program_dir/modules/setting/p1.bin" ||
  fail "profile: $(grep ledType "$program_dir/modules/setting/p1.bin")"

# Picture 2 (index 1) went to the keyboard twice: option plane (00) and red
# plane (01), the first data report of each holding slots 0 ... 63.
zeros() { printf '00 %.0s' $(seq "$1"); }
plane() { commands | grep -A1 -F "cmd feature-out 00 12 00 01 $1 00 55 AA 00" | grep "^cmd out " | sed -n "$2p"; }
[ "$(commands | grep -c -F "cmd feature-out 00 12 00 01 00 00 55 AA 00")" = 2 ] || fail "picture 2 not sent twice"
unpainted="cmd out 00 $(zeros 64)"
painted0="cmd out 00 $(zeros 33)17 17 17 17 $(zeros 27)"
painted1="cmd out 00 $(zeros 33)3F 3F 3F 3F $(zeros 27)"
case "$(plane 00 1)" in "${unpainted% }"*) ;; *) fail "undone: option plane: $(plane 00 1)" ;; esac
case "$(plane 01 1)" in "${unpainted% }"*) ;; *) fail "undone: red plane: $(plane 01 1)" ;; esac
case "$(plane 00 2)" in "${painted0% }"*) ;; *) fail "redone: option plane: $(plane 00 2)" ;; esac
case "$(plane 01 2)" in "${painted1% }"*) ;; *) fail "redone: red plane: $(plane 01 2)" ;; esac
echo "PASS: lighting undo and redo under Xvfb"
