# Shared by the benchmarks that run the real program under Xvfb; sourced, not run:
#   . "$(dirname "$0")/real-program.sh"
#   real_program_desktop NAME        (NAME: the script's name, for its messages)
# gives a work folder $WORK, removed at exit, a display of our own in $DISPLAY, and throw-away
# home, configuration and temporary folders ($WORK/config holds the settings file).

real_program_desktop() {
  BENCH_NAME=$1
  WORK=$(mktemp -d)
  XVFB_PID=
  trap 'real_program_cleanup' EXIT INT TERM
  # The server picks a free display number and writes it to us. -noreset: without it the server
  # resets whenever its last client leaves (a run that ended, a finished poll of the window), and a
  # program that connects meanwhile is refused and aborts.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$WORK/display" >/dev/null 2>&1 &
  XVFB_PID=$!
  i=0
  until [ -s "$WORK/display" ] && DISPLAY=":$(cat "$WORK/display")" xwininfo -root >/dev/null 2>&1; do
    i=$((i + 1)); [ $i -gt 200 ] && { echo "$BENCH_NAME: Xvfb did not start" >&2; exit 1; }
    sleep 0.05
  done
  export DISPLAY=":$(cat "$WORK/display")" QT_QPA_PLATFORM=xcb
  mkdir -p "$WORK/home" "$WORK/config" "$WORK/tmp"
  export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" TMPDIR="$WORK/tmp"
}

real_program_cleanup() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

now_us() { echo $(( $(date +%s%N) / 1000 )); }

# Starts PROGRAM, waits up to LIMIT_S seconds for a viewable window titled TITLE, lets it settle
# half a second (sounds loading, first paint), ends it, and prints "<ms to visible> <peak RSS kB>".
# The map is seen by bench-wait-window ($BUILD/bench-wait-window), which sleeps until the server
# tells it: polling the server meanwhile would take a processor from the program being measured.
time_to_window() {
  prog=$1 title=$2 limit_s=$3
  : > "$WORK/mapped.txt"
  "$BUILD/bench-wait-window" "$title" "$limit_s" > "$WORK/mapped.txt" &
  watch_pid=$!
  until [ -s "$WORK/mapped.txt" ]; do
    kill -0 "$watch_pid" 2>/dev/null || { echo "$BENCH_NAME: bench-wait-window did not start" >&2; exit 1; }
    sleep 0.01
  done
  start=$(now_us)
  /usr/bin/time -v -o "$WORK/time.txt" "$prog" >"$WORK/out.txt" 2>&1 &
  time_pid=$!
  if ! wait "$watch_pid"; then
    if ! kill -0 "$time_pid" 2>/dev/null; then
      # time reports a program ended by a signal on its first line, and "Exit status: 0" then.
      echo "$BENCH_NAME: $prog ended before showing its window:" >&2
      cat "$WORK/out.txt" "$WORK/time.txt" >&2
    else
      echo "$BENCH_NAME: $prog showed no window in $limit_s s" >&2
    fi
    exit 1
  fi
  mapped=$(sed -n 2p "$WORK/mapped.txt")
  visible=$(( (mapped - start + 500) / 1000 ))
  sleep 0.5
  for child in $(pgrep -P "$time_pid"); do kill -TERM "$child" 2>/dev/null || true; done
  wait "$time_pid" 2>/dev/null || true
  rss=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$WORK/time.txt")
  echo "$visible $rss"
}
