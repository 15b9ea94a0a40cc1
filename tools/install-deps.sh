#!/usr/bin/env bash
# Installs, from Debian's packages, what the builds and tests need and is missing:
# the native tool chain, GoogleTest and cairo, clang for the second native build, the mingw-w64 i686
# cross compiler for the 32-bit gauge DLLs, and Wine with its 32-bit part to run them. Needs
# root for the installs; without root it only reports what is missing.
#   install-deps.sh           everything
#   install-deps.sh --native  the native tool chain only (enough for the demo)
set -u
native_only=0
[ "${1:-}" = --native ] && native_only=1

need_native=()
command -v cmake >/dev/null 2>&1 || need_native+=(cmake)
command -v g++ >/dev/null 2>&1 || need_native+=(g++)
[ -f /usr/include/gtest/gtest.h ] || need_native+=(libgtest-dev)
[ -d /usr/src/googletest ] || need_native+=(googletest)
# cairo paints the modules' bitmaps and our host's pictures, in the fonts it finds.
pkg-config --exists cairo fontconfig 2>/dev/null || need_native+=(libcairo2-dev libfontconfig-dev pkg-config)
[ -d /usr/share/fonts/truetype/dejavu ] || need_native+=(fonts-dejavu-core)

need_cross=()
need_wine=()
if [ $native_only = 0 ]; then
  command -v clang++ >/dev/null 2>&1 || need_cross+=(clang)
  command -v i686-w64-mingw32-g++-posix >/dev/null 2>&1 || need_cross+=(g++-mingw-w64-i686-posix)
  command -v wine >/dev/null 2>&1 || need_wine+=(wine)
  dpkg -s wine32:i386 >/dev/null 2>&1 || need_wine+=(wine32:i386)
fi

all=("${need_native[@]}" "${need_cross[@]}" "${need_wine[@]}")
if [ ${#all[@]} -eq 0 ]; then
  echo "install-deps: everything is present"
  exit 0
fi

if [ "$(id -u)" != 0 ]; then
  echo "install-deps: not root, cannot install: ${all[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if [ ${#need_wine[@]} -gt 0 ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
fi
apt-get update -q || echo "install-deps: apt-get update failed" >&2
# Each group on its own, so that a missing cross compiler or Wine still leaves the native build.
status=0
for group in native cross wine; do
  eval "pkgs=(\"\${need_${group}[@]}\")"
  [ ${#pkgs[@]} -eq 0 ] && continue
  if ! apt-get install -y -q --no-install-recommends "${pkgs[@]}"; then
    echo "install-deps: could not install ${pkgs[*]}" >&2
    status=1
  fi
done
exit $status
