#!/bin/sh
# A large settings file: time from launch to the visible table, and peak memory, of
# tarnwick-farkle with no settings file and with a settings file of SIZE_MB megabytes (its keys at
# the end of a section of padding keys, so every lookup crosses it; no "Scenery", so start-up also
# writes the whole file once). Prints the median of RUNS runs of each, run alternately.
#
#   bench/big-settings.sh [BUILD_DIR] [RUNS] [SIZE_MB]      (default: build, 5, 50)
#
# BUILD_DIR must hold tarnwick-farkle and bench-wait-window (make bench builds both). Needs Xvfb,
# xwininfo and /usr/bin/time.
set -eu
BUILD=${1:-build}
RUNS=${2:-5}
SIZE_MB=${3:-50}
TITLE=" Tarnwick Farkle"
for tool in Xvfb xwininfo /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "big-settings.sh: $tool is missing" >&2; exit 1; }
done
for prog in tarnwick-farkle bench-wait-window; do
  [ -x "$BUILD/$prog" ] || { echo "big-settings.sh: $BUILD/$prog is not built" >&2; exit 1; }
done

. "$(dirname "$0")/real-program.sh"
real_program_desktop big-settings.sh

# The big file, made once and copied in before each run (start-up rewrites it).
awk -v mb="$SIZE_MB" 'BEGIN {
  print "[Info]"
  line = sprintf("%060d", 0)
  n = int(mb * 1048576 / 75)
  for (i = 0; i < n; i++) printf "Pad%07d=%s\n", i, line
  print "DieColor=112"; print "PlayToScore=10000"; print "SoundFXOFF=0"
  print "ComputerFast=1"; print "SortDice=-1"; print "MarkScorers=-1"
}' > "$WORK/big.ini"

# One run: prints "<ms to visible> <peak RSS kB>".
run_once() {
  rm -f "$WORK/config/BriskFarkle.ini"
  [ "$1" = big ] && cp "$WORK/big.ini" "$WORK/config/BriskFarkle.ini"
  time_to_window "$BUILD/tarnwick-farkle" "$TITLE" 120
}

: > "$WORK/none.txt"; : > "$WORK/big.txt"
i=0
while [ $i -lt "$RUNS" ]; do
  run_once none >> "$WORK/none.txt"
  run_once big >> "$WORK/big.txt"
  i=$((i + 1))
done
printf '%-26s %14s %14s   (median of %s runs)\n' "settings file" "visible (ms)" "peak RSS (MB)" "$RUNS"
for which in none big; do
  ms=$(cut -d' ' -f1 "$WORK/$which.txt" | median)
  kb=$(cut -d' ' -f2 "$WORK/$which.txt" | median)
  label="none"; [ "$which" = big ] && label="$(du -m "$WORK/big.ini" | cut -f1) MB"
  printf '%-26s %14s %14.1f\n' "$label" "$ms" "$(echo "$kb" | awk '{ print $1 / 1024 }')"
done
