#!/usr/bin/env bash
# Makes the Debian package of a build with CPack and checks it as a Debian 12 machine would take
# it: its control fields (dependencies computed from the linked libraries, SQLite's among them,
# plus the fonts), the files it installs and where, the desktop entry and metainfo as installed,
# and that apt finds every dependency (a simulation: nothing is installed). Unpacks it into
# OUT/root, where the end-to-end suite starts the installed program.
# Usage: package-check.sh BUILD OUT
set -euo pipefail
build=$1
out=$2
rm -rf "$out"
mkdir -p "$out"

fail() {
  echo "package: $*" >&2
  exit 1
}

# gzip rather than xz: the same package, made in a fraction of the time.
cpack --config "$build/CPackConfig.cmake" -B "$out" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip \
  >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log" >&2; fail "cpack failed"; }
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single .deb in $out"
deb=${debs[0]}

info=$(dpkg-deb --field "$deb")
echo "$info"
depends=$(dpkg-deb --field "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 \
  libsqlite3-0 fonts-liberation fonts-comic-neue qt6-translations-l10n; do
  grep -qxF "$needed" <<<"$names" || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb --field "$deb" Package)" = tarnwick-farkle ] || fail "wrong package name"
[ "$(dpkg-deb --field "$deb" Section)" = games ] || fail "wrong section"

contents=$(dpkg-deb --contents "$deb")
for path in ./usr/bin/tarnwick-farkle \
  ./usr/share/applications/tarnwick-farkle.desktop \
  ./usr/share/metainfo/com.tarnwick.farkle.metainfo.xml \
  ./usr/share/icons/hicolor/16x16/apps/tarnwick-farkle.png \
  ./usr/share/icons/hicolor/256x256/apps/tarnwick-farkle.png \
  ./usr/share/tarnwick-farkle/help/index.html \
  ./usr/share/tarnwick-farkle/help/licence.html \
  ./usr/share/tarnwick-farkle/scenery/ \
  ./usr/share/doc/tarnwick-farkle/LICENSE; do
  grep -q " $path\$" <<<"$contents" || fail "the package does not install $path"
done
# Everything under /usr, owned by root, nothing writable by others.
! grep -v ' \./usr/' <<<"$contents" | grep -v ' \./$' | grep -q . || fail "files outside /usr"
! grep -v ' root/root ' <<<"$contents" | grep -q . || fail "files not owned by root"
! awk '{print $1}' <<<"$contents" | grep -q '^.\{7\}w' || fail "files writable by others"

root=$out/root
dpkg-deb -x "$deb" "$root"
[ -x "$root/usr/bin/tarnwick-farkle" ] || fail "the program is not executable"
desktop-file-validate "$root/usr/share/applications/tarnwick-farkle.desktop"
appstreamcli validate-tree --no-net "$root/usr" || fail "appstreamcli validate-tree failed"

if command -v apt-get >/dev/null; then
  apt-get install --simulate --no-install-recommends "$(realpath "$deb")" >"$out/apt.log" 2>&1 ||
    { cat "$out/apt.log" >&2; fail "apt cannot install the package here"; }
  grep -q '^Inst tarnwick-farkle ' "$out/apt.log" || { cat "$out/apt.log" >&2; fail "apt would not install it"; }
fi
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes, checked"
