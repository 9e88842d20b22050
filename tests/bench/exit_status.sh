#!/usr/bin/env bash
# The bench and the sheet as programs: what each exit status means, the messages naming the
# script by the path it was given, a fresh host for each script, and a module whose resource
# script cannot be read.
set -u
bench=$1 sheet=$2 module=$3 work=$4
. "$(dirname "$0")/../expect_status.sh"
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1

printf 'gauge Rychlomer\npin airspeed 100\nrun 20\nexpect needle Rychlomer needle value 185.2 within 1\n' >good.q58
printf 'gauge Rychlomer\nrun 1\nexpect needle Rychlomer needle value 50\n' >wrong.q58
printf '# a misspelt gauge\ngauge Rychlomr\n' >bad.q58
printf '\xef\xbb\xbfgauge Vario\nrun 1\n' >bom.q58

expect 0 "good.q58: passed, 1 expectation met, 20 updates run" "$bench" "$module" good.q58
# Each script on a fresh host: the second places the same gauge again.
expect 0 "./good.q58: passed" "$bench" "$module" good.q58 ./good.q58
expect 2 "a gauge is already placed as 'Rychlomer'" "$bench" --shared-host "$module" good.q58 good.q58
expect 0 "bom.q58: passed" "$bench" "$module" bom.q58
expect 1 "./wrong.q58:3: expectation failed" "$bench" "$module" ./wrong.q58
expect 2 "bad.q58:2: the module has no gauge named 'Rychlomr'; did you mean Rychlomer?" "$bench" "$module" bad.q58
expect 2 "cannot read scenario missing.q58" "$bench" "$module" missing.q58
expect 2 "--frobnicate" "$bench" --frobnicate "$module" good.q58
expect 2 "give at least one scenario script" "$bench" "$module"
expect 0 "bus_voltage          volts" "$bench" --list-tokens "$module"
expect 0 "Rychlomer" "$bench" --list-gauges "$module"
expect 3 "q58bench:" "$bench" "$work/no_such_module.so" good.q58
printf 'gauge Spinac_hlavni as s\nrun 1\nclick s 10 10\nrun 5\n' >click.q58
expect 0 "click.q58: passed" "$bench" --wav sounds.wav "$module" click.q58 click.q58
[ -s sounds.wav ] || { echo "FAILED: no sounds.wav"; failures=$((failures + 1)); }
expect 3 "cannot write $work/no/such/folder.wav" "$bench" --wav "$work/no/such/folder.wav" "$module" click.q58

# A module whose resource script has a line the host cannot read: the host fails, exit 3.
mkdir -p broken
cp "$module" broken/
printf 'LANGUAGE 0x05, 0x01\n#include\n' >"broken/$(basename "${module%.*}").rc"
expect 3 ".rc:2: #include needs a file name" "$bench" "broken/$(basename "$module")" good.q58
expect 3 ".rc:2: #include needs a file name" "$sheet" "broken/$(basename "$module")" --out broken.png
[ ! -e broken.png ] || { echo "FAILED: the sheet wrote a picture for a broken module"; failures=$((failures + 1)); }

[ "$failures" = 0 ] && echo "every exit status as described"
[ "$failures" = 0 ]
