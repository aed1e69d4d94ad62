#!/usr/bin/env bash
# Brings translations/tarnwick-farkle_<lang>.ts up to date with the program's texts: lupdate reads
# every source that shows the player a text (the windows' tr/translate, the libraries' messages
# marked with TF_TRANSLATE_NOOP) and keeps each translation already made; a text no longer in the
# sources stays in the file, marked vanished, until a translator removes it.
#   scripts/update-translations.sh          all four languages
#   scripts/update-translations.sh de fr    only those
# TS_DIR=<folder> writes the files there instead (the tests make their pseudo-language so).
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
if [ ! -x "$lupdate" ]; then
  echo "lupdate is missing: install the Debian package qt6-l10n-tools (scripts/install-deps.sh)" >&2
  exit 1
fi

languages=("$@")
[ ${#languages[@]} -eq 0 ] && languages=(de fr es it)

sources=(engine computer record stats app platform windows)
ts_dir=${TS_DIR:-translations}
for language in "${languages[@]}"; do
  "$lupdate" -silent -extensions cpp,h -locations none \
    -tr-function-alias QT_TRANSLATE_NOOP+=TF_TRANSLATE_NOOP,QT_TRANSLATE_N_NOOP+=TF_TRANSLATE_N_NOOP \
    -source-language en -target-language "$language" \
    "${sources[@]}" -ts "${ts_dir}/tarnwick-farkle_${language}.ts"
done
