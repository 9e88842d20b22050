#!/usr/bin/env bash
# The module is plain statically initialised data: no dynamic initialisers (the Windows DLL has
# no C runtime to run them), and it exports nothing but its two records (a sanitizer build adds
# its own marker symbols beside them).
set -euo pipefail
module=$1 nm=${2:-nm}
if "$nm" "$module" | grep -E '_GLOBAL__sub_I|__static_initialization' ; then
  echo "$module has dynamic initialisers (above): make those records constant-initialised"
  exit 1
fi
case "$module" in
  *.so)
    exported=$("$nm" -D --defined-only "$module" | awk '{print $3}' | grep -vE '^_(init|fini)$|^__odr_asan\.' | sort | tr '\n' ' ')
    [ "$exported" = "ImportTable Linkage " ] || { echo "$module exports '$exported'"; exit 1; } ;;
esac
echo "$module: constant-initialised records only; exports ImportTable and Linkage"
