#!/usr/bin/env bash
# Installs every build and test dependency from Debian packages, when missing.
# Safe to run again: packages already present are left alone.
set -euo pipefail

native=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
  libcairo2-dev libfltk1.3-dev libjpeg-dev libx11-dev libsdl2-dev libacl1-dev libattr1-dev
  fonts-liberation2 fonts-dejavu-core
  xvfb xdotool x11-apps x11-utils imagemagick
  icoutils sox python3-pefile
  g++-multilib
  clang libclang-rt-14-dev
)
cross=(g++-mingw-w64-i686 mingw-w64-i686-dev mingw-w64-tools binutils-mingw-w64-i686)
wine_pkgs=(wine wine32:i386)

missing=()
have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

need_i386=0
if ! dpkg --print-foreign-architectures | grep -qx i386; then need_i386=1; fi

for p in "${native[@]}" "${cross[@]}" "${wine_pkgs[@]}"; do
  have "$p" || missing+=("$p")
done

if [ "${#missing[@]}" -eq 0 ] && [ "$need_i386" -eq 0 ]; then
  echo "bootstrap: all dependencies present"
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "bootstrap: missing packages: ${missing[*]}" >&2
  [ "$need_i386" -eq 1 ] && echo "bootstrap: the i386 architecture is not enabled" >&2
  echo "bootstrap: run as root:  sudo $0" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if [ "$need_i386" -eq 1 ]; then
  echo "bootstrap: enabling the i386 architecture (for 32-bit Wine)"
  dpkg --add-architecture i386
fi
echo "bootstrap: installing: ${missing[*]}"
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
echo "bootstrap: done"
