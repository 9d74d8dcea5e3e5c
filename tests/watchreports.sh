# What q3config watch prints and sends, for the tests that run it. Sourced.

# switches FILE: the printed switches without their time of day.
switches() {
  grep -E '^[0-9]{2}:[0-9]{2}:[0-9]{2} ' "$1" | cut -d' ' -f2- || true
}

# sent FILE: the reports written to the keyboard by the switches: the
# profile choice (21) and the reads of lighting type (88) and colours (B0)
# that follow it, without the start-up reads of each switch (firmware
# version 80, active profile A1).
sent() { grep -E 'feature-out 00 (21|88|B0) ' "$1" | cut -d' ' -f3- || true; }

# switch_reports N…: the reports of a switch to each profile N as the
# command set writes them: 21 with the profile's 0-based number in byte 2,
# then the lighting type and seven colours read back, each in the trailer
# 55 AA 00.
switch_reports() {
  for n in "$@"; do
    printf 'feature-out 00 21 0%d 00 00 00 55 AA 00\n' $((n - 1))
    echo "feature-out 00 88 00 00 00 00 55 AA 00"
    echo "feature-out 00 B0 00 00 00 00 55 AA 00"
  done
}
