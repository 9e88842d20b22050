#!/usr/bin/env bash
# The build's three generators as programs: a bad option or argument is exit 2 with CLI11's
# message, a failure to make or write what they make is exit 1 with the program's name.
set -u
bitmaps=$1 sounds=$2 panel_art=$3 work=$4
. "$(dirname "$0")/../expect_status.sh"
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1

: >a_file
expect 2 "--frobnicate" "$bitmaps" --out out --frobnicate
expect 2 "--out is required" "$bitmaps"
expect 1 "q58_bitmaps: cannot create the folder $work/a_file/x" "$bitmaps" --out "$work/a_file/x"
expect 2 "folder is required" "$sounds"
expect 2 "not expected: other" "$sounds" out other
expect 1 "q58_sound_synth:" "$sounds" "$work/a_file/x"
expect 2 "--frobnicate" "$panel_art" --frobnicate panel.cfg --out out
expect 1 "missing.cfg: cannot read the file" "$panel_art" missing.cfg --out out
printf '[Window Titles]\nwindow00=Main\n[Window00]\nsize_mm=100\nfile=main.bmp\n' >panel.cfg
mkdir -p pictures/main.bmp  # a folder where the picture goes: the write fails, and leaves no part file
expect 1 "q58_panel_art: cannot write pictures/main.bmp" "$panel_art" panel.cfg --out pictures
[ ! -e pictures/main.bmp.part ] || { echo "FAILED: a part file left"; failures=$((failures + 1)); }
"$sounds" sounds >/dev/null 2>&1 && [ -s sounds/sounds.rc ] && ! ls sounds/sounds/*.part >/dev/null 2>&1 ||
  { echo "FAILED: the sounds were not written whole"; failures=$((failures + 1)); }

[ "$failures" = 0 ] && echo "every exit status as described"
[ "$failures" = 0 ]
