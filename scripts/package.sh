#!/usr/bin/env bash
# The install zip for FS2004 alone: the native generators whose files the cross build reads (the
# module's bitmaps, sounds and resource script, the load manager's picture and icon, the panel
# windows' pictures), the Release cross build of the module and the load manager, cpack, and the
# check of what the zip holds; then beside it the panel designers' zip (the Windows checker
# q58panel.exe with the module) and its check. It ends by saying where the zips are.
set -euo pipefail
. "$(dirname "$0")/setup.sh"
echo "== the files the cross build reads (native generators)"
cmake -S "$root" -B "$build/native" -G Ninja -DQ58_WERROR=ON >/dev/null
cmake --build "$build/native" -j "$jobs" --target q58_resources q58lm_win32_assets q58_panel_folder

echo "== install zip (the Windows module and load manager as released, with panel.cfg and its pictures)"
cmake -S "$root" -B "$build/package" -G Ninja -DQ58_WERROR=ON -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" -DQ58_RESOURCE_DIR="$build/native/bin" \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$build/package" -j "$jobs" --target ruk_Q58_v1_0 Q58LoadManager
(cd "$build/package" && cpack -G ZIP >/dev/null)
"$root/tests/package/check_zip.sh" "$build/package/Q58_panel_FS2004_1.0.0.zip" "$root"

echo "== panel designers' zip (q58panel.exe, the checker, with the module it reads panels against)"
cmake --build "$build/package" -j "$jobs" --target q58_designers_zip
"$root/tests/package/check_designers_zip.sh" "$build/package/Q58_panel_designer_tools_1.0.0.zip" "$root" \
  "$build/native/bin/panel"
echo "The install zip: $build/package/Q58_panel_FS2004_1.0.0.zip"
echo "The panel designers' zip: $build/package/Q58_panel_designer_tools_1.0.0.zip"
