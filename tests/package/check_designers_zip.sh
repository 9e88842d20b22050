#!/usr/bin/env bash
# The panel designers' zip: exactly the checker, the module, the stand-in sound library and the
# readme, in one folder of their own; the checker a 32-bit Windows console program without debug
# sections, the readme with CR LF line ends; and the checker runs under Wine from the unpacked
# folder on the Q-58's own panel folder (the module and sound library found beside it).
#   check_designers_zip.sh ZIP REPO PANEL_FOLDER    (the native build's bin/panel)
set -euo pipefail
zip=$(realpath "$1") repo=$(realpath "$2") panel=$(realpath "$3")
fail() { echo "$zip: $*" >&2; exit 1; }
[ -s "$zip" ] || fail "no zip"

listing=$(cmake -E tar tf "$zip" | grep -v '/$' | sort)
expected=$(printf 'q58panel/%s\n' FSSound.dll README_q58panel.txt q58panel.exe ruk_Q58_v1_0.gau | sort)
[ "$listing" = "$expected" ] || fail "holds
$listing
instead of
$expected"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cmake -E tar xf "$zip")
exe=$work/q58panel/q58panel.exe
file -b "$exe" | grep -q 'PE32 executable (console) Intel 80386' || fail "q58panel.exe is not a 32-bit Windows console program"
if i686-w64-mingw32-objdump -h "$exe" | grep -q '\.debug'; then fail "q58panel.exe keeps debug sections"; fi
"$repo/tests/wine/check_module_dll.sh" "$work/q58panel/ruk_Q58_v1_0.gau" > /dev/null || fail "the packed module is not the DLL the simulator loads"
readme=$work/q58panel/README_q58panel.txt
[ "$(grep -c $'\r$' "$readme")" -eq "$(wc -l < "$readme")" ] && [ "$(tail -c 2 "$readme" | od -An -tx1 | xargs)" = "0d 0a" ] ||
  fail "README_q58panel.txt has lines that do not end in CR LF"

# Unpacked as a designer would, it checks the Q-58's panel folder with nothing else beside it.
cp -r "$panel" "$work/panel"
export WINEPREFIX=$work/wineprefix WINEDEBUG=-all
wineboot -i > /dev/null 2>&1 || true
out=$(cd "$work/q58panel" && wine q58panel.exe --strict --check "Z:$work/panel/panel.cfg" 2>&1 | tr -d '\r') ||
  fail "the unpacked checker refused the Q-58's panel: $out"
echo "$out" | head -1 | grep -q ': 3 windows, 1 virtual cockpit texture, 72 gauges$' ||
  fail "the unpacked checker did not list the Q-58's panel: $(echo "$out" | head -3)"
echo "$zip: the checker, the module, the stand-in sound library and the readme; runs unpacked"
