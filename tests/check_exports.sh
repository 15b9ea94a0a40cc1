#!/usr/bin/env bash
# A gauge module shows the host exactly its two records, and a .gau file needs no DLL that
# Windows does not ship itself.
#   check_exports.sh native MODULE.so
#   check_exports.sh win32 MODULE.gau     (skipped, 77, without the file)
set -u
mode=$1 file=$2
fail() { echo "$file: $*"; exit 1; }
if [ "$mode" = native ]; then
  exports=$(nm -D --defined-only "$file" | awk '{print $3}' | sort | tr '\n' ' ')
  [ "$exports" = "ImportTable Linkage " ] || fail "exports [$exports], not just ImportTable and Linkage"
  exit 0
fi
[ -f "$file" ] || { echo "skipped: no Windows build ($file)"; exit 77; }
command -v objdump >/dev/null || { echo "skipped: objdump is not installed"; exit 77; }
dump=$(objdump -p "$file")
echo "$dump" | grep -q 'file format pei-i386' || fail "is not a 32-bit (i386) PE file"
names=$(echo "$dump" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | awk '/^[[:space:]]*\[ *[0-9]+\]/{print $NF}' | sort | tr '\n' ' ')
[ "$names" = "ImportTable Linkage " ] || fail "exports [$names], not just ImportTable and Linkage"
for dll in $(echo "$dump" | awk '/DLL Name:/{print $3}'); do
  case "$dll" in
    KERNEL32.dll|msvcrt.dll|USER32.dll|GDI32.dll|ADVAPI32.dll|dinput.dll) ;;
    *) fail "needs $dll, which Windows does not ship" ;;
  esac
done
exit 0
