#!/usr/bin/env bash
# One short fuzz run: the seed corpus (kept in the repository, never written to) is read, new
# inputs go to a scratch corpus in the build tree, and any crash is written there with its input.
# usage: run_short.sh FUZZER SEED_DIR WORK_DIR SECONDS
set -euo pipefail
fuzzer=$1 seeds=$2 work=$3 seconds=$4
mkdir -p "$work/corpus" "$work/artifacts"
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
  -artifact_prefix="$work/artifacts/" "$work/corpus" "$seeds" 2>"$work/log" || {
  tail -60 "$work/log"
  echo "fuzz: $(basename "$fuzzer") found a failure; its input is in $work/artifacts/" >&2
  exit 1
}
grep -E '^stat::number_of_executed_units|^#[0-9]+ *DONE' "$work/log" | tail -2
