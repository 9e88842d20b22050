#!/usr/bin/env bash
# The install zip for FS2004: exactly the aircraft folder's files (the module, panel.cfg, the
# windows' pictures, the load manager beside aircraft.cfg and the readme), never a sound library; the module stripped of debug
# sections and still the DLL the simulator loads.
#   check_zip.sh ZIP REPO
set -euo pipefail
zip=$(realpath "$1") repo=$(realpath "$2")
fail() { echo "$zip: $*" >&2; exit 1; }
[ -s "$zip" ] || fail "no zip"

listing=$(cmake -E tar tf "$zip" | grep -v '/$' | sort)
pictures=$(sed -n 's/^file=//p' "$repo/aircraft/panel/panel.cfg" | tr -d '\r' | sed 's|^|panel/|')
expected=$(printf '%s\n' README_Q58_panel.txt Q58LoadManager.exe panel/panel.cfg panel/ruk_Q58_v1_0.gau $pictures | sort)
[ "$listing" = "$expected" ] || fail "holds
$listing
instead of
$expected"
echo "$listing" | grep -qi 'fssound' && fail "holds a sound library"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cmake -E tar xf "$zip")
cmp -s "$work/panel/panel.cfg" "$repo/aircraft/panel/panel.cfg" || fail "panel.cfg differs from aircraft/panel/panel.cfg"
gau=$work/panel/ruk_Q58_v1_0.gau
if i686-w64-mingw32-objdump -h "$gau" | grep -q '\.debug'; then fail "the module keeps debug sections"; fi
"$repo/tests/wine/check_module_dll.sh" "$gau" > /dev/null || fail "the packed module is not the DLL the simulator loads"
file -b "$work/Q58LoadManager.exe" | grep -q 'PE32 executable (GUI) Intel 80386' || fail "Q58LoadManager.exe is not a 32-bit Windows program"
for picture in $pictures; do
  file -b "$work/$picture" | grep -q 'PC bitmap' || fail "$picture is not a bitmap"
done
echo "$zip: $(echo "$listing" | wc -l) files, as the aircraft's folder"
