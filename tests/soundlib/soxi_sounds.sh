#!/usr/bin/env bash
# Checks the synthesised SOUND resources with sox's own reader: each must be a WAV, mono,
# 22050 Hz, of the bit depth and file size the module's recordings have.
#   usage: soxi_sounds.sh <folder with 8192.wav .. 8208.wav>
set -euo pipefail
dir=${1:?usage: soxi_sounds.sh <sounds folder>}

# id bits bytes
expected="
8192 8 614
8193 8 2180
8194 16 1168
8195 8 1646
8196 16 27728
8197 16 22226
8198 8 2024
8199 8 5464
8200 8 26784
8201 16 17742
8202 8 928
8203 16 15690
8204 8 1030
8205 8 840
8206 16 13396
8207 8 850
8208 8 4584"

failed=0
fail() { echo "FAIL $1: $2"; failed=1; }
while read -r id bits bytes; do
  [ -z "$id" ] && continue
  f="$dir/$id.wav"
  [ -f "$f" ] || { fail "$id" "$f is missing"; continue; }
  [ "$(soxi -t "$f")" = wav ] || fail "$id" "type $(soxi -t "$f")"
  [ "$(soxi -r "$f")" = 22050 ] || fail "$id" "rate $(soxi -r "$f")"
  [ "$(soxi -c "$f")" = 1 ] || fail "$id" "channels $(soxi -c "$f")"
  [ "$(soxi -b "$f")" = "$bits" ] || fail "$id" "bits $(soxi -b "$f"), expected $bits"
  encoding=$(soxi -e "$f")
  case "$bits:$encoding" in
    "8:Unsigned Integer PCM" | "16:Signed Integer PCM") ;;
    *) fail "$id" "encoding '$encoding' for $bits bits" ;;
  esac
  [ "$(stat -c %s "$f")" = "$bytes" ] || fail "$id" "size $(stat -c %s "$f"), expected $bytes"
  samples=$(soxi -s "$f")
  [ $((samples * bits / 8 + 44)) = "$bytes" ] || fail "$id" "$samples samples do not fill $bytes bytes"
done <<<"$expected"

[ "$failed" = 0 ] && echo "all 17 SOUND resources check out with soxi"
exit "$failed"
