#!/usr/bin/env sh
# The short fuzzing run of the test suite: a few seconds from the committed seeds, fixed seed.
#   short-run.sh <ini-fuzz> <seed folder> <scratch folder> [seconds]
set -eu
fuzz="$1"; seeds="$2"; scratch="$3"; seconds="${4:-4}"
rm -rf "$scratch"
mkdir -p "$scratch/corpus"
# A smaller quarantine of freed memory than ASan's default keeps the run under about 200 MB instead
# of growing towards a gigabyte; freed memory is still poisoned and caught.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=32}"
exec "$fuzz" -seed=1 -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -dict="$seeds/../ini.dict" \
  -artifact_prefix="$scratch/" "$scratch/corpus" "$seeds"
