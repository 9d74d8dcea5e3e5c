#!/usr/bin/env bash
# Cost of q3config watch on X11 (Xvfb with openbox, the virtual keyboard):
# - resident memory of the watcher (VmRSS, VmHWM), beside the peak of one
#   command (q3config profile set) for comparison;
# - CPU time used over SECONDS while nothing changes, as a share of one core;
# - latency from a focus change (xdotool windowactivate issued) to the 21
#   report of the switch in the capture file, for ROUNDS switches between two
#   windows: minimum, median, maximum in ms (polled every 2 ms, so each figure
#   may be up to 2 ms late; it includes xdotool's own start).
# Usage: bench/run_watch.sh [PATH/TO/q3config] [SECONDS] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(readlink -f "${1:-build/bin/q3config}")
seconds=${2:-30}
rounds=${3:-20}
source tests/xvfbsession.sh
source bench/watchcost.sh
begin_session "$program"
copy_program "$build_bin" "$work/prog"
cp "$build_bin/q3config-watch" "$work/prog/"
PROGRAM=$work/prog/q3config
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config HOME=$work
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/q3config"
chmod 700 "$XDG_RUNTIME_DIR"
cd "$work"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>display 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s display ] && break; sleep 0.1; done
export DISPLAY=:$(cat display)
openbox > /dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW && break
  sleep 0.1
done
for name in left right; do
  xmessage -name "$name" -title "$name" "$name" 2>/dev/null &
  pids+=($!)
  xdotool search --sync --name "^$name\$" > /dev/null
done
printf 'left = 1\nright = 2\n' > "$XDG_CONFIG_HOME/q3config/app-profiles.conf"

"$PROGRAM" watch --virtual-keyboard --capture watch.capture > watch.out 2> watch.err &
watcher=$!
pids+=($watcher)
for _ in $(seq 100); do [ -s watch.out ] && break; sleep 0.1; done
sleep 2
command_peak=$(/usr/bin/time -f %M "$PROGRAM" profile set 1 --virtual-keyboard 2>&1 >/dev/null | tail -1)
report_memory $watcher "one command's peak: ${command_peak} kB"
report_idle_cpu $watcher "$seconds"

# latency WHAT FILE PATTERN: switches between the two windows, each timed
# from the activation to one more line matching PATTERN in FILE.
latency() {
  local latencies=() i name expected window start
  for i in $(seq "$rounds"); do
    name=$([ $((i % 2)) = 1 ] && echo left || echo right)
    expected=$(grep -c "$3" "$2" || true)
    window=$(xdotool search --name "^$name\$")
    start=$(date +%s%N)
    xdotool windowactivate "$window"
    until [ "$(grep -c "$3" "$2" || true)" -gt "$expected" ]; do
      sleep 0.002
    done
    latencies+=($((($(date +%s%N) - start) / 1000000)))
    sleep 0.3
  done
  printf '%s\n' "${latencies[@]}" | report_latencies "$1"
}
latency "focus change to the 21 report" watch.capture 'feature-out 00 21 '
kill -TERM $watcher
wait $watcher || true

# The watcher's own share: with --dry-run it prints at once.
"$PROGRAM" watch --dry-run > dry.out 2> dry.err &
watcher=$!
pids+=($watcher)
for _ in $(seq 100); do [ -s dry.out ] && break; sleep 0.1; done
latency "focus change to the printed line (--dry-run)" dry.out 'profile'
kill -TERM $watcher
wait $watcher || true
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
