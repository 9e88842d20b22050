#!/usr/bin/env bash
# Runs one scenario on the native module and on the Windows DLL under Wine, each printing
# every gauge after every update, and requires the same output and the same exit status.
set -u
native_bench=$1 native_module=$2 windows_bin=$3 script=$4 work=$5
name=$(basename "$script" .q58)
mkdir -p "$work"
export WINEPREFIX=${WINEPREFIX:-$work/wineprefix} WINEDEBUG=-all
# A prefix of our own, made once before the first run so that Wine's set-up says nothing later.
[ -d "$WINEPREFIX" ] || wineboot -i >/dev/null 2>&1 || true
# Both run from the script's folder and are given its bare file name, so the lines that name the
# script (its summary, an error's place) read the same on both.
cd "$(dirname "$script")" || exit 1
file=$(basename "$script")
"$native_bench" --trace "$native_module" "$file" >"$work/$name.native" 2>&1
native_rc=$?
wine "$windows_bin/q58bench.exe" --trace "Z:$windows_bin/ruk_Q58_v1_0.gau" "$file" >"$work/$name.windows" 2>&1
windows_rc=$?
if [ "$native_rc" != "$windows_rc" ]; then
  echo "exit status differs: native $native_rc, Windows $windows_rc"
  tail -5 "$work/$name.windows"
  exit 1
fi
if ! diff -u "$work/$name.native" "$work/$name.windows" >"$work/$name.diff"; then
  echo "output differs between the native module and the Windows DLL:"
  head -40 "$work/$name.diff"
  exit 1
fi
echo "$name: identical on both builds ($(wc -l <"$work/$name.native") lines, exit $native_rc)"
[ "$native_rc" = 0 ]
