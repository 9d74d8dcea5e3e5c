#!/usr/bin/env bash
# q3config watch on X11 under openbox (an EWMH window manager), with windows
# of chosen WM_CLASS names from xmessage: the switches it prints and the
# reports its switches send to the virtual keyboard, a rule file replaced
# while it runs, the pause while q3config's window runs (also one running for
# long), --dry-run, the refusals (no window manager, no display, a bad rule
# line), and the end with exit 1 when the X server goes away.
# Usage: watch_under_openbox.sh PATH/TO/q3config
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
source "$here/xvfbsession.sh"
source "$here/watchreports.sh"
begin_session "$1"

copy_program "$build_bin" "$work/prog"
cp "$build_bin/q3config-watch" "$work/prog/"
PROGRAM=$work/prog/q3config
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/q3config"
chmod 700 "$XDG_RUNTIME_DIR"
cd "$work"

children=()
cleanup() {
  for p in "${children[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>display 2>/dev/null &
children+=($!)
for _ in $(seq 100); do [ -s display ] && break; sleep 0.1; done
export DISPLAY=:$(cat display)
unset WAYLAND_DISPLAY XDG_SESSION_TYPE

# until_lines FILE N: waits (at most 15 s) until FILE has N lines.
until_lines() {
  for _ in $(seq 150); do
    [ "$(wc -l < "$1")" -ge "$2" ] && return 0
    sleep 0.1
  done
  fail "$1 has $(wc -l < "$1") lines, expected $2: $(cat "$1")"
}
activate() { xdotool search --name "^$1\$" windowactivate --sync; }

# No window manager yet: nothing tells which window is active.
status=0
"$PROGRAM" watch --rules /dev/null 2> nowm.err || status=$?
[ "$status" = 1 ] || fail "without a window manager watch ended with $status"
[ "$(wc -l < nowm.err)" = 1 ] || fail "more than one line: $(cat nowm.err)"
grep -q '_NET_ACTIVE_WINDOW' nowm.err || fail "unclear message: $(cat nowm.err)"
status=0
env -u DISPLAY "$PROGRAM" watch --rules /dev/null 2> nodisplay.err || status=$?
[ "$status" = 1 ] || fail "without a display watch ended with $status"
[ "$(cat nodisplay.err)" = "q3config watch: this desktop does not tell which window is active (neither WAYLAND_DISPLAY nor DISPLAY is set)" ] ||
  fail "no display: $(cat nodisplay.err)"

# A bad line: one message naming it, exit 2.
printf 'alpha = 2\n# fine\nbeta three\n' > bad.conf
status=0
"$PROGRAM" watch --rules bad.conf > bad.out 2> bad.err || status=$?
[ "$status" = 2 ] || fail "a bad rule line ended with $status"
[ "$(cat bad.err)" = "q3config watch: $work/bad.conf: line 3: \"beta three\" has no \"=\"; write PATTERN = PROFILE" ] ||
  fail "bad rule: $(cat bad.err)"
[ ! -s bad.out ] || fail "a bad rule file printed $(cat bad.out)"

openbox > openbox.log 2>&1 &
children+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW && break
  sleep 0.1
done

# A Wayland session whose compositor is not to be found: refused, though the
# X display works.
status=0
XDG_SESSION_TYPE=wayland timeout 20 "$PROGRAM" watch --rules /dev/null 2> wayland.err || status=$?
[ "$status" = 1 ] || fail "in a Wayland session watch ended with $status"
[ "$(cat wayland.err)" = "q3config watch: this desktop does not tell which window is active (Wayland (wlr-foreign-toplevel): WAYLAND_DISPLAY is not set: no Wayland compositor to ask)" ] ||
  fail "Wayland session: $(cat wayland.err)"

# Windows named (WM_CLASS instance) alpha twice, beta and gamma; their class
# is Xmessage, which no rule names.
for w in alpha:alpha1 alpha:alpha2 beta:beta1 gamma:gamma1; do
  xmessage -name "${w%%:*}" -title "${w##*:}" "${w##*:}" 2>/dev/null &
  children+=($!)
  xdotool search --sync --name "^${w##*:}\$" > /dev/null
done
activate gamma1

rules=$XDG_CONFIG_HOME/q3config/app-profiles.conf
printf '# profiles by application\nalpha = 2\nBETA = 3   # case does not matter\n* = 1\n' > "$rules"

# Dry run: prints, sends nothing.
"$PROGRAM" watch --dry-run --virtual-keyboard --capture dry.capture > dry.out 2> dry.err &
dry=$!
children+=($dry)
until_lines dry.out 1
activate alpha1
until_lines dry.out 2
# A window that goes away while active: no error, whatever comes in front.
xmessage -name delta -title delta1 delta1 2>/dev/null &
delta=$!
xdotool search --sync --name '^delta1$' > /dev/null
activate delta1
until_lines dry.out 3
kill $delta
wait $delta 2>/dev/null || true
activate beta1
for _ in $(seq 150); do
  [ "$(switches dry.out | tail -1)" = "beta → profile 3" ] && break
  sleep 0.1
done
kill -TERM $dry
status=0
wait $dry || status=$?
[ "$status" = 0 ] || fail "the dry run ended with $status on SIGTERM"
[ "$(switches dry.out | head -3)" = $'gamma → profile 1\nalpha → profile 2\ndelta → profile 1' ] &&
  [ "$(switches dry.out | tail -1)" = "beta → profile 3" ] ||
  fail "dry run: $(cat dry.out)"
[ "$(cat dry.err)" = "q3config watch: following the active window through X11 (EWMH)" ] ||
  fail "dry run's messages: $(cat dry.err)"
[ ! -s dry.capture ] || fail "the dry run sent $(cat dry.capture)"

# The real thing.
activate gamma1
"$PROGRAM" watch --virtual-keyboard --capture watch.capture > watch.out 2> watch.err &
watcher=$!
children+=($watcher)
until_lines watch.out 1  # gamma, in front at the start: the default
activate alpha1
until_lines watch.out 2
# Each switch stored the lighting the keyboard reported for its profile: a
# new keyboard's, the factory profile's type and colours (all multiples of 4,
# so they come back unchanged from the keyboard's 0 … 63).
for n in 1 2; do
  file=$work/prog/modules/setting/p$n.bin
  grep -qx 'ledType=2, 63, 4, 0, 7, 224, 60' "$file" || fail "p$n.bin: $(cat "$file")"
  grep -qx 'color=252, 0, 0, 252, 128, 0, 252, 252, 0, 0, 252, 0, 0, 252, 252, 0, 0, 252, 128, 0, 252' "$file" ||
    fail "p$n.bin colours: $(cat "$file")"
done
! grep -qs ledType "$work/prog/modules/setting/p3.bin" || fail "p3.bin written before its switch"
activate alpha2          # the same application again: nothing
activate beta1
until_lines watch.out 3
activate gamma1
until_lines watch.out 4

# Replaced by a new file (as editors save): gamma now has a rule of its own,
# applied at once since gamma is in front.
printf 'gamma = 2\nalpha = 2\nbeta = 3\n* = 1\n' > rules.new
mv rules.new "$rules"
until_lines watch.out 5
activate beta1
until_lines watch.out 6

# q3config's window holds the keyboard: the watcher pauses; once the window
# has closed the rule for the window in front (beta) is applied.
"$PROGRAM" --virtual-keyboard --capture window.capture 2> window.log &
window=$!
children+=($window)
timeout 20 xdotool search --sync --onlyvisible --name "^Q3 Keyboard Configurator$" > /dev/null
activate alpha1
for _ in $(seq 150); do grep -q 'switching resumes' watch.err && break; sleep 0.1; done
grep -q 'switching resumes' watch.err || fail "no pause: $(cat watch.err)"
activate beta1
kill -TERM $window
wait $window || true
until_lines watch.out 7

kill -INT $watcher
status=0
wait $watcher || status=$?
[ "$status" = 0 ] || fail "watch ended with $status on SIGINT"

expected='gamma → profile 1
alpha → profile 2
beta → profile 3
gamma → profile 1
gamma → profile 2
beta → profile 3
beta → profile 3'
[ "$(switches watch.out)" = "$expected" ] || fail "switches: $(cat watch.out)"
[ "$(wc -l < watch.out)" = 7 ] || fail "other output: $(cat watch.out)"
[ "$(sent watch.capture)" = "$(switch_reports 1 2 3 1 2 3 3)" ] ||
  fail "reports: $(sent watch.capture)"
! grep -q 'feature-out 00 21 ' window.capture || fail "a switch reached the window's keyboard"

# A window started while a switch (a command) holds the lock waits for it
# instead of giving up: here the holder is a stand-in named q3config that
# ends after 2 s and answers no activation.
mkdir holder
cp "$(command -v sleep)" holder/q3config
lock=$(ls "$XDG_RUNTIME_DIR"/q3config-*.lock 2>/dev/null || true)
[ -z "$lock" ] || fail "a lock is left: $lock"
name=q3config-$(printf %s "$work/prog/modules" | sha1sum | cut -c1-16)
holder/q3config 2 &
holder=$!
printf '%s\nq3config\n%s\n' "$holder" "$(hostname)" > "$XDG_RUNTIME_DIR/$name.lock"
"$PROGRAM" --virtual-keyboard 2> late.log &
late=$!
children+=($late)
wait $holder
timeout 20 xdotool search --sync --onlyvisible --name "^Q3 Keyboard Configurator$" > /dev/null ||
  fail "the window did not start after the command: $(cat late.log)"
kill -0 $late || fail "the window has ended: $(cat late.log)"
! grep -q 'already running' late.log || fail "the window gave up: $(cat late.log)"
kill -TERM $late
wait $late || true

# A window that has run for long: its lock file is minutes old, yet its holder
# lives, so the watcher waits; once the lock is gone it switches.
holder/q3config 60 &
holder=$!
printf '%s\nq3config\n%s\n' "$holder" "$(hostname)" > "$XDG_RUNTIME_DIR/$name.lock"
touch -d '-5 min' "$XDG_RUNTIME_DIR/$name.lock"
activate beta1
"$PROGRAM" watch --virtual-keyboard --capture held.capture > held.out 2> held.err &
watcher=$!
children+=($watcher)
for _ in $(seq 150); do grep -q 'switching resumes' held.err && break; sleep 0.1; done
grep -q 'switching resumes' held.err || fail "no pause under an old lock: $(cat held.err)"
[ ! -s held.out ] || fail "a switch under an old lock: $(cat held.out)"
[ -z "$(sent held.capture)" ] || fail "reports under an old lock: $(sent held.capture)"
kill $holder
wait $holder || true
rm "$XDG_RUNTIME_DIR/$name.lock"
until_lines held.out 1
[ "$(switches held.out)" = "beta → profile 3" ] || fail "after the old lock: $(cat held.out)"
[ "$(sent held.capture)" = "$(switch_reports 3)" ] || fail "reports: $(sent held.capture)"
kill -INT $watcher
wait $watcher || true

# The X server goes away: one line, exit 1, so that the user unit starts the
# watcher again.
"$PROGRAM" watch --dry-run > lost.out 2> lost.err &
watcher=$!
children+=($watcher)
until_lines lost.out 1
kill -TERM "${children[0]}" # Xvfb
status=0
timeout 10 tail --pid=$watcher -f /dev/null || fail "watch went on without its X server"
wait $watcher || status=$?
[ "$status" = 1 ] || fail "watch ended with $status when the X server went away"
[ "$(tail -n 1 lost.err)" = "q3config watch: lost the connection to the X server" ] ||
  fail "X server gone: $(cat lost.err)"
[ "$(wc -l < lost.err)" = 2 ] || fail "more than one line on the lost X server: $(cat lost.err)"
echo "PASS"
