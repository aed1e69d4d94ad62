#!/usr/bin/env bash
# Lists the functions of the game's own code (engine, computer, app, platform, windows, tools,
# record, stats) whose cognitive complexity, as clang-tidy's
# readability-function-cognitive-complexity counts it, is above 25: one line each, most complex
# first, as "complexity  file:line  function".
# Reads the compile commands of a configured build, the test build unless another is named
# (`make build-test` makes one), and those of its fuzz build when there is one.
# Exits 0 when no function is listed, 1 when some are, 2 when the files could not be read.
#
#   scripts/complexity.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."

THRESHOLD=25
build=${1:-build-test}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "complexity: $build/compile_commands.json not found; configure a build first" \
    "(make build-test)" >&2
  exit 2
fi
tidy=$(command -v clang-tidy || command -v clang-tidy-14 || true)
if [ -z "$tidy" ]; then
  echo "complexity: clang-tidy not found (scripts/install-deps.sh installs it)" >&2
  exit 2
fi

root=$(pwd)
dirs='engine|computer|app|platform|windows|tools|record|stats'
config="{Checks: '-*,readability-function-cognitive-complexity',
         CheckOptions: [{key: readability-function-cognitive-complexity.Threshold,
                         value: $THRESHOLD}]}"

# The production sources a compile database names; tests, benchmarks and generated files are
# left out.
sources_of() {
  python3 - "$1/compile_commands.json" "$root" "$dirs" <<'EOF'
import json, re, sys
commands, root, dirs = sys.argv[1:]
wanted = re.compile(r"^(%s)/" % dirs)
seen = set()
for entry in json.load(open(commands)):
    path = entry["file"]
    if path.startswith(root + "/"):
        relative = path[len(root) + 1:]
        if wanted.match(relative) and relative not in seen:
            seen.add(relative)
            print(relative)
EOF
}

output=
files=0
declare -A checked  # a file both builds compile is read once
for database in "$build" "$build/fuzz"; do
  [ -f "$database/compile_commands.json" ] || continue
  sources=()
  while IFS= read -r source; do
    [ -n "${checked[$source]:-}" ] && continue
    checked[$source]=1
    sources+=("$source")
  done < <(sources_of "$database")
  [ ${#sources[@]} -gt 0 ] || continue
  files=$((files + ${#sources[@]}))
  # Headers of the same folders count too (their inline functions). Compiler warnings are no
  # concern here: the build's -Werror would make them errors.
  output+=$(printf '%s\n' "${sources[@]}" |
    xargs -P "${JOBS:-2}" -n 4 "$tidy" -p "$database" --quiet --config="$config" \
      --header-filter="^$root/($dirs)/" --extra-arg=-w 2>&1) || true
  output+=$'\n'
done

if grep -q ': error: ' <<<"$output"; then
  echo "complexity: clang-tidy could not read every file:" >&2
  grep ': error: ' <<<"$output" >&2
  exit 2
fi
pattern="s#^$root/([^:]+):([0-9]+):[0-9]+: warning: function '([^']+)' has cognitive"
pattern+=" complexity of ([0-9]+).*#\4\t\1:\2\t\3#p"
report=$(sed -nE "$pattern" <<<"$output" | sort -u | sort -t$'\t' -k1,1nr -k2,2)

if [ -z "$report" ]; then
  echo "No function above cognitive complexity $THRESHOLD ($files files)."
  exit 0
fi
echo "Functions above cognitive complexity $THRESHOLD ($files files):"
printf '%s\n' "$report" | column -t -s$'\t'
exit 1
