#!/bin/sh
# A large settings file: time from launch to the visible table, and peak memory, of
# tarnwick-farkle with no settings file and with a settings file of SIZE_MB megabytes (its keys at
# the end of a section of padding keys, so every lookup crosses it; no "Scenery", so start-up also
# writes the whole file once). Prints the median of RUNS runs of each, run alternately.
#
#   bench/big-settings.sh [BUILD_DIR] [RUNS] [SIZE_MB]      (default: build, 5, 50)
#
# BUILD_DIR must hold tarnwick-farkle. Needs Xvfb, xwininfo and /usr/bin/time.
set -eu
BUILD=${1:-build}
RUNS=${2:-5}
SIZE_MB=${3:-50}
TITLE=" Tarnwick Farkle"
for tool in Xvfb xwininfo /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "big-settings.sh: $tool is missing" >&2; exit 1; }
done
[ -x "$BUILD/tarnwick-farkle" ] || { echo "big-settings.sh: $BUILD/tarnwick-farkle is not built" >&2; exit 1; }

WORK=$(mktemp -d)
XVFB_PID=
cleanup() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT INT TERM

mkfifo "$WORK/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
XVFB_PID=$!
read -r n < "$WORK/display"
export DISPLAY=":$n" QT_QPA_PLATFORM=xcb
mkdir -p "$WORK/home" "$WORK/config" "$WORK/tmp"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" TMPDIR="$WORK/tmp"

# The big file, made once and copied in before each run (start-up rewrites it).
awk -v mb="$SIZE_MB" 'BEGIN {
  print "[Info]"
  line = sprintf("%060d", 0)
  n = int(mb * 1048576 / 75)
  for (i = 0; i < n; i++) printf "Pad%07d=%s\n", i, line
  print "DieColor=112"; print "PlayToScore=10000"; print "SoundFXOFF=0"
  print "ComputerFast=1"; print "SortDice=-1"; print "MarkScorers=-1"
}' > "$WORK/big.ini"

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One run: prints "<ms to visible> <peak RSS kB>".
run_once() {
  rm -f "$WORK/config/BriskFarkle.ini"
  [ "$1" = big ] && cp "$WORK/big.ini" "$WORK/config/BriskFarkle.ini"
  start=$(now_ms)
  /usr/bin/time -v -o "$WORK/time.txt" "$BUILD/tarnwick-farkle" >"$WORK/out.txt" 2>&1 &
  time_pid=$!
  visible=
  while [ -z "$visible" ]; do
    if xwininfo -name "$TITLE" 2>/dev/null | grep -q IsViewable; then
      visible=$(( $(now_ms) - start ))
    elif ! kill -0 "$time_pid" 2>/dev/null; then
      echo "big-settings.sh: the game ended before showing its window:" >&2
      cat "$WORK/out.txt" "$WORK/time.txt" >&2; exit 1
    elif [ $(( $(now_ms) - start )) -gt 120000 ]; then
      echo "big-settings.sh: no window in 120 s" >&2; exit 1
    fi
    sleep 0.01
  done
  sleep 0.5
  for child in $(pgrep -P "$time_pid"); do kill -TERM "$child" 2>/dev/null || true; done
  wait "$time_pid" 2>/dev/null || true
  rss=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$WORK/time.txt")
  echo "$visible $rss"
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
