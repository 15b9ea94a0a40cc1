#!/usr/bin/env bash
# Takes a .gau file apart at the simulator's offsets and compares what it finds with a pinned
# definition (the scenario's .out file, without its closing "passed" line).
#   check_gau.sh GAU_DUMP SCENARIO WIN32_BIN      (skipped, 77, without the Windows build)
set -u
dump=$1 scenario=$2 win32_bin=$3
tmp=$(mktemp -d) && trap 'rm -rf "$tmp"' EXIT
: >"$tmp/found"
status=0
# Every print line of the scenario, in order, as the DLLs hold it.
while read -r kind ref; do
  ref=${ref//\"/}  # a gauge name with blanks is quoted on the print line
  if [ "$kind" = linkage ]; then module=$ref; arg=--linkage; else module=${ref%%!*}; arg=${ref#*!}; fi
  gau="$win32_bin/$module.gau"
  [ -f "$gau" ] || { echo "skipped: no Windows build ($gau)"; exit 77; }
  "$dump" "$gau" "$module" "$arg" >>"$tmp/found" || status=1
done < <(sed -n 's/^print \(definition\|linkage\) \(.*\)$/\1 \2/p' "$scenario")
grep -v '^passed: ' "$scenario.out" >"$tmp/want"
if ! diff -u "$tmp/want" "$tmp/found"; then echo "the DLL's bytes differ from ${scenario##*/}.out"; status=1; fi
exit $status
