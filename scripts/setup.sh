# Sourced by the scripts that build: the repository's top folder (root), the build folder
# (build: $Q58_BUILD_DIR, else build/ under the top folder), how many jobs a build runs (jobs:
# $Q58_JOBS, else the processors, at most 8), and the build and test dependencies installed.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${Q58_BUILD_DIR:-$root/build}
jobs=${Q58_JOBS:-$(nproc)}
[ -z "${Q58_JOBS:-}" ] && [ "$jobs" -gt 8 ] && jobs=8

"$root/scripts/bootstrap.sh"
