#!/bin/bash
# The hidden test run, measured under Xvfb with openbox.
#
#  1. The real program: F2, a click in the first name box, the Up arrow held down while
#     "Computer Player?" is double-clicked, Yes, then "20", "0", "10000". The run's wall time is
#     taken from the last answer to the report box; a screenshot of the report is kept, the report
#     is confirmed, and the program must then end with the settings file as start-up left it.
#  2. test-run-timing, the same run in the real window with the real host, REPEATS times: wall
#     time against the sum of every pause the rules made in that same run (medians printed).
#
# Usage: bench/test-run.sh [build folder] [repeats] [games] [goal]
# Needs Xvfb, openbox, xdotool and ImageMagick's import. Screenshots, three seconds into the run
# and of the report: $OUT/test-run-playing.png, $OUT/test-run-report.png.
set -euo pipefail

BUILD=$(cd "${1:-build}" && pwd)
REPEATS=${2:-5}
GAMES=${3:-20}
GOAL=${4:-10000}
OUT=${OUT:-$BUILD/bench-out}
mkdir -p "$OUT"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/farkle-test-run.XXXXXX")
PIDS=()
cleanup() {
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do kill "${PIDS[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# A display of Xvfb's own choosing, and openbox on it.
exec 3> "$WORK/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
PIDS+=($!)
exec 3>&-
for _ in $(seq 100); do [[ -s $WORK/display ]] && break; sleep 0.05; done
export DISPLAY=:$(cat "$WORK/display")
HOME="$WORK" openbox --sm-disable >/dev/null 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.05; done

# The first visible window whose title is exactly $1 (waits up to $2 seconds).
window_named() {
  local deadline=$((SECONDS + ${2:-30})) id
  while ((SECONDS < deadline)); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    [[ -n $id ]] && { echo "$id"; return 0; }
    sleep 0.05
  done
  echo "timed out waiting for the window \"$1\"" >&2
  return 1
}
gone() {
  for _ in $(seq 600); do xdotool getwindowname "$1" >/dev/null 2>&1 || return 0; sleep 0.05; done
  return 1
}
answer() {  # the input box now up gets its whole text replaced by $1
  local box
  box=$(window_named BriskFarkle)
  xdotool windowactivate --sync "$box" key ctrl+a type "$1"
  xdotool key Return
  gone "$box"
}

echo "== the real program: $GAMES games to $GOAL"
mkdir -p "$WORK/home" "$WORK/config" "$WORK/tmp"
HOME=$WORK/home XDG_CONFIG_HOME=$WORK/config TMPDIR=$WORK/tmp "$BUILD/tarnwick-farkle" 2>"$WORK/program.log" &
GAME_PID=$!
PIDS+=($GAME_PID)
table=$(window_named " Tarnwick Farkle")
xdotool windowactivate --sync "$table" key F2
dialog=$(window_named " Start New Game")
INI=$WORK/config/BriskFarkle.ini
cp "$INI" "$WORK/ini-before" 2>/dev/null || : > "$WORK/ini-before"
# Twips to pixels: 15 to 1. The first name box (120, 2280, 1695 x 315) takes the focus, so that the
# Up arrow moves nothing in the dialog; "Computer Player?" is at (1920, 1800, 975 x 495).
xdotool windowactivate --sync "$dialog" mousemove --window "$dialog" 64 162 click 1
xdotool keydown Up
xdotool mousemove --window "$dialog" 160 136 click --repeat 2 --delay 60 1
question=$(window_named "Test Mode")
xdotool keyup Up
xdotool windowactivate --sync "$question" key Return
gone "$question"
answer "$GAMES"
answer 0
START=$(date +%s.%N)
answer "$GOAL"
sleep 3
import -window root "$OUT/test-run-playing.png"
report=$(window_named BriskFarkle 900)
END=$(date +%s.%N)
sleep 0.3  # the box paints itself
import -window root "$OUT/test-run-report.png"
echo "wall time from the last answer to the report: $(echo "$END - $START" | bc) s (screenshot included)"
xdotool windowactivate --sync "$report" key Return
status=0
wait "$GAME_PID" || status=$?
echo "program ended with status $status"
if cmp -s "$WORK/ini-before" "$INI" 2>/dev/null || [[ ! -e $INI && ! -s $WORK/ini-before ]]; then
  echo "settings file unchanged by the run"
else
  echo "SETTINGS FILE CHANGED"; diff "$WORK/ini-before" "$INI" || true; status=1
fi

echo "== test-run-timing: $REPEATS runs of $GAMES games to $GOAL (load before: $(cut -d' ' -f1-3 /proc/loadavg))"
ratios=()
for seed in $(seq 1 "$REPEATS"); do
  line=$("$BUILD/bench/test-run-timing" "$GAMES" "$GOAL" "$seed" | grep '^wall')
  echo "seed $seed: $line  (load $(cut -d' ' -f1 /proc/loadavg))"
  ratios+=("$(echo "$line" | sed 's/.*ratio //')")
done
median=$(printf '%s\n' "${ratios[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
echo "median ratio of wall time to pauses: $median (target at most 1.25)"
exit "$status"
