#!/usr/bin/env bash
# The cockpit window's tooltips (and its title) under a virtual X server, as a pilot meets them: each gauge
# pointed at in turn shows its own text (the module's, or the window's own for a gauge the
# module leaves without one), the sky none; a window opened or closed under a still pointer
# changes the tip to what is under it now, and the tip goes with the window it belongs to.
# The tip is read from FLTK's tooltip window, which the window names after its text.
#   tooltip_test.sh Q58PANEL MODULE OUT_DIR
set -euo pipefail
panel=$1 module=$2 out=$3
mkdir -p "$out"

fail() { echo "tooltip test: $*" >&2; exit 1; }

. "$(dirname "$0")/xvfb_window.sh"
start_display "$out"
open_window "$out/q58panel.log" --module "$module" --size 1024x768 --silent

where() { "$panel" --module "$module" --size 1024x768 --where "$1"; }
# The mapped top-level windows other than the cockpit's, as "LEFT TOP NAME" in the cockpit
# window's coordinates: the tip, if one is up.
shown_tips() {
  local ox oy
  ox=$(xwininfo -id "$wid" | sed -n 's/.*Absolute upper-left X: *//p')
  oy=$(xwininfo -id "$wid" | sed -n 's/.*Absolute upper-left Y: *//p')
  xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) "\(.*\)": .*/\1 \2/p' | while read -r id name; do
    [ "$id" = "$(printf '0x%x' "$wid")" ] && continue
    local info
    info=$(xwininfo -id "$id")
    echo "$info" | grep -q 'Map State: IsViewable' || continue
    echo "$(($(echo "$info" | sed -n 's/.*Absolute upper-left X: *//p') - ox))" \
      "$(($(echo "$info" | sed -n 's/.*Absolute upper-left Y: *//p') - oy)) $name"
  done
  return 0
}
shown_tip() { shown_tips | cut -d' ' -f3-; }
# Waits (up to 6 seconds: FLTK shows a first tip after a second) until the tip shown is
# exactly $1 ("" for none), or fails saying what is shown instead. With a gauge as $3, the tip
# must also have been laid out for the pointer at its middle (FLTK puts a tip at the pointer,
# just below it): one FLTK kept from another area keeps that area's place, whatever its name.
expect_tip() {
  local now=
  for _ in $(seq 30); do
    now=$(shown_tip)
    [ "$now" = "$1" ] && break
    sleep 0.2
  done
  [ "$now" = "$1" ] || fail "$2: the tip shown is \"$now\", not \"$1\""
  [ -n "${3:-}" ] || return 0
  local x y w h tx ty
  read -r x y w h < <(where "$3")
  read -r tx ty _ < <(shown_tips)
  [ "$tx" -eq $((x + w / 2)) ] && [ "$ty" -gt $((y + h / 2)) ] && [ "$ty" -le $((y + h / 2 + 30)) ] ||
    fail "$2: the tip is at $tx,$ty, not just below the pointer at $((x + w / 2)),$((y + h / 2))"
}
# The pointer to the middle of a gauge's box.
point_at() {
  local x y w h
  read -r x y w h < <(where "$1")
  xdotool mousemove --window "$wid" $((x + w / 2)) $((y + h / 2))
}

point_at Rychlomer
expect_tip "Airspeed: 0 km/h (0 kts)" "over the airspeed indicator" Rychlomer
point_at Vario
expect_tip "Vertical speed indicator" "over the vertical speed indicator (same row, same size)" Vario
point_at Vyskomer
expect_tip "Alt (1013 mb): 0 m / 0 ft" "over the altimeter (another row)" Vyskomer
point_at Kontrolka_minpal_L
expect_tip "Low fuel lamp, left main tank: lit with power when the tank holds less than 15 liters" \
  "over the left low-fuel lamp (the window's own text)" Kontrolka_minpal_L
xdotool mousemove --window "$wid" 500 20
expect_tip "" "over the sky"

# The switch panel opened (Shift+2) and closed again under a still pointer: the battery
# switch's tip while it is open, none before and after (the switch panel opens over the sky).
point_at Spinac_baterie
expect_tip "" "over the sky where the switch panel opens"
timeout 5 xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key shift+2
expect_tip "Battery switch" "with the switch panel opened under the pointer" Spinac_baterie
xdotool key shift+2
expect_tip "" "with the switch panel closed again"
# And over the main panel: the centre panel's magnetos once it is open (Shift+3), the window's
# own text for them.
xdotool key shift+3
point_at Magneta
expect_tip "Magnetos: 0, 1, 2, 1+2; the right half of the key steps toward 1+2, the left half back" \
  "over the magnetos (the window's own text)" Magneta
xdotool key shift+3

# With every window closed (Shift+1 closes the main panel) the title says so; no tip is left.
xdotool key shift+1
for _ in $(seq 20); do [ "$(xdotool getwindowname "$wid")" = "Q-58 panel - no window open" ] && break; sleep 0.2; done
[ "$(xdotool getwindowname "$wid")" = "Q-58 panel - no window open" ] ||
  fail "with every window closed the title reads \"$(xdotool getwindowname "$wid")\""
expect_tip "" "with every window closed"
xdotool key shift+1
point_at Rychlomer
expect_tip "Airspeed: 0 km/h (0 kts)" "over the airspeed indicator, the main panel open again" Rychlomer

# The cockpit window hidden takes its tip with it.
xdotool windowunmap --sync "$wid"
expect_tip "" "with the cockpit window hidden"
echo "tooltip test: each area's own tip, none over the sky, windows opened and closed under the pointer, gone with the window; the title with no window open"
