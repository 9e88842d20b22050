#!/usr/bin/env bash
# The main job: builds everything natively, then flies a whole circuit through the Q-58's full
# panel in the stand-in simulator (cold and dark, electrics, engine start, before taxi, taxi,
# take-off, after take-off, climb, downwind, descent, landing, taxi in and shut-down), printing
# one line per phase with the windows open, and records it: a picture of the
# cockpit after each phase, a frame every second and one WAV of every sound; then the same
# flight on the wide-screen panel at 1366x768, a picture after each phase. It ends by saying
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
# The same flight on the wide-screen panel at 1366x768, a picture after each phase.
echo "The same flight on the wide-screen panel ($bin/panel.wide/panel.cfg) at 1366x768:"
"$bin/q58record" "$bin/ruk_Q58_v1_0.so" "$bin/panel.wide/panel.cfg" "$root"/flights/*.q58 --quiet --size 1366x768 \
  --snapshots "$out/wide"
# The README's pictures: at 1024x768 after the engine start (both pop-ups open) and after the
# take-off (the switch panel open); the wide panel at 1366x768 after the take-off.
cp "$out/03_engine_start.png" "$root/docs/panel_engine_start.png"
cp "$out/07_after_takeoff.png" "$root/docs/panel_after_takeoff.png"
cp "$out/wide/07_after_takeoff.png" "$root/docs/panel_wide_after_takeoff.png"
# The gauges one by one, as they stand at cruise, lit and at night.
"$bin/q58sheet" "$bin/ruk_Q58_v1_0.so" --set airspeed=100 --set vertical_speed=512 --out "$out/gauges.png"
"$bin/q58sheet" "$bin/ruk_Q58_v1_0.so" --set airspeed=100 --set vertical_speed=512 --night --out "$out/gauges_night.png"
echo
echo "The cockpit after each phase: $out/[0-9]*.png; a frame a second: $out/frames/; the sound: $out/flight.wav"
echo "The wide panel at 1366x768 after each phase: $out/wide/[0-9]*.png"
echo "The README's pictures: $root/docs/panel_engine_start.png, panel_after_takeoff.png and panel_wide_after_takeoff.png"
echo "The checklist, cold and dark to shut-down:  $bin/q58panel --checklist   (F2 in the window)"
echo "Every gauge on its own: $out/gauges.png (lit) and $out/gauges_night.png (night)"
echo "Open the cockpit window:  $bin/q58panel      (F1 in the window lists the keys; --help lists them too)"
echo "The wide-screen panel:    $bin/q58panel --panel $bin/panel.wide/panel.cfg --size 1366x768"
