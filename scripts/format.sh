#!/usr/bin/env bash
# Formats every C++ file of the tree as .clang-format says; with --check, changes nothing and
# fails (naming each place) when a file differs. The files are found afresh at every run: the
# tracked ones and new ones not yet committed, as they are on disk.
set -euo pipefail
cd "$(dirname "$0")/.."

files=()
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  while IFS= read -r -d '' f; do
    [ -f "$f" ] && files+=("$f")
  done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
else
  while IFS= read -r -d '' f; do
    files+=("$f")
  done < <(find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
fi
[ ${#files[@]} -eq 0 ] && exit 0

if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run --Werror "${files[@]}"
  echo "clang-format: ${#files[@]} files conform"
else
  clang-format -i "${files[@]}"
fi
