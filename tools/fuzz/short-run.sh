#!/usr/bin/env sh
# The short fuzzing run of the test suite: a few seconds from the committed seeds, fixed seed.
#   short-run.sh <ini-fuzz> <seed folder> <scratch folder> [seconds]
set -eu
fuzz="$1"; seeds="$2"; scratch="$3"; seconds="${4:-4}"
rm -rf "$scratch"
mkdir -p "$scratch/corpus"
exec "$fuzz" -seed=1 -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -dict="$seeds/../ini.dict" \
  -artifact_prefix="$scratch/" "$scratch/corpus" "$seeds"
