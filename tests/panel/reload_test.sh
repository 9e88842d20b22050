#!/usr/bin/env bash
# The cockpit window while a designer edits its panel.cfg: a gauge's x changed and saved moves
# it on the screen within a second, without a restart; a bad edit shows its error over the
# panel and on the terminal, and the panel stays as it was; so does a save that reads but cannot
# be drawn; and a picture first named in a failed save is watched, so that adding it shows the
# panel.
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

saves() { grep -c "saved: the panel as it is now" "$out/q58panel.log" || true; }
wait_saves() {  # until the log counts $1 good saves, at most 10 s
  for _ in $(seq 100); do [ "$(saves)" -ge "$1" ] && return 0; sleep 0.1; done
  fail "no reload ($1 saves expected): $(cat "$out/q58panel.log")"
}
wait_log() {  # until the log holds a line matching $1, at most 10 s; then the screen a frame on
  for _ in $(seq 100); do grep -q "$1" "$out/q58panel.log" && sleep 0.3 && return 0; sleep 0.1; done
  fail "$2: $(tail -5 "$out/q58panel.log")"
}

read -r x y w h < <(where Hodiny)
shot before
line=$(grep -n '!Hodiny,' "$cfg" | cut -d: -f1)
# The clock 40 units to the right: the main panel is drawn a unit to a pixel at 1024 wide.
old_x=$(sed -n "${line}p" "$cfg" | sed -E 's/.*!Hodiny, *([0-9]+),.*/\1/')
sed -i -E "${line}s/!Hodiny, *[0-9]+,/!Hodiny, $((old_x + 40)),/" "$cfg"
wait_saves 1
sleep 0.3
shot moved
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
wait_log "panel.cfg:$line: gauge[0-9]*: unknown gauge name \"Hodinky\"" "the bad edit's error is not on the terminal"
shot bad
crop bad "$x2" "$w" "$h" "$y" clock_kept
[ "$(differ clock_moved clock_kept)" -lt $((w * h / 20)) ] || fail "the panel changed after a bad edit"
banner=$(convert "$out/bad.png" -format '%[pixel:p{3,3}]' info:)
[ "$banner" = "srgb(110,20,20)" ] || fail "no error banner over the window (the corner is $banner)"
kill -0 "$panel_pid" 2>/dev/null || fail "q58panel ended after the bad edit"

# The bad edit undone: the panel as saved again.
sed -i "${line}s/!Hodinky,/!Hodiny,/" "$cfg"
wait_saves 2

# A save that reads but cannot be drawn: a pop-up ten units square shown over the screen's whole
# height, holding a clock a thousand units wide, which would be a picture of 76800 pixels a side.
# The first draw fails; the last good panel stays, with the error over it.
sed -i 's/^window02=Centre Panel\r\?$/&\nwindow03=Magnifier/' "$cfg"
printf '[Window03]\nsize_mm=10,10\nposition=0\nwindow_size_ratio=1.0\nident=50\ngauge00=ruk_Q58_v1_0!Hodiny, 0, 0, 1000, 1000\n' >> "$cfg"
wait_log "gauge \"Hodiny\": .*76800" "the failed draw is not on the terminal"
kill -0 "$panel_pid" 2>/dev/null || fail "q58panel ended on a panel it cannot draw: $(tail -5 "$out/q58panel.log")"
shot undrawable
[ "$(saves)" -eq 2 ] || fail "the panel that cannot be drawn was taken"
crop undrawable "$x2" "$w" "$h" "$y" clock_after_failed_draw
[ "$(differ clock_moved clock_after_failed_draw)" -lt $((w * h / 20)) ] || fail "the panel changed after a failed draw"
banner=$(convert "$out/undrawable.png" -format '%[pixel:p{3,3}]' info:)
[ "$banner" = "srgb(110,20,20)" ] || fail "no error banner after the failed draw (the corner is $banner)"

# The pop-up with a picture that is not there yet: a failed save. Adding the picture, without
# saving panel.cfg again, shows the panel.
sed -i 's/^gauge00=ruk_Q58_v1_0!Hodiny, 0, 0, 1000, 1000$/file=q58_magnifier.bmp/' "$cfg"
wait_log 'file="q58_magnifier.bmp": no such picture' "the missing picture is not on the terminal"
cp "$out/panel/q58_main.bmp" "$out/panel/q58_magnifier.bmp"
wait_saves 3
kill -0 "$panel_pid" 2>/dev/null || fail "q58panel ended"
echo "reload test: the clock moved 40 px on a save; a bad save and a save that cannot be drawn kept the panel and" \
  "showed their errors; a picture a failed save named was seen when it came"
