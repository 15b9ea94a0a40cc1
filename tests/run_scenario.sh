#!/usr/bin/env bash
# Runs one scenario file through gaugehost.
#   run_scenario.sh native SCENARIO NATIVE_BIN
#     the native host on the native modules; passes when the run ends with the exit code the
#     scenario announces ("# expect exit N" on a line of its own, 0 when it says nothing) and,
#     where SCENARIO.out exists, prints exactly that (and SCENARIO.err: its diagnostics).
#   run_scenario.sh wine SCENARIO NATIVE_BIN WIN32_BIN
#     the same scenario also by gaugehost.exe on the .gau modules under Wine: both runs must
#     print the same bytes and end with the same exit code. Skipped (77) without Wine or
#     without the Windows build.
# A card that drives our host's own joysticks and keyboard says "# native only" on a line of
# its own: under Windows the modules read the operating system's devices instead, so the Wine
# run skips it (77). A card written for a gauge still to be built says "# pending: WHAT" and is
# skipped in both runs until the line goes.
set -u
mode=$1 scenario=$2 native_bin=$3 win32_bin=${4:-}
dir=$(cd "$(dirname "$scenario")" && pwd) file=$(basename "$scenario")
want_exit=$(sed -n 's/^# expect exit \([0-9][0-9]*\)$/\1/p' "$scenario" | head -n 1)
want_exit=${want_exit:-0}
pending=$(sed -n 's/^# pending: \(.*\)$/\1/p' "$scenario" | head -n 1)
if [ -n "$pending" ]; then echo "skipped: pending: $pending"; exit 77; fi
if [ "$mode" = wine ] && grep -qx '# native only' "$scenario"; then
  echo "skipped: the card's devices are our host's, which the Windows modules do not read"; exit 77
fi
tmp=$(mktemp -d) && trap 'rm -rf "$tmp"' EXIT

(cd "$dir" && "$native_bin/gaugehost" run "$file" >"$tmp/native.out" 2>"$tmp/native.err")
native_exit=$?

if [ "$mode" = native ]; then
  status=0
  if [ "$native_exit" != "$want_exit" ]; then
    echo "exit code $native_exit, expected $want_exit"; status=1
  fi
  if [ -f "$scenario.out" ] && ! diff -u "$scenario.out" "$tmp/native.out"; then
    echo "output differs from $file.out"; status=1
  fi
  if [ -f "$scenario.err" ] && ! diff -u "$scenario.err" "$tmp/native.err"; then
    echo "diagnostics differ from $file.err"; status=1
  fi
  if [ $status != 0 ]; then cat "$tmp/native.out"; cat "$tmp/native.err"; fi
  exit $status
fi

if ! command -v wine >/dev/null 2>&1; then echo "skipped: wine is not installed"; exit 77; fi
if [ ! -x "$win32_bin/gaugehost.exe" ] && [ ! -f "$win32_bin/gaugehost.exe" ]; then
  echo "skipped: no Windows build in $win32_bin"; exit 77
fi
(cd "$dir" && wine "$win32_bin/gaugehost.exe" run "$file" >"$tmp/wine.out" 2>"$tmp/wine.err")
wine_exit=$?
status=0
if [ "$wine_exit" != "$native_exit" ]; then
  echo "exit code under Wine $wine_exit, natively $native_exit"; status=1
fi
if ! diff -u "$tmp/native.out" "$tmp/wine.out"; then echo "output under Wine differs"; status=1; fi
if [ $status != 0 ]; then cat "$tmp/wine.err"; fi
exit $status
