#!/usr/bin/env bash
# The resources of the Windows DLL as outside tools see them: icoutils' wrestool lists and
# extracts them, ImageMagick's identify and file(1) read each bitmap, soxi each sound. The
# listing must hold exactly the bitmaps and sounds of the expected tables (types, ids, the
# name, languages) and one version record; each bitmap must be an 8-bit, 256-colour Windows
# BMP of its size (the see-through plates all palette black), each sound a mono 22050 Hz PCM
# WAV of its bit depth and byte size; the version strings must be the module's.
#   usage: check_pe_resources.sh <module.gau> <expected_bitmaps.txt> <expected_sounds.txt>
set -euo pipefail
dll=${1:?usage: check_pe_resources.sh <module.gau> <expected_bitmaps.txt> <expected_sounds.txt>}
bitmaps=${2:?expected bitmap table}
sounds=${3:?expected sound table}
for tool in wrestool identify file soxi; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL $*"; failed=1; }

# Expected rows: "id w h lang fill" per bitmap and language, "id bits bytes" per sound.
awk '!/^#/ && NF >= 5 && $2 != "absent" { n = split($4, l, ","); for (i = 1; i <= n; i++) print $1, $2, $3, l[i], $5 }' \
  "$bitmaps" >"$work/bitmaps"
awk '!/^#/ && NF >= 3 { print $1, $2, $3 }' "$sounds" >"$work/sounds"
[ -s "$work/bitmaps" ] && [ -s "$work/sounds" ] || { echo "empty expected tables"; exit 1; }

# 1. The listing: bitmaps by id (or name) and language, sounds by id, one version record, nothing else.
wrestool -l "$dll" >"$work/listing"
sed -nE "s/^--type=2 --name='?([^' ]+)'? --language=([0-9]+) .*/\1 \2/p" "$work/listing" | sort >"$work/got_bitmaps"
awk '{ print $1, $4 }' "$work/bitmaps" | sort >"$work/want_bitmaps"
if ! diff "$work/want_bitmaps" "$work/got_bitmaps" >"$work/diff"; then
  fail "bitmap resources (id language; < expected only, > in the DLL only):"
  sed 's/^/  /' "$work/diff" | grep '^  [<>]'
fi
sed -nE "s/^--type='SOUND' --name=([0-9]+) --language=[0-9]+ \[offset=0x[0-9a-f]+ size=([0-9]+)\]$/\1 \2/p" \
  "$work/listing" | sort >"$work/got_sounds"
awk '{ print $1, $3 }' "$work/sounds" | sort >"$work/want_sounds"
if ! diff "$work/want_sounds" "$work/got_sounds" >"$work/diff"; then
  fail "SOUND resources (id bytes; < expected only, > in the DLL only):"
  sed 's/^/  /' "$work/diff" | grep '^  [<>]'
fi
others=$(grep -vE "^--type=2 |^--type='SOUND' " "$work/listing" || true)
[ "$(echo "$others" | sed -E 's/ --language=[0-9]+ .*//')" = "--type=16 --name=1" ] ||
  fail "resources other than bitmaps and sounds should be one version record, found: $others"

# 2. Each bitmap as a file: wrestool puts the 14-byte file header back in front of the resource.
mkdir "$work/bmp"
while read -r id lang; do
  wrestool -x -t 2 -n "$id" -L "$lang" "$dll" >"$work/bmp/${id}_$lang.bmp"
done <"$work/got_bitmaps"
(
  cd "$work/bmp"
  { identify -format '%f %m %w %h %z %[max]\n' -- *.bmp || true; } | sed 's/\.bmp / /' | sort >"$work/identify"
  { identify -- *.bmp || true; } | sed -nE 's/^([^ ]+)\.bmp BMP3 .* ([0-9]+)c [0-9]+B .*/\1 \2/p' | sort >"$work/colours"
  file --no-pad -- *.bmp | sed -nE 's/^([^:]+)\.bmp: PC bitmap, Windows 3\.x format, [0-9]+ x -?[0-9]+ x ([0-9]+),.*/\1 \2/p' |
    sort >"$work/file"
)
while read -r id w h lang fill; do
  key=${id}_$lang
  [ -s "$work/bmp/$key.bmp" ] || continue  # missing from the listing: reported above
  read -r _ format gw gh depth max < <(grep "^$key " "$work/identify" || echo "$key none")
  [ "$format $gw $gh $depth" = "BMP3 $w $h 8" ] ||
    fail "bitmap $id ($lang): identify says '$format ${gw:-} ${gh:-} ${depth:-}-bit', expected BMP3 ${w}x$h 8-bit"
  [ "$(grep "^$key " "$work/colours" | cut -d' ' -f2)" = 256 ] ||
    fail "bitmap $id ($lang): colour map '$(grep "^$key " "$work/colours" | cut -d' ' -f2)', expected 256 entries"
  [ "$(grep "^$key " "$work/file" | cut -d' ' -f2)" = 8 ] ||
    fail "bitmap $id ($lang): file(1) does not see 8 bits per pixel: $(file -b "$work/bmp/$key.bmp")"
  if [ "$fill" = clear ] && [ "${max:-}" != 0 ]; then fail "bitmap $id ($lang) should be all palette black, brightest value $max"; fi
done <"$work/bitmaps"

# 3. Each sound, extracted as stored.
while read -r id bits bytes; do
  f="$work/$id.wav"
  wrestool -x --raw -t SOUND -n "$id" "$dll" >"$f"
  [ "$(stat -c %s "$f")" = "$bytes" ] || { fail "sound $id: $(stat -c %s "$f") bytes, expected $bytes"; continue; }
  got="$(soxi -t "$f") $(soxi -r "$f") $(soxi -c "$f") $(soxi -b "$f")"
  [ "$got" = "wav 22050 1 $bits" ] || fail "sound $id: soxi says type, rate, channels, bits '$got', expected 'wav 22050 1 $bits'"
  encoding=$(soxi -e "$f")
  case "$bits:$encoding" in
    "8:Unsigned Integer PCM" | "16:Signed Integer PCM") ;;
    *) fail "sound $id: encoding '$encoding' for $bits bits" ;;
  esac
done <"$work/sounds"

# 4. The version strings, each under its own key.
wrestool -x --raw -t 16 "$dll" | strings -el >"$work/version"
for pair in "FileVersion=1.0.0" "ProductVersion=1.0.0" "FileDescription=Gauge for MS Flight Simulator 2004"; do
  key=${pair%%=*} want=${pair#*=}
  got=$(grep -A1 -x "$key" "$work/version" | sed -n 2p)
  [ "$got" = "$want" ] || fail "version string $key is '$got', expected '$want'"
done

if [ "$failed" = 0 ]; then
  echo "$dll: $(wc -l <"$work/bitmaps") bitmaps and $(wc -l <"$work/sounds") sounds as expected, version strings 1.0.0"
fi
exit "$failed"
