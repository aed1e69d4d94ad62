#!/bin/sh
# Memory in long play: the real program under Xvfb plays GAMES games of five computer seats (one
# of each style) back to back, at the "Ridiculous" speed with sound on, answering "Play Again ???"
# with Yes, and prints its resident memory after every game and the growth from game 10 on.
#
#   bench/long-play.sh [BUILD_DIR] [GAMES]      (default: build, 150)
#
# BUILD_DIR must hold bench/long-play (make bench builds it). Needs Xvfb.
set -eu
BUILD=${1:-build}
GAMES=${2:-150}
PROG="$BUILD/bench/long-play"
[ -x "$PROG" ] || { echo "long-play.sh: $PROG is not built (make bench)" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "long-play.sh: Xvfb is missing" >&2; exit 1; }

WORK=$(mktemp -d)
XVFB_PID=
cleanup() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT INT TERM

# A display of our own: Xvfb picks a free number and tells it through a pipe.
mkfifo "$WORK/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
XVFB_PID=$!
read -r n < "$WORK/display"
export DISPLAY=":$n" QT_QPA_PLATFORM=xcb

mkdir -p "$WORK/home" "$WORK/config" "$WORK/tmp"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" TMPDIR="$WORK/tmp"
printf '[Info]\nComputerFast=2\n' > "$WORK/config/BriskFarkle.ini"

# LONG_PLAY_WRAPPER runs it under a tool, e.g. LONG_PLAY_WRAPPER="heaptrack -o /tmp/lp".
${LONG_PLAY_WRAPPER:-} "$PROG" "$GAMES"
