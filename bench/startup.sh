#!/bin/sh
# Time from launch to the visible table window, and peak memory, of tarnwick-farkle beside a bare
# Qt Widgets window, under Xvfb. Prints the median of N runs of each, the two taking turns.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]      (default: build, 15)
#
# BUILD_DIR must hold tarnwick-farkle and bench-bare-window (a release build measures best:
# cmake --build BUILD_DIR --target tarnwick-farkle bench-bare-window). Needs Xvfb, xwininfo and
# /usr/bin/time. The game runs with its own throw-away configuration and temporary folders.
set -eu

BUILD=${1:-build}
RUNS=${2:-15}
TITLE=" Tarnwick Farkle"
for tool in Xvfb xwininfo /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "startup.sh: $tool is missing" >&2; exit 1; }
done
for prog in tarnwick-farkle bench-bare-window; do
  [ -x "$BUILD/$prog" ] || { echo "startup.sh: $BUILD/$prog is not built" >&2; exit 1; }
done

WORK=$(mktemp -d)
XVFB_PID=
cleanup() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT INT TERM

# A display of our own: the server picks a free number and writes it to us.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$WORK/display" >/dev/null 2>&1 &
XVFB_PID=$!
i=0
until [ -s "$WORK/display" ] && DISPLAY=":$(cat "$WORK/display")" xwininfo -root >/dev/null 2>&1; do
  i=$((i + 1)); [ $i -gt 200 ] && { echo "startup.sh: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
export DISPLAY=":$(cat "$WORK/display")"

mkdir -p "$WORK/home" "$WORK/config" "$WORK/tmp"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" TMPDIR="$WORK/tmp"
export QT_QPA_PLATFORM=xcb

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One run: prints "<ms to visible> <peak RSS kB>".
run_once() {
  prog=$1
  start=$(now_ms)
  /usr/bin/time -v -o "$WORK/time.txt" "$BUILD/$prog" >"$WORK/out.txt" 2>&1 &
  time_pid=$!
  visible=
  while [ -z "$visible" ]; do
    if xwininfo -name "$TITLE" 2>/dev/null | grep -q IsViewable; then
      visible=$(( $(now_ms) - start ))
    elif ! kill -0 "$time_pid" 2>/dev/null; then
      echo "startup.sh: $prog ended before showing its window:" >&2
      cat "$WORK/out.txt" "$WORK/time.txt" >&2; exit 1
    elif [ $(( $(now_ms) - start )) -gt 30000 ]; then
      echo "startup.sh: $prog showed no window in 30 s" >&2; exit 1
    fi
  done
  sleep 0.5  # let it settle (sounds loading, first paint) before reading its peak
  for child in $(pgrep -P "$time_pid"); do kill -TERM "$child" 2>/dev/null || true; done
  wait "$time_pid" 2>/dev/null || true
  rss=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$WORK/time.txt")
  echo "$visible $rss"
}

# The two programs take turns, so that a change in the machine's load touches both alike.
: > "$WORK/bench-bare-window.txt"
: > "$WORK/tarnwick-farkle.txt"
n=0
while [ $n -lt "$RUNS" ]; do
  for prog in bench-bare-window tarnwick-farkle; do
    run_once "$prog" >> "$WORK/$prog.txt"
  done
  n=$((n + 1))
done

printf '%-18s %14s %14s   (median of %s interleaved runs)\n' program "visible (ms)" "peak RSS (MB)" "$RUNS"
for prog in bench-bare-window tarnwick-farkle; do
  ms=$(cut -d' ' -f1 "$WORK/$prog.txt" | median)
  kb=$(cut -d' ' -f2 "$WORK/$prog.txt" | median)
  printf '%-18s %14s %14.1f\n' "$prog" "$ms" "$(echo "$kb" | awk '{ print $1 / 1024 }')"
done
