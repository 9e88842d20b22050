#!/usr/bin/env bash
# The cockpit window while a designer edits its panel.cfg: a gauge's x changed and saved moves
# it on the screen within a second, without a restart; a bad edit shows its error over the
# panel and on the terminal, and the panel stays as it was.
#   reload_test.sh Q58PANEL MODULE PANEL_FOLDER OUT_DIR
set -euo pipefail
panel=$1 module=$2 shipped=$3 out=$4
rm -rf "$out"
mkdir -p "$out"
cp -r "$shipped" "$out/panel"
cfg=$out/panel/panel.cfg

fail() { echo "reload test: $*" >&2; exit 1; }

. "$(dirname "$0")/xvfb_window.sh"
start_display "$out"
open_window "$out/q58panel.log" "$cfg" --module "$module" --size 1024x768 --silent

where() { "$panel" "$cfg" --module "$module" --size 1024x768 --where "$1"; }
shot() { import -window "$wid" "$out/$1.png"; }
crop() { convert "$out/$1.png" -crop "$3x$4+$2+$5" +repage "$out/$6.png"; }
# Pixels of two crops differing by more than a tenth (the clock's hands move on meanwhile).
differ() { compare -fuzz 10% -metric AE "$out/$1.png" "$out/$2.png" null: 2>&1 || true; }

read -r x y w h < <(where Hodiny)
shot before
line=$(grep -n '!Hodiny,' "$cfg" | cut -d: -f1)
# The clock 40 units to the right: the main panel is drawn a unit to a pixel at 1024 wide.
old_x=$(sed -n "${line}p" "$cfg" | sed -E 's/.*!Hodiny, *([0-9]+),.*/\1/')
sed -i -E "${line}s/!Hodiny, *[0-9]+,/!Hodiny, $((old_x + 40)),/" "$cfg"
sleep 1.2
shot moved
grep -q "saved: the panel as it is now" "$out/q58panel.log" || fail "no reload: $(cat "$out/q58panel.log")"
kill -0 "$panel_pid" 2>/dev/null || fail "q58panel ended"
read -r x2 y2 w2 h2 < <(where Hodiny)
[ "$x2" -eq $((x + 40)) ] && [ "$y2" -eq "$y" ] || fail "the clock is at $x2,$y2, not $((x + 40)),$y"
crop before "$x" "$w" "$h" "$y" clock_before
crop moved "$x2" "$w" "$h" "$y" clock_moved
crop moved "$x" "$w" "$h" "$y" old_place
same=$(differ clock_before clock_moved) gone=$(differ clock_before old_place)
[ "$same" -lt $((w * h / 20)) ] || fail "the clock does not show at its new place ($same pixels differ)"
[ "$gone" -gt $((w * h / 10)) ] || fail "the screen did not change where the clock was ($gone pixels differ)"

# A bad edit: the error on the terminal and over the window; the clock stays where it was.
sed -i "${line}s/!Hodiny,/!Hodinky,/" "$cfg"
sleep 1.2
shot bad
grep -q "panel.cfg:$line: gauge[0-9]*: unknown gauge name \"Hodinky\"" "$out/q58panel.log" ||
  fail "the bad edit's error is not on the terminal: $(cat "$out/q58panel.log")"
crop bad "$x2" "$w" "$h" "$y" clock_kept
[ "$(differ clock_moved clock_kept)" -lt $((w * h / 20)) ] || fail "the panel changed after a bad edit"
banner=$(convert "$out/bad.png" -format '%[pixel:p{3,3}]' info:)
[ "$banner" = "srgb(110,20,20)" ] || fail "no error banner over the window (the corner is $banner)"
kill -0 "$panel_pid" 2>/dev/null || fail "q58panel ended after the bad edit"
echo "reload test: the clock moved 40 px on a save; a bad save kept the panel and showed its error"
