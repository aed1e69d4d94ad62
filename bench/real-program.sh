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

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Starts PROGRAM, waits up to LIMIT_S seconds for a viewable window titled TITLE, lets it settle
# half a second (sounds loading, first paint), ends it, and prints "<ms to visible> <peak RSS kB>".
time_to_window() {
  prog=$1 title=$2 limit_s=$3
  start=$(now_ms)
  /usr/bin/time -v -o "$WORK/time.txt" "$prog" >"$WORK/out.txt" 2>&1 &
  time_pid=$!
  visible=
  while [ -z "$visible" ]; do
    if xwininfo -name "$title" 2>/dev/null | grep -q IsViewable; then
      visible=$(( $(now_ms) - start ))
    elif ! kill -0 "$time_pid" 2>/dev/null; then
      # time reports a program ended by a signal on its first line, and "Exit status: 0" then.
      echo "$BENCH_NAME: $prog ended before showing its window:" >&2
      cat "$WORK/out.txt" "$WORK/time.txt" >&2; exit 1
    elif [ $(( $(now_ms) - start )) -gt $((limit_s * 1000)) ]; then
      echo "$BENCH_NAME: $prog showed no window in $limit_s s" >&2; exit 1
    fi
  done
  sleep 0.5
  for child in $(pgrep -P "$time_pid"); do kill -TERM "$child" 2>/dev/null || true; done
  wait "$time_pid" 2>/dev/null || true
  rss=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$WORK/time.txt")
  echo "$visible $rss"
}
