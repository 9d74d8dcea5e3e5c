#!/usr/bin/env bash
# Cost of q3config watch on a headless sway (wlroots), the virtual keyboard:
# - resident memory of the watcher (VmRSS, VmHWM);
# - CPU time used over SECONDS while nothing changes, as a share of one core;
# - latency from a focus change (swaymsg focus issued) to the 21 report of the
#   switch in the capture file, for ROUNDS switches between two windows:
#   minimum, median, maximum in ms (polled every 2 ms, so each figure may be
#   up to 2 ms late; it includes swaymsg's own start).
# Usage: bench/run_watch_sway.sh [PATH/TO/q3config] [SECONDS] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(readlink -f "${1:-build/bin/q3config}")
seconds=${2:-30}
rounds=${3:-20}
build_bin=$(dirname "$program")
waylandwindow=$build_bin/waylandwindow
here=$PWD/tests
work=$(mktemp -d)
chmod 755 "$work"
watcher=
cleanup() {
  [ -z "$watcher" ] || kill -TERM "$watcher" 2> /dev/null || true
  sway_stop
  rm -rf "$work"
}
trap cleanup EXIT
source "$here/swaysession.sh"
source bench/watchcost.sh

prog="$work/prog"
mkdir -p "$prog"
cp "$program" "$build_bin/q3config-watch" "$prog/"
cp -r "$build_bin/modules" "$prog/"
printf 'left = 1\nright = 2\n' > "$work/rules.conf"
touch "$work/watch.capture"
give_to_user "$prog" "$work/rules.conf" "$work/watch.capture"
cd "$work"

sway_start
open_window left
open_window right
as_sway_user "$prog/q3config" watch --rules "$work/rules.conf" --virtual-keyboard \
  --capture "$work/watch.capture" > watch.out 2> watch.err &
watcher=$!
wait_for_lines watch.out 1
sleep 2
report_memory $watcher
report_idle_cpu $watcher "$seconds"

latencies=()
for i in $(seq "$rounds"); do
  name=$([ $((i % 2)) = 1 ] && echo left || echo right)
  expected=$(grep -c 'feature-out 00 21 ' watch.capture || true)
  start=$(date +%s%N)
  sway_msg "[app_id=\"^$name\$\"] focus" > /dev/null
  until [ "$(grep -c 'feature-out 00 21 ' watch.capture || true)" -gt "$expected" ]; do
    sleep 0.002
  done
  latencies+=($((($(date +%s%N) - start) / 1000000)))
  sleep 0.3
done
printf '%s\n' "${latencies[@]}" | report_latencies "focus change to the 21 report"
