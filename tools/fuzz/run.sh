#!/usr/bin/env bash
# A longer fuzzing run of the INI control and the number reading:
#   tools/fuzz/run.sh [seconds, default 600] [jobs, default 1]
# New inputs collect in build-fuzz/corpus; a failing input is written to build-fuzz/ and the run
# stops. To keep a finding as a seed, copy it into tools/fuzz/seeds/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
seconds="${1:-600}"
jobs="${2:-1}"
build="$root/build-fuzz"
command -v clang++ >/dev/null || { echo "clang++ is needed: scripts/install-deps.sh installs it" >&2; exit 1; }
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j 2
mkdir -p "$build/corpus"
cd "$build"
# A smaller quarantine of freed memory than ASan's default keeps the run under about 200 MB instead
# of growing towards a gigabyte; freed memory is still poisoned and caught.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=32}"
exec ./ini-fuzz -max_total_time="$seconds" -jobs="$jobs" -workers="$jobs" -print_final_stats=1 \
  -dict="$here/ini.dict" -artifact_prefix="$build/" corpus "$here/seeds"
