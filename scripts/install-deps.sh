#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, when any is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang-format
  qt6-base-dev qt6-multimedia-dev libgl-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-tidy
  fonts-liberation fonts-comic-neue
  xvfb xauth sox libxcb1-dev
  openbox xdotool x11-utils imagemagick python3
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  orca speech-dispatcher libglib2.0-bin dconf-gsettings-backend
  dpkg-dev desktop-file-utils appstream
  bindfs
  gnumeric locales
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  x11-xkb-utils xkb-data
)

# The locales the tests start the program under (German, French, Spanish, Italian).
locales=(de_DE.UTF-8 fr_FR.UTF-8 es_ES.UTF-8 it_IT.UTF-8)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# `locale -a` writes de_DE.utf8 for de_DE.UTF-8.
missing_locales=()
for l in "${locales[@]}"; do
  if ! locale -a 2>/dev/null | grep -qix "${l%.UTF-8}.utf8"; then
    missing_locales+=("$l")
  fi
done
[ ${#missing[@]} -eq 0 ] && [ ${#missing_locales[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as_root=(sudo)
elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
  as_root=(sudo)
else
  [ ${#missing[@]} -gt 0 ] && echo "These Debian packages are needed but missing: ${missing[*]}" >&2
  [ ${#missing_locales[@]} -gt 0 ] && echo "These locales are needed but missing: ${missing_locales[*]}" >&2
  echo "Run this script as root, or with sudo, to install them." >&2
  exit 1
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
  "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
fi

# Each locale is listed in /etc/locale.gen (so that a later locale-gen keeps it) and generated;
# the locales already there are kept as they are.
if [ ${#missing_locales[@]} -gt 0 ]; then
  echo "Generating missing locales: ${missing_locales[*]}"
  for l in "${missing_locales[@]}"; do
    line="$l UTF-8"
    if grep -qx "# *$line" /etc/locale.gen 2>/dev/null; then
      "${as_root[@]}" sed -i "s/^# *$line\$/$line/" /etc/locale.gen
    elif ! grep -qx "$line" /etc/locale.gen 2>/dev/null; then
      echo "$line" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    fi
  done
  "${as_root[@]}" locale-gen --keep-existing
fi
