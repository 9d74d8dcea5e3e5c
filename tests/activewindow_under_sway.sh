#!/usr/bin/env bash
# The wlroots active-window source on a headless sway: windows of different
# app ids opened and focused in turn are told in that order, a window
# focused again is not told twice, a window without an app id is told
# without names, a source started later tells the window in front at once,
# closing the focused window tells the one sway focuses next, and the
# compositor going away is said once. Without WAYLAND_DISPLAY, with no
# compositor behind it, and on a compositor without the window list
# (weston), the source does not start and says why.
# Usage: activewindow_under_sway.sh PATH/TO/activewindowprint PATH/TO/waylandwindow
set -euo pipefail
# The system's error texts in the source's messages, in English.
export LC_ALL=C
print=$(readlink -f "$1")
waylandwindow=$(readlink -f "$2")
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
chmod 755 "$work"
printer_pids=()
cleanup() {
  for pid in "${printer_pids[@]}"; do kill -TERM "$pid" 2> /dev/null || true; done
  sway_stop
  rm -rf "$work"
}
trap cleanup EXIT
source "$here/swaysession.sh"

fail() {
  echo "FAIL: $*" >&2
  for f in "$work"/print-*.out "$work"/print-*.err; do
    [ -f "$f" ] && { echo "--- $(basename "$f")" >&2; cat "$f" >&2; }
  done
  echo "--- compositor log" >&2
  tail -n 15 "$work/sway.log" >&2 || true
  exit 1
}

# expect_lost FILE: FILE says once that the compositor went away, in the
# system's words for a peer that closed its end (which of the two depends on
# whether the compositor left requests unread).
expect_lost() {
  local said
  said=$(cat "$1")
  case "$said" in
    "active window: the connection to the Wayland compositor ended: Broken pipe") ;;
    "active window: the connection to the Wayland compositor ended: Connection reset by peer") ;;
    *) fail "$(basename "$1"): expected the lost connection once, got $(printf '%q' "$said")" ;;
  esac
}

expect_file() {
  local file=$1 expected=$2
  [ "$(cat "$file")" = "$expected" ] ||
    fail "$(basename "$file"): expected $(printf '%q' "$expected"), got $(printf '%q' "$(cat "$file")")"
}

# Starts a printer NAME: its lines in print-NAME.out, messages in print-NAME.err.
start_printer() {
  as_sway_user "$print" wayland > "$work/print-$1.out" 2> "$work/print-$1.err" &
  printer_pids+=($!)
}

# Not started without a compositor to ask.
status=0
env -u WAYLAND_DISPLAY "$print" wayland > "$work/print-unset.out" 2> "$work/print-unset.err" || status=$?
[ "$status" -eq 1 ] || fail "without WAYLAND_DISPLAY: exit code $status, expected 1"
expect_file "$work/print-unset.err" \
  "Wayland (wlr-foreign-toplevel): WAYLAND_DISPLAY is not set: no Wayland compositor to ask"
expect_file "$work/print-unset.out" ""

# Not started when no compositor listens where WAYLAND_DISPLAY points.
mkdir -p "$work/empty-runtime"
chmod 700 "$work/empty-runtime"
status=0
XDG_RUNTIME_DIR="$work/empty-runtime" WAYLAND_DISPLAY=wayland-gone "$print" wayland \
  > "$work/print-gone.out" 2> "$work/print-gone.err" || status=$?
[ "$status" -eq 1 ] || fail "without a compositor: exit code $status, expected 1"
expect_file "$work/print-gone.err" \
  'Wayland (wlr-foreign-toplevel): cannot connect to the Wayland compositor "wayland-gone": No such file or directory'

# Not started on a compositor without the foreign-toplevel window list.
status=0
bash "$here/under_weston.sh" "$print" wayland > "$work/print-weston.out" 2> "$work/print-weston.err" ||
  status=$?
[ "$status" -eq 1 ] || fail "under weston: exit code $status, expected 1"
expect_file "$work/print-weston.err" \
  'Wayland (wlr-foreign-toplevel): the Wayland compositor "q3-wayland" has no window list for other programs (zwlr_foreign_toplevel_manager_v1, offered by wlroots-based compositors such as sway)'

# The compositor goes away while nothing is left to send to it: the source
# sees the end of the connection by itself, says so once and stays quiet.
sway_start || fail "sway did not start"
open_window solo || fail "window solo"
start_printer bare
wait_for_lines "$work/print-bare.out" 1 || fail "solo not told"
sway_msg kill > /dev/null
for _ in $(seq 100); do
  [ -z "$(sway_focused_app_id)" ] && break
  sleep 0.1
done
sway_stop
for _ in $(seq 100); do
  [ -s "$work/print-bare.err" ] && break
  sleep 0.1
done
expect_lost "$work/print-bare.err"
expect_file "$work/print-bare.out" "solo"
rm -rf "$sway_runtime"

sway_start || fail "sway did not start again"

# No window yet: nothing is told. Then each new window (sway focuses it),
# a window focused again, the same one once more, and another.
start_printer first
open_window alpha || fail "window alpha"
wait_for_lines "$work/print-first.out" 1 || fail "alpha not told"
open_window beta || fail "window beta"
open_window gamma || fail "window gamma"
wait_for_lines "$work/print-first.out" 3 || fail "beta and gamma not told"
sway_msg '[app_id="alpha"] focus' > /dev/null
wait_for_lines "$work/print-first.out" 4 || fail "alpha focused again not told"
sway_msg '[app_id="alpha"] focus' > /dev/null
sway_msg '[app_id="gamma"] focus' > /dev/null
wait_for_lines "$work/print-first.out" 5 || fail "gamma focused again not told"
expect_file "$work/print-first.out" "alpha
beta
gamma
alpha
gamma"

# A window without an app id, then back to ones with.
open_window "" || fail "window without an app id"
wait_for_lines "$work/print-first.out" 6 || fail "the window without an app id not told"
sway_msg '[app_id="gamma"] focus' > /dev/null
wait_for_lines "$work/print-first.out" 7 || fail "gamma focused again not told"
sway_msg '[app_id="beta"] focus' > /dev/null
wait_for_lines "$work/print-first.out" 8 || fail "beta focused again not told"
told="alpha
beta
gamma
alpha
gamma
(no id)
gamma
beta"
expect_file "$work/print-first.out" "$told"

# A source started now tells the window in front, once.
start_printer second
wait_for_lines "$work/print-second.out" 1 || fail "the second source told nothing"
expect_file "$work/print-second.out" "beta"

# Closing the focused window: sway focuses another with an app id (beta
# was focused after gamma), whichever its tree says.
sway_msg kill > /dev/null
next=""
for _ in $(seq 100); do
  next=$(sway_focused_app_id)
  [ -n "$next" ] && [ "$next" != beta ] && break
  sleep 0.1
done
[ -n "$next" ] && [ "$next" != beta ] || fail "sway focused no other window after beta closed"
wait_for_lines "$work/print-first.out" 9 || fail "the window after beta not told"
expect_file "$work/print-first.out" "$told
$next"
expect_file "$work/print-second.out" "beta
$next"

# The compositor goes away with windows open: each source says so once and
# stays quiet.
sway_stop
for name in first second; do
  for _ in $(seq 100); do
    [ -s "$work/print-$name.err" ] && break
    sleep 0.1
  done
  expect_lost "$work/print-$name.err"
done
for pid in "${printer_pids[@]}"; do
  kill -0 "$pid" 2> /dev/null || fail "a source's program ended with the compositor"
done
echo "PASS"
