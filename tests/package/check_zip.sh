#!/usr/bin/env bash
# The install zip for FS2004: exactly the aircraft folder's files (the two panel folders, panel and
# panel.wide, each with the module, its panel.cfg and the windows' pictures; the load manager beside
# aircraft.cfg, the readme and the checklist), never a sound library; the module without debug
# sections, the DLL the simulator loads, as a native toolchain makes it; the readme and the
# checklist with CR LF line ends.
#   check_zip.sh ZIP REPO
set -euo pipefail
zip=$(realpath "$1") repo=$(realpath "$2")
fail() { echo "$zip: $*" >&2; exit 1; }
[ -s "$zip" ] || fail "no zip"

listing=$(cmake -E tar tf "$zip" | grep -v '/$' | sort)
folders="panel panel.wide"
pictures=$(for f in $folders; do sed -n 's/^file=//p' "$repo/aircraft/$f/panel.cfg" | tr -d '\r' | sed "s|^|$f/|"; done)
expected=$(printf '%s\n' README_Q58_panel.txt Q58_checklist.txt Q58LoadManager.exe $pictures \
  $(for f in $folders; do echo "$f/panel.cfg $f/ruk_Q58_v1_0.gau"; done) | tr ' ' '\n' | sort)
[ "$listing" = "$expected" ] || fail "holds
$listing
instead of
$expected"
echo "$listing" | grep -qi 'fssound' && fail "holds a sound library"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cmake -E tar xf "$zip")
for f in $folders; do
  cmp -s "$work/$f/panel.cfg" "$repo/aircraft/$f/panel.cfg" || fail "$f/panel.cfg differs from aircraft/$f/panel.cfg"
done
cmp -s "$work/panel/ruk_Q58_v1_0.gau" "$work/panel.wide/ruk_Q58_v1_0.gau" || fail "the two panel folders hold different modules"
gau=$work/panel/ruk_Q58_v1_0.gau
if i686-w64-mingw32-objdump -h "$gau" | grep -q '\.debug'; then fail "the module keeps debug sections"; fi
"$repo/tests/wine/check_module_dll.sh" "$gau" > /dev/null || fail "the packed module is not the DLL the simulator loads"

# The module as a native Windows toolchain makes it, read by objdump and by an independent PE
# reader (pefile), which must agree: a GUI-subsystem DLL, its resources read-only, no unwind
# tables in code built without exceptions.
objdump_facts() {
  local p h
  p=$(i686-w64-mingw32-objdump -p "$1") h=$(i686-w64-mingw32-objdump -h "$1")
  echo "$p" | awk '/^Characteristics/ {print "characteristics " tolower($2)}'
  echo "$p" | awk '/^Subsystem/ {print "subsystem " ($2 + 0 == 2 ? "gui" : $2 + 0 == 3 ? "console" : $2 + 0)}'
  echo "exports $(echo "$p" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | awk '/^[[:space:]]*\[ *[0-9]+\]/ {print $NF}' | sort | xargs)"
  echo "$p" | awk '/DLL Name:/ {dll = $3; next} dll != "" && /^$/ {print "imports " dll " " list; dll = ""; list = ""; next}
                   dll != "" && /<none>/ {list = (list == "" ? "" : list " ") $2}' | awk '{d = $1 " " $2; $1 = $2 = ""; n = split($0, o, " ");
                   for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (o[j] + 0 < o[i] + 0) {t = o[i]; o[i] = o[j]; o[j] = t}
                   s = d; for (i = 1; i <= n; i++) s = s " " o[i]; print s}'
  echo "$h" | awk '/^ *[0-9]+ / {name = $2; getline; if (name ~ /^(\.debug|\/)/) next;
                   print "section " name " r" (index($0, "READONLY") ? "-" : "w") (index($0, "CODE") ? "x" : "-")}'
}
by_objdump=$(objdump_facts "$gau") by_pefile=$(/usr/bin/python3 "$repo/tests/package/pe_facts.py" "$gau")
[ "$by_objdump" = "$by_pefile" ] || fail "objdump and pefile read the module differently:
$(diff <(echo "$by_objdump") <(echo "$by_pefile"))"
echo "$by_pefile" | grep -qx 'subsystem gui' || fail "the module is not of the Windows GUI subsystem"
echo "$by_pefile" | grep -qx 'section .rsrc r--' || fail "the module's resources are not read-only"
echo "$by_pefile" | grep -q '^section .eh_frame ' && fail "the module carries unwind tables (.eh_frame)"
characteristics=$(echo "$by_pefile" | sed -n 's/^characteristics //p')
# An executable image (0x0002) for 32-bit words (0x0100) that is a DLL (0x2000).
(( (characteristics & 0x2102) == 0x2102 )) || fail "the module's characteristics $characteristics are not a 32-bit DLL's"

# The readme and the checklist open in the Notepad of the simulator's time: CR LF at the end of
# every line; the checklist is the text the cockpit window shows.
for text in README_Q58_panel.txt Q58_checklist.txt; do
  [ "$(grep -c $'\r$' "$work/$text")" -eq "$(wc -l < "$work/$text")" ] && [ "$(tail -c 2 "$work/$text" | od -An -tx1 | xargs)" = "0d 0a" ] ||
    fail "$text has lines that do not end in CR LF"
done
tr -d '\r' < "$work/Q58_checklist.txt" | cmp -s - "$repo/aircraft/checklist/Q58_checklist.txt" ||
  fail "Q58_checklist.txt differs from aircraft/checklist/Q58_checklist.txt"
file -b "$work/Q58LoadManager.exe" | grep -q 'PE32 executable (GUI) Intel 80386' || fail "Q58LoadManager.exe is not a 32-bit Windows program"
for picture in $pictures; do
  file -b "$work/$picture" | grep -q 'PC bitmap' || fail "$picture is not a bitmap"
done
echo "$zip: $(echo "$listing" | wc -l) files, as the aircraft's folder"
