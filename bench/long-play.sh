#!/bin/sh
# Memory in long play: the real program under Xvfb plays GAMES games of five computer seats (one
# of each style) back to back, at the "Ridiculous" speed with sound on, answering "Play Again ???"
# with Yes, and prints its resident memory after every game and the growth from game 10 on.
#
#   bench/long-play.sh [BUILD_DIR] [GAMES]      (default: build, 150)
#
# BUILD_DIR must hold bench/long-play (make bench builds it). Needs Xvfb and xwininfo.
set -eu
BUILD=${1:-build}
GAMES=${2:-150}
PROG="$BUILD/bench/long-play"
[ -x "$PROG" ] || { echo "long-play.sh: $PROG is not built (make bench)" >&2; exit 1; }
for tool in Xvfb xwininfo; do
  command -v "$tool" >/dev/null || { echo "long-play.sh: $tool is missing" >&2; exit 1; }
done

. "$(dirname "$0")/real-program.sh"
real_program_desktop long-play.sh
printf '[Info]\nComputerFast=2\n' > "$WORK/config/BriskFarkle.ini"

# LONG_PLAY_WRAPPER runs it under a tool, e.g. LONG_PLAY_WRAPPER="heaptrack -o /tmp/lp".
${LONG_PLAY_WRAPPER:-} "$PROG" "$GAMES"
