#!/usr/bin/env bash
# q3config watch on a headless sway (wlroots), with Wayland windows of
# chosen app ids: the switches it prints and the reports its switches send to
# the virtual keyboard as windows are focused in turn (the ruled profiles in
# order, the default for an app id no rule names, nothing for another window
# of the same application), a clean end on SIGTERM, and the one-line refusal
# on a compositor without the foreign-toplevel window list (weston), also
# with an X display set beside it; the one-line end, exit 1, when the
# compositor goes away.
# Usage: watch_under_sway.sh PATH/TO/q3config PATH/TO/waylandwindow
set -euo pipefail
build_bin=$(dirname "$(readlink -f "$1")")
waylandwindow=$(readlink -f "$2")
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
chmod 755 "$work"
children=()
cleanup() {
  for pid in "${children[@]}"; do kill -TERM "$pid" 2> /dev/null || true; done
  sway_stop
  rm -rf "$work"
}
trap cleanup EXIT
source "$here/swaysession.sh"
source "$here/watchreports.sh"

fail() {
  echo "FAIL: $*" >&2
  for f in watch.out watch.err; do
    [ -f "$work/$f" ] && { echo "--- $f" >&2; cat "$work/$f" >&2; }
  done
  echo "--- compositor log" >&2
  tail -n 15 "$work/sway.log" >&2 || true
  exit 1
}

# A copy of the program and its watcher, owned by the user who runs them.
prog="$work/prog"
mkdir -p "$prog"
cp "$build_bin/q3config" "$build_bin/q3config-watch" "$prog/"
cp -r "$build_bin/modules" "$prog/"
rm -rf "$prog/modules/macro" "$prog"/modules/setting/p[0-9]*.bin
mkdir -p "$prog/modules/macro"
printf '# profiles by application\nalpha = 2\nBETA = 3   # case does not matter\n* = 1\n' \
  > "$work/rules.conf"
touch "$work/watch.capture"
give_to_user "$prog" "$work/rules.conf" "$work/watch.capture"
cd "$work"

# until_lines FILE N: waits (at most 10 s) until FILE has N lines.
until_lines() {
  wait_for_lines "$1" "$2" || fail "$1 has $(wc -l < "$1") lines, expected $2"
}
focus() {
  sway_msg "[title=\"^$1\$\"] focus" > /dev/null || fail "sway could not focus $1"
}

# A compositor without the window list, and no X display: one line, exit 1.
status=0
env -u DISPLAY bash "$here/under_weston.sh" "$prog/q3config" watch --rules "$work/rules.conf" \
  > weston.out 2> weston.err || status=$?
[ "$status" = 1 ] || fail "under weston watch ended with $status"
[ "$(cat weston.err)" = 'q3config watch: this desktop does not tell which window is active (Wayland (wlr-foreign-toplevel): the Wayland compositor "q3-wayland" has no window list for other programs (zwlr_foreign_toplevel_manager_v1, offered by wlroots-based compositors such as sway))' ] ||
  fail "under weston: $(cat weston.err)"
[ ! -s weston.out ] || fail "under weston watch printed $(cat weston.out)"

# The same with an X display beside it, as XWayland gives GNOME and KDE
# Plasma: an X server with a window manager that names its active window, yet
# only for its own windows, so the refusal stands.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3> "$work/display" 2> /dev/null &
children+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
xdisplay=:$(cat "$work/display")
DISPLAY=$xdisplay openbox > openbox.log 2>&1 &
children+=($!)
for _ in $(seq 100); do
  DISPLAY=$xdisplay xprop -root _NET_SUPPORTED 2> /dev/null | grep -q _NET_ACTIVE_WINDOW && break
  sleep 0.1
done
status=0
timeout 20 bash "$here/under_weston.sh" env DISPLAY="$xdisplay" "$prog/q3config" watch \
  --rules "$work/rules.conf" > xwayland.out 2> xwayland.err || status=$?
[ "$status" = 1 ] || fail "under weston with an X display watch ended with $status"
[ "$(cat xwayland.err)" = "$(cat weston.err)" ] ||
  fail "under weston with an X display: $(cat xwayland.err)"
[ ! -s xwayland.out ] || fail "under weston with an X display watch printed $(cat xwayland.out)"

sway_start || fail "sway did not start"

# Two windows of the application alpha, one each of beta and gamma; no rule
# names gamma.
for w in alpha:alpha1 alpha:alpha2 beta:beta1 gamma:gamma1; do
  open_window "${w%%:*}" "${w##*:}" || fail "window ${w##*:}"
done

as_sway_user "$prog/q3config" watch --rules "$work/rules.conf" --virtual-keyboard \
  --capture "$work/watch.capture" > watch.out 2> watch.err &
watcher=$!
children+=($watcher)
until_lines watch.out 1 # gamma, in front at the start: the default
focus alpha1
until_lines watch.out 2
focus alpha2 # the same application again: nothing
focus beta1
until_lines watch.out 3
focus gamma1
until_lines watch.out 4
focus alpha2
until_lines watch.out 5

kill -TERM $watcher
status=0
wait $watcher || status=$?
[ "$status" = 0 ] || fail "watch ended with $status on SIGTERM"

expected='gamma → profile 1
alpha → profile 2
beta → profile 3
gamma → profile 1
alpha → profile 2'
[ "$(switches watch.out)" = "$expected" ] || fail "switches: $(cat watch.out)"
[ "$(wc -l < watch.out)" = 5 ] || fail "other output: $(cat watch.out)"
[ "$(cat watch.err)" = "q3config watch: following the active window through Wayland (wlr-foreign-toplevel)" ] ||
  fail "messages: $(cat watch.err)"
[ "$(sent watch.capture)" = "$(switch_reports 1 2 3 1 2)" ] ||
  fail "reports: $(sent watch.capture)"

# The compositor goes away: one line naming it, exit 1, so that the user
# unit starts the watcher again.
as_sway_user "$prog/q3config" watch --rules "$work/rules.conf" --dry-run > lost.out 2> lost.err &
watcher=$!
children+=($watcher)
until_lines lost.out 1
sway_stop
status=0
timeout 10 tail --pid=$watcher -f /dev/null || fail "watch went on without its compositor"
wait $watcher || status=$?
[ "$status" = 1 ] || fail "watch ended with $status when the compositor went away"
case "$(tail -n 1 lost.err)" in
  "q3config watch: the connection to the Wayland compositor ended: Broken pipe") ;;
  "q3config watch: the connection to the Wayland compositor ended: Connection reset by peer") ;;
  *) fail "compositor gone: $(cat lost.err)" ;;
esac
[ "$(wc -l < lost.err)" = 2 ] || fail "more than one line on the lost compositor: $(cat lost.err)"
echo "PASS"
