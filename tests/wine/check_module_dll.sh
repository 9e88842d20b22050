#!/usr/bin/env bash
# The DLL the simulator gets: a PE32 i386 DLL exporting exactly ImportTable and Linkage by name,
# importing only FSSound.dll by ordinals 5, 7, 9, 12, 13 and 14, with no TLS callbacks and the
# version record.
set -euo pipefail
dll=$1
dump=$(i686-w64-mingw32-objdump -p "$dll")
fail() { echo "$dll: $*"; exit 1; }

file -b "$dll" | grep -q 'PE32 executable (DLL).*Intel 80386' || fail "not a PE32 i386 DLL: $(file -b "$dll")"

exports=$(echo "$dump" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | awk '/^[[:space:]]*\[ *[0-9]+\]/ {print $NF}' | sort | tr '\n' ' ')
[ "$exports" = "ImportTable Linkage " ] || fail "exports '$exports', wanted 'ImportTable Linkage'"

dlls=$(echo "$dump" | awk '/DLL Name:/ {print $3}' | tr '\n' ' ')
[ "$dlls" = "FSSound.dll " ] || fail "imports from '$dlls', wanted FSSound.dll only"
ordinals=$(echo "$dump" | sed -n '/DLL Name: FSSound.dll/,/^$/p' | awk '/<none>/ {print $2}' | sort -n | tr '\n' ' ')
[ "$ordinals" = "5 7 9 12 13 14 " ] || fail "FSSound.dll ordinals '$ordinals', wanted '5 7 9 12 13 14'"
if echo "$dump" | sed -n '/DLL Name: FSSound.dll/,/^$/p' | grep -v '<none>' | grep -qE '^\s+[0-9a-f]{4,}\s+[0-9]+\s+\S'; then
  fail "imports FSSound.dll by name"
fi

if echo "$dump" | grep -qE '^Entry 9 [0-9a-f]+ [0-9a-f]*[1-9a-f][0-9a-f]* Thread Storage'; then fail "has a TLS directory"; fi

version=$(wrestool -x --raw -t 16 "$dll" | strings -el)
for want in "1.0.0" "Gauge for MS Flight Simulator 2004"; do
  echo "$version" | grep -qx "$want" || fail "version record lacks \"$want\""
done
wrestool -x --raw -t 16 "$dll" | od -An -tx4 -j48 -N16 | grep -q '00010000 00000000 00010000 00000000' \
  || fail "file and product version are not 1.0.0.0"
echo "$dll: PE32 DLL, exports ImportTable and Linkage, imports FSSound.dll ordinals $ordinals, no TLS, version 1.0.0.0"
