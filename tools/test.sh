#!/usr/bin/env bash
# Every test: installs what is missing (as root), builds the native tree, the Windows tree
# (mingw-w64 i686), a sanitizer tree and a clang tree, then runs the native tests, the
# scenarios natively and under Wine (compared byte for byte), and the native tests again with
# the address and undefined-behaviour sanitizers, which fail on any report. Exits non-zero on
# any failure.
set -u
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
say() { printf 'test: %s\n' "$*"; }

tools/install-deps.sh || say "some packages could not be installed; what needs them is skipped below"

build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" "$@" >/dev/null && cmake --build "$dir" -j "$jobs" >/dev/null ||
    { say "the build in $dir failed"; cmake --build "$dir" 2>&1 | tail -n 40; exit 1; }
}

build build/native
if command -v i686-w64-mingw32-g++-posix >/dev/null 2>&1; then
  build build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
  command -v wine >/dev/null 2>&1 || say "skipped the Wine runs: wine is not installed"
else
  say "skipped the Windows build and the Wine runs: the mingw-w64 i686 cross compiler is not installed"
fi
build build/sanitize -DSANITIZE=ON
# The same sources build with clang as well, to the same warning policy.
if command -v clang++ >/dev/null 2>&1; then
  CC=clang CXX=clang++ build build/clang
else
  say "skipped the clang build: clang is not installed"
fi

status=0
say "native tests, and the scenarios natively and under Wine"
ctest --test-dir build/native --output-on-failure -j "$jobs" || status=1
say "native tests under the address and undefined-behaviour sanitizers"
ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitize -E '^(scenario\.wine\.|wine\.)' --output-on-failure -j "$jobs" || status=1
[ $status = 0 ] && say "all tests passed" || say "some tests FAILED"
exit $status
