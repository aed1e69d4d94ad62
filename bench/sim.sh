#!/bin/bash
# farkle-sim's measurements, in an optimised build (make bench):
#  1. sim-speed: one thread beside the floor of the mandated draws, interleaved in one run;
#  2. games per second with the game's own dice on one thread and on every core, and with
#     --fast-dice on one thread, REPEATS runs of each, interleaved, medians; the csv of one and
#     of every core must be the same bytes;
#  3. the fast dice against the game's own: win shares of the same line-up, with their intervals;
#  4. the big run: BIG games of the five styles to 10000 on every core (its table kept).
# OLD_SIM=path adds an older farkle-sim (its "games per second" line) to the interleaving.
# Usage: bench/sim.sh [build folder] [repeats] [big]
set -euo pipefail

BUILD=$(cd "${1:-build}" && pwd)
REPEATS=${2:-5}
BIG=${3:-100000}
SIM=$BUILD/tools/farkle-sim/farkle-sim
OUT=${OUT:-$BUILD/bench-out}
mkdir -p "$OUT"
CORES=$(nproc)
load() { cut -d' ' -f1-3 /proc/loadavg; }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
rate() { sed -n 's/^speed: \([0-9.]*\) games.*/\1/p'; }

echo "== load before: $(load); $CORES cores"
echo "== 1. one thread beside the floor"
"$BUILD/bench/sim-speed" 400 "$REPEATS"

echo "== 2. games per second, $REPEATS runs each, interleaved"
one=() all=() fast=() old=()
for r in $(seq "$REPEATS"); do
  one+=("$("$SIM" --games 1500 --seed "$r" --threads 1 | rate)")
  all+=("$("$SIM" --games $((1500 * CORES)) --seed "$r" --threads "$CORES" | rate)")
  fast+=("$("$SIM" --games 20000 --seed "$r" --threads 1 --fast-dice | rate)")
  if [[ -n ${OLD_SIM:-} ]]; then
    old+=("$("$OLD_SIM" --games 300 --seed "$r" | sed -n 's/^games per second: \([0-9.]*\).*/\1/p')")
  fi
  echo "  run $r: one thread ${one[-1]}, $CORES threads ${all[-1]}, fast dice ${fast[-1]}${OLD_SIM:+, old ${old[-1]}} games/s (load $(load))"
done
m1=$(printf '%s\n' "${one[@]}" | median)
ma=$(printf '%s\n' "${all[@]}" | median)
mf=$(printf '%s\n' "${fast[@]}" | median)
echo "medians: one thread $m1, $CORES threads $ma ($(echo "scale=2; $ma / $m1" | bc)x), fast dice $mf ($(echo "scale=1; $mf / $m1" | bc)x the game's own dice) games/s"
if [[ -n ${OLD_SIM:-} ]]; then
  mo=$(printf '%s\n' "${old[@]}" | median)
  echo "older farkle-sim: $mo games/s; fast dice is $(echo "scale=1; $mf / $mo" | bc)x that, one thread $(echo "scale=1; $m1 / $mo" | bc)x"
fi
"$SIM" --games 400 --seed 9 --threads 1 --format csv > "$OUT/sim-one.csv"
"$SIM" --games 400 --seed 9 --threads "$CORES" --format csv > "$OUT/sim-all.csv"
cmp -s "$OUT/sim-one.csv" "$OUT/sim-all.csv" && echo "csv of one thread and of $CORES: the same bytes" \
  || { echo "CSV DIFFERS between 1 and $CORES threads"; exit 1; }

echo "== 3. fast dice against the game's own dice: 20000 games each, five styles to 10000"
"$SIM" --games 20000 --seed 21 --format csv > "$OUT/rules.csv"
"$SIM" --games 20000 --seed 22 --format csv --fast-dice > "$OUT/fast.csv"
join -t, <(grep -E '^(player|seat),' "$OUT/rules.csv" | awk -F, '{print $1"/"$2","$5","$6","$7}' | sort) \
          <(grep -E '^(player|seat),' "$OUT/fast.csv" | awk -F, '{print $1"/"$2","$5","$6","$7}' | sort) |
  awk -F, '{ok = ($3 <= $7 && $6 <= $4); bad += !ok;
            printf "  %-16s own %.4f [%.4f, %.4f]  fast %.4f [%.4f, %.4f]  %s\n", $1, $2, $3, $4, $5, $6, $7, ok ? "overlap" : "APART"}
       END {print (bad ? bad " intervals apart" : "every interval overlaps")}'

echo "== 4. $BIG games of the five styles to 10000 on $CORES threads (load $(load))"
"$SIM" --games "$BIG" --seed 1 --threads "$CORES" | tee "$OUT/big.txt"
echo "== load after: $(load)"
