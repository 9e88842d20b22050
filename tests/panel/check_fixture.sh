#!/usr/bin/env bash
# One panel folder of tests/panel/fixtures through q58panel's checker, its whole transcript
# (every command's standard error, standard output and exit status) against the folder's
# `expected` file:
#   q58panel --check panel.cfg          every error and warning, then the listing
#   q58panel --strict --check panel.cfg
#   q58panel panel.cfg --where GAUGE    for each gauge named in the folder's `where` file
# The folder's `pictures` file names the window pictures to make beside panel.cfg ("NAME WxH",
# 24-bit bitmaps made here with ImageMagick). Each command runs in a copy of the folder and is
# given the bare name panel.cfg, so that the text is the same on every build.
#   check_fixture.sh native Q58PANEL MODULE FIXTURE OUT
#   check_fixture.sh wine   WINDOWS_BIN FIXTURE OUT     q58panel.exe under Wine, the same file
#     expected (its line ends, Windows' CR LF, are required and then taken off)
#   add --update after the arguments to write `expected` from the run instead
set -uo pipefail
mode=$1
shift
if [ "$mode" = native ]; then
  panel=$1 module=$2 fixture=$3 out=$4
  shift 4
else
  bin=$1 fixture=$2 out=$3
  shift 3
  export WINEPREFIX=${WINEPREFIX:-$(dirname "$out")/wineprefix} WINEDEBUG=-all
  # A prefix of our own, made once before the first run so that Wine's set-up says nothing later.
  mkdir -p "$(dirname "$WINEPREFIX")"
  [ -d "$WINEPREFIX" ] || wineboot -i >/dev/null 2>&1 || true
fi
update=${1:-}
name=$(basename "$fixture")
fail() { echo "$name ($mode): $*" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out/folder"
cp "$fixture/panel.cfg" "$out/folder/"
if [ -f "$fixture/pictures" ]; then
  while read -r picture size; do
    convert -size "$size" xc:#405060 -type TrueColor BMP3:"$out/folder/$picture" || fail "cannot make $picture"
  done < "$fixture/pictures"
fi

run() {
  echo "\$ q58panel $*"
  if [ "$mode" = native ]; then
    (cd "$out/folder" && "$panel" "$@" --module "$module") > "$out/stdout" 2> "$out/stderr"
  else
    (cd "$out/folder" && wine "$bin/q58panel.exe" "$@" --module "Z:$bin/ruk_Q58_v1_0.gau") > "$out/stdout" 2> "$out/stderr"
  fi
  local status=$?
  if [ "$mode" = wine ]; then
    for stream in stdout stderr; do
      # Every line ends in CR LF, as Windows' programs write them; then compared without the CRs.
      if [ -s "$out/$stream" ] && grep -qv $'\r$' "$out/$stream"; then
        fail "a line of $stream without CR LF: $(grep -v $'\r$' "$out/$stream" | head -1)"
      fi
      tr -d '\r' < "$out/$stream" > "$out/$stream.lf" && mv "$out/$stream.lf" "$out/$stream"
    done
  fi
  cat "$out/stderr" "$out/stdout"
  echo "exit $status"
}

{
  run --check panel.cfg
  run --strict --check panel.cfg
  if [ -f "$fixture/where" ]; then
    while read -r gauge; do run panel.cfg --where "$gauge"; done < "$fixture/where"
  fi
} > "$out/transcript"

if [ "$update" = --update ]; then
  cp "$out/transcript" "$fixture/expected"
  echo "$name: expected written"
  exit 0
fi
diff -u "$fixture/expected" "$out/transcript" > "$out/diff" || { head -60 "$out/diff"; fail "the transcript differs"; }
echo "$name ($mode): as expected ($(wc -l < "$out/transcript") lines)"
