#!/usr/bin/env bash
# The main job: builds everything natively, then flies a whole circuit through the Q-58's full
# panel in the stand-in simulator (cold and dark, electrics, engine start, before taxi, taxi,
# take-off, after take-off, climb, downwind, descent, landing, taxi in and shut-down), printing
# one line per phase, and records it: a picture of the
# cockpit after each phase, a frame every second and one WAV of every sound. It ends by saying
# how to open the cockpit window.
set -euo pipefail
. "$(dirname "$0")/setup.sh"
echo "Building (native) ..."
cmake -S "$root" -B "$build/native" -G Ninja -DQ58_WERROR=ON >/dev/null
cmake --build "$build/native" -j "$jobs" >/dev/null

bin=$build/native/bin
out=$build/native/flight
rm -rf "$out"
mkdir -p "$out"
echo "Flying the Q-58 through its whole panel ($bin/panel/panel.cfg):"
"$bin/q58record" "$bin/ruk_Q58_v1_0.so" "$bin/panel/panel.cfg" "$root"/flights/*.q58 --quiet --summary \
  --every 18 --frames "$out/frames" --snapshots "$out" --wav "$out/flight.wav"
# The README's pictures of the cockpit at 1024x768: the switch panel open (after the
# electrics), the centre panel open (in the descent).
cp "$out/02_electrics.png" "$root/docs/panel_switch_panel.png"
cp "$out/10_descent.png" "$root/docs/panel_centre_panel.png"
# The gauges one by one, as they stand at cruise, lit and at night.
"$bin/q58sheet" "$bin/ruk_Q58_v1_0.so" --set airspeed=100 --set vertical_speed=512 --out "$out/gauges.png"
"$bin/q58sheet" "$bin/ruk_Q58_v1_0.so" --set airspeed=100 --set vertical_speed=512 --night --out "$out/gauges_night.png"
echo
echo "The cockpit after each phase: $out/[0-9]*.png; a frame a second: $out/frames/; the sound: $out/flight.wav"
echo "The README's pictures: $root/docs/panel_switch_panel.png and $root/docs/panel_centre_panel.png"
echo "Every gauge on its own: $out/gauges.png (lit) and $out/gauges_night.png (night)"
echo "Open the cockpit window:  $bin/q58panel      (F1 in the window lists the keys; --help lists them too)"
