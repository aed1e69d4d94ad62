#!/usr/bin/env bash
# The CPU the table window uses while it sits idle for ten seconds after start-up, under Xvfb.
# Usage: bench/idle-cpu.sh path/to/tarnwick-farkle
set -euo pipefail
exe=${1:?path to tarnwick-farkle}
home=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config TMPDIR=$home
xvfb-run -a "$exe" >/dev/null 2>&1 &
sleep 4
pid=$(pgrep -n -f "^$exe") || { echo "the game did not start" >&2; exit 1; }
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks); sleep 10; after=$(ticks)
awk -v t=$((after - before)) -v hz="$hz" 'BEGIN { printf "idle CPU over 10 s: %d ticks = %.3f%%\n", t, 100 * t / hz / 10 }'
