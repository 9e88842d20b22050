#!/usr/bin/env bash
# The cockpit window under a virtual X server, used as a pilot would: open the switch panel by
# its button, throw the battery, instruments and master switches, see the master lever (and
# every powered instrument the module has) change on the screen, hear the clicks, close the
# switch panel by its cross and see the main panel as it was; F2 shows the checklist.
#   window_test.sh Q58PANEL MODULE OUT_DIR
set -euo pipefail
panel=$1 module=$2 out=$3
mkdir -p "$out"
rm -f "$out"/*.png "$out/audio.raw"

fail() { echo "window test: $*" >&2; exit 1; }

. "$(dirname "$0")/xvfb_window.sh"
start_display "$out"
# The disk driver stands in for a sound card: what would be heard is written to a file.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/audio.raw" open_window "$out/q58panel.log" --module "$module" --size 1024x768

where() { "$panel" --module "$module" --size 1024x768 --where "$1"; }
shot() { import -window "$wid" "$out/$1.png"; }
# Clicks a gauge at a fraction of its box (x and y in percent), then lets a few updates pass.
click() {
  local x y w h
  read -r x y w h < <(where "$1")
  xdotool mousemove --window "$wid" $((x + w * $2 / 100)) $((y + h * $3 / 100)) click 1
  sleep 0.4
}
# How many pixels of a gauge's box differ between two screenshots.
changed() {
  local x y w h
  read -r x y w h < <(where "$1")
  convert "$out/$2.png" -crop "${w}x${h}+${x}+${y}" +repage "$out/a.png"
  convert "$out/$3.png" -crop "${w}x${h}+${x}+${y}" +repage "$out/b.png"
  compare -metric AE "$out/a.png" "$out/b.png" null: 2>&1 || true
}

shot closed
click Panel_spinace 50 50
shot opened
[ "$(changed Spinac_hlavni closed opened)" -gt 0 ] || fail "Panel_spinace did not open the switch panel"
# The title names the windows open.
title=$(xdotool getwindowname "$wid")
[ "$title" = "Q-58 panel - Main Panel, Switch Panel" ] || fail "the title reads \"$title\""

click Spinac_baterie 50 25
click Spinac_pristroje 50 25
# Fly a turn with the keys (throttle, speed, altitude, bank: the engine is stopped, so the
# aircraft slewed up glides), so the turn pointer has something to show once it has power.
# --sync waits for the focus to move, which without a window manager it may never do.
timeout 5 xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key --repeat 12 Page_Up
xdotool key --repeat 16 s
xdotool key --repeat 5 a
xdotool key --repeat 10 Right
sleep 1
xdotool key p
sleep 0.2
grep -q "bank +20" "$out/q58panel.log" || fail "the keys did not fly the aircraft: $(cat "$out/q58panel.log")"
shot before_master
click Spinac_hlavni 50 50
shot after_master
[ "$(changed Spinac_hlavni before_master after_master)" -gt 0 ] || fail "the master switch's lever did not move"
click Panel_close_A 50 50
shot closed_again
# Closed, the master lever's place shows the main panel again (whose instruments fly on, so it
# is not the picture from before the flight).
[ "$(changed Spinac_hlavni after_master closed_again)" -gt 0 ] || fail "Panel_close_A did not close the switch panel"
# The instruments the master switch powers, as far as the module has them: in the turn now,
# with power, they show it.
for g in Zatackomer; do
  if where "$g" > /dev/null 2>&1; then
    [ "$(changed "$g" closed closed_again)" -gt 0 ] || fail "$g did not come alive with the master switch"
  else
    echo "window test: $g is not in the module yet"
  fi
done

# F2 shows the checklist in a window of its own.
timeout 5 xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key F2
for _ in $(seq 50); do xdotool search --name "^Q-58 checklist$" > /dev/null 2>&1 && break; sleep 0.1; done
xdotool search --name "^Q-58 checklist$" > /dev/null 2>&1 || fail "F2 did not show the checklist"

# Four switch clicks were played to the (disk) sound card: the file holds more than silence.
sleep 0.5
[ -s "$out/audio.raw" ] || fail "nothing was played to the sound card"
[ "$(tr -d '\000' < "$out/audio.raw" | head -c 1000 | wc -c)" -gt 100 ] || fail "the sound card heard only silence"
grep -q "no sound card" "$out/q58panel.log" && fail "q58panel found no sound card: $(cat "$out/q58panel.log")"
# Without a sound card it says so once and goes on, silent.
kill "$panel_pid"
wait "$panel_pid" 2>/dev/null || true
SDL_AUDIODRIVER=no_such_driver "$panel" --module "$module" --size 640x480 > "$out/silent.log" 2>&1 &
panel_pid=$!
# A loaded machine takes its time to start the program: wait for its word, up to 20 seconds.
for _ in $(seq 200); do
  grep -q 'no sound card' "$out/silent.log" && break
  sleep 0.1
done
sleep 0.5  # and it goes on running after saying it
kill -0 "$panel_pid" 2>/dev/null || fail "q58panel without a sound card ended: $(cat "$out/silent.log")"
[ "$(grep -c 'no sound card' "$out/silent.log")" -eq 1 ] || fail "without a sound card: $(cat "$out/silent.log")"
echo "window test: switch panel opened and closed, master lever moved, checklist shown, clicks heard; silent without a sound card"
