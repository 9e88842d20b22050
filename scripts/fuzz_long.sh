#!/usr/bin/env bash
# The long fuzz runs: every fuzzer for RUNS inputs (10 million by default) or SECONDS (an hour by
# default), whichever ends first, from its seed corpus and what earlier long runs found (kept in
# build/fuzz/long/NAME). Prints each fuzzer's count of inputs and whether it found anything; a
# failing input is left in build/fuzz/long/NAME/artifacts. Add it to fuzz/corpus/NAME once fixed.
# usage: scripts/fuzz_long.sh [RUNS [SECONDS [FUZZER...]]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${Q58_BUILD_DIR:-$root/build}
runs=${1:-10000000} seconds=${2:-3600}
shift $(( $# > 2 ? 2 : $# ))
CC=clang CXX=clang++ cmake -S "$root" -B "$build/fuzz" -G Ninja -DQ58_FUZZ=ON >/dev/null
cmake --build "$build/fuzz" --target q58_fuzzers >/dev/null
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for f in "$build"/fuzz/bin/fuzz_*; do names+=("${f##*/fuzz_}"); done
fi
status=0
for name in "${names[@]}"; do
  work=$build/fuzz/long/$name
  mkdir -p "$work/corpus" "$work/artifacts"
  if "$build/fuzz/bin/fuzz_$name" -runs="$runs" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
      -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$work/corpus" "$root/fuzz/corpus/$name" \
      2>"$work/log"; then
    result="no finding"
  else
    result="FOUND A FAILURE: see $work/log and $work/artifacts/"; status=1
  fi
  count=$(awk '/^stat::number_of_executed_units/ {print $2}' "$work/log")
  printf '%-10s %12s inputs  %s\n' "$name" "${count:-?}" "$result"
done
exit $status
