# The figures both watch benchmarks report. Sourced.

# report_memory PID [MORE]: the watcher's resident memory now and at its
# peak, followed by MORE on the same line.
report_memory() {
  local status rss hwm
  status=$(cat "/proc/$1/status")
  rss=$(awk '/^VmRSS/ { print $2 }' <<< "$status")
  hwm=$(awk '/^VmHWM/ { print $2 }' <<< "$status")
  echo "watcher resident: ${rss} kB (peak ${hwm} kB)${2:+; $2}"
}

# report_idle_cpu PID SECONDS: the CPU time PID uses over SECONDS, as clock
# ticks and as a share of one core.
report_idle_cpu() {
  local before after
  before=$(awk '{ print $14 + $15 }' "/proc/$1/stat")
  sleep "$2"
  after=$(awk '{ print $14 + $15 }' "/proc/$1/stat")
  awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$2" \
    'BEGIN { printf "idle CPU over %d s: %d ticks, %.2f %% of one core\n", s, t, 100 * t / hz / s }'
}

# report_latencies WHAT: the minimum, median and maximum of the latencies in
# ms, one a line on standard input.
report_latencies() {
  sort -n | awk -v what="$1" '
    { v[NR] = $1 }
    END { printf "%s over %d switches: min %d ms, median %d ms, max %d ms\n",
          what, NR, v[1], v[int((NR + 1) / 2)], v[NR] }'
}
