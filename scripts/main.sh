#!/usr/bin/env bash
# The main job: builds everything natively and flies a short scenario in the stand-in
# simulator, printing update by update what every instrument shows as it changes; then it
# draws every gauge.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${Q58_BUILD_DIR:-$root/build}
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8

"$root/scripts/bootstrap.sh"
cmake -S "$root" -B "$build/native" -G Ninja -DQ58_WERROR=ON >/dev/null
cmake --build "$build/native" -j "$jobs"
"$build/native/bin/q58bench" --trace "$build/native/bin/ruk_Q58_v1_0.so" "$root/scenarios/flight.q58"
# ... and draws the panel's gauges as they stand at cruise, lit and at night.
"$build/native/bin/q58sheet" "$build/native/bin/ruk_Q58_v1_0.so" --set airspeed=100 --set vertical_speed=512 \
  --out "$build/native/panel.png"
"$build/native/bin/q58sheet" "$build/native/bin/ruk_Q58_v1_0.so" --set airspeed=100 --set vertical_speed=512 \
  --night --out "$build/native/panel_night.png"
echo "The gauges drawn: $build/native/panel.png (lit) and $build/native/panel_night.png (night)"
