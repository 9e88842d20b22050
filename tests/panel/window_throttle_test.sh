#!/usr/bin/env bash
# The cockpit window under a virtual X server: the engine started with the panel's own
# switches and buttons, then the throttle lever pushed up with the mouse, held on its upper
# half; the flight line the window prints on the P key shows the rpm risen from idle.
#   window_throttle_test.sh Q58PANEL MODULE OUT_DIR
set -euo pipefail
panel=$1 module=$2 out=$3
mkdir -p "$out"
rm -f "$out"/*.log "$out"/*.png

fail() { import -window "$wid" "$out/running.png"
echo "window throttle test: $*" >&2; exit 1; }

. "$(dirname "$0")/xvfb_window.sh"
start_display "$out"
open_window "$out/q58panel.log" --module "$module" --size 1024x768 --silent

# A gauge's screen box, and a point of it (x and y in percent of the box).
where() { "$panel" --module "$module" --size 1024x768 --where "$1"; }
point() {
  local x y w h
  read -r x y w h < <(where "$1")
  echo $((x + w * $2 / 100)) $((y + h * $3 / 100))
}
click() {
  xdotool mousemove --window "$wid" $(point "$1" "$2" "$3") click 1
  sleep 0.2
}
# The rpm of the flight line the window prints on P.
rpm() {
  local lines
  lines=$(grep -c "rpm" "$out/q58panel.log" || true)
  xdotool key --window "$wid" p
  for _ in $(seq 50); do
    [ "$(grep -c "rpm" "$out/q58panel.log" || true)" -gt "$lines" ] && break
    sleep 0.1
  done
  grep "rpm" "$out/q58panel.log" | tail -n1 | sed -n 's/.*rpm *\([0-9]*\).*/\1/p'
}

# --sync waits for the focus to move, which without a window manager it may never do.
timeout 5 xdotool windowfocus --sync "$wid" 2>/dev/null || true
# Battery, master and starter switches on the switch panel, the compressor knob on the centre
# panel, the magnetos to both (three clicks up), the starter button pressed once.
click Panel_spinace 50 50
click Spinac_baterie 50 25
click Spinac_hlavni 50 50
click Spinac_starter 50 25
click Panel_stred 50 50
click Kompresor 50 50
for _ in 1 2 3; do click Magneta 55 50; done
click Starter 50 50
sleep 1.5  # it fires, then runs up to idle
idle=$(rpm)
[ -n "$idle" ] && [ "$idle" -ge 500 ] || fail "the engine did not start: $(tail -n1 "$out/q58panel.log")"

# The throttle's upper half held for a second: the lever's increase event, repeated.
xdotool mousemove --window "$wid" $(point Plyn 50 25) mousedown 1
sleep 1
xdotool mouseup 1
sleep 1
raised=$(rpm)
[ -n "$raised" ] && [ "$raised" -ge $((idle + 200)) ] || fail "the throttle lever did not raise the rpm: $idle, then $raised ($(tail -n1 "$out/q58panel.log"))"
import -window "$wid" "$out/running.png"
echo "window throttle test: the engine started at $idle rpm, the throttle lever raised it to $raised"
