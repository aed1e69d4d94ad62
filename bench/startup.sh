#!/bin/sh
# Time from launch to the visible table window, and peak memory, of tarnwick-farkle beside a bare
# Qt Widgets window, under Xvfb. Prints the median of N runs of each, the two taking turns.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]      (default: build, 15)
#
# BUILD_DIR must hold tarnwick-farkle, bench-bare-window and bench-wait-window (make bench builds
# them, optimised). Needs Xvfb, xwininfo and /usr/bin/time. The game runs with its own throw-away
# configuration and temporary folders.
set -eu

BUILD=${1:-build}
RUNS=${2:-15}
TITLE=" Tarnwick Farkle"
for tool in Xvfb xwininfo /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "startup.sh: $tool is missing" >&2; exit 1; }
done
for prog in tarnwick-farkle bench-bare-window bench-wait-window; do
  [ -x "$BUILD/$prog" ] || { echo "startup.sh: $BUILD/$prog is not built" >&2; exit 1; }
done

. "$(dirname "$0")/real-program.sh"
real_program_desktop startup.sh

# The two programs take turns, so that a change in the machine's load touches both alike.
: > "$WORK/bench-bare-window.txt"
: > "$WORK/tarnwick-farkle.txt"
n=0
while [ $n -lt "$RUNS" ]; do
  for prog in bench-bare-window tarnwick-farkle; do
    time_to_window "$BUILD/$prog" "$TITLE" 30 >> "$WORK/$prog.txt"
  done
  n=$((n + 1))
done

printf '%-18s %14s %14s   (median of %s interleaved runs)\n' program "visible (ms)" "peak RSS (MB)" "$RUNS"
for prog in bench-bare-window tarnwick-farkle; do
  ms=$(cut -d' ' -f1 "$WORK/$prog.txt" | median)
  kb=$(cut -d' ' -f2 "$WORK/$prog.txt" | median)
  printf '%-18s %14s %14.1f\n' "$prog" "$ms" "$(echo "$kb" | awk '{ print $1 / 1024 }')"
done
