#!/usr/bin/env bash
# Q58LoadManager.exe as it is shipped: a 32-bit Windows GUI program that imports only the
# system's DLLs (the C++ runtime linked in), with DEP and ASLR, the version record, the
# 32 x 32 256-colour icon and the JPEG picture among its resources.
# usage: check_windows_exe.sh Q58LoadManager.exe
set -euo pipefail
exe=$1
fail() { echo "$exe: $*"; exit 1; }
dump=$(i686-w64-mingw32-objdump -p "$exe")

file -b "$exe" | grep -q 'PE32 executable (GUI) Intel 80386' || fail "not a 32-bit GUI program: $(file -b "$exe")"
grep -Eq '^Subsystem[[:space:]]+00000002' <<<"$dump" || fail "not of the Windows GUI subsystem"
flags=$(awk '/^DllCharacteristics/ {print $2}' <<<"$dump")
(( 16#$flags & 0x40 )) || fail "no ASLR (DYNAMIC_BASE)"
(( 16#$flags & 0x100 )) || fail "no DEP (NX_COMPAT)"

# The system's own DLLs only (msvcrt.dll is the C library of every Windows; libstdc++, libgcc
# and winpthreads are linked in).
allowed=" KERNEL32.dll USER32.dll GDI32.dll ole32.dll OLEAUT32.dll SHELL32.dll msvcrt.dll "
dlls=$(awk '/DLL Name:/ {print $3}' <<<"$dump")
[ -n "$dlls" ] || fail "no imports found"
for dll in $dlls; do
  [[ $allowed == *" $dll "* ]] || fail "imports $dll, not a system DLL"
done

version=$(wrestool -x --raw -t 16 "$exe" | strings -el)
for want in "Q-58 Load Manager" "Q58LoadManager.exe" "1.0.0"; do
  grep -qx "$want" <<<"$version" || fail "version record lacks \"$want\""
done
icon=$(wrestool -x -t 14 "$exe" >"${TMPDIR:-/tmp}/q58lm-icon.$$.ico" && icotool -l "${TMPDIR:-/tmp}/q58lm-icon.$$.ico")
rm -f "${TMPDIR:-/tmp}/q58lm-icon.$$.ico"
grep -q -- '--width=32 --height=32 --bit-depth=8' <<<"$icon" || fail "no 32 x 32 256-colour icon: $icon"
[ "$(wrestool -x --raw -t 10 -n 101 "$exe" | head -c 3 | od -An -tx1 | tr -d ' ')" = ffd8ff ] || fail "no JPEG picture (RCDATA 101)"
echo "$exe: PE32 GUI program, imports $(tr '\n' ' ' <<<"$dlls"); DEP and ASLR; version record, icon and picture"
