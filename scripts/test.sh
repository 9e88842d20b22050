#!/usr/bin/env bash
# The whole test suite: installs what is missing and builds five configurations: the native
# module, host and tools; the Windows module and host (mingw-w64); the install zip (a Release
# Windows build, through scripts/package.sh, which checks it); a sanitizer build; and the fuzz
# build (clang). Then it runs every test: unit tests and scenarios natively (every scenario
# also on the Windows DLL under Wine, with output identical to the native run), the same
# under AddressSanitizer and UBSan, and a short run of every fuzzer from its seed corpus.
set -euo pipefail
. "$(dirname "$0")/setup.sh"

echo "== native build"
cmake -S "$root" -B "$build/native" -G Ninja -DQ58_WERROR=ON >/dev/null
cmake --build "$build/native" -j "$jobs"

echo "== Windows build"
cmake -S "$root" -B "$build/win32" -G Ninja -DQ58_WERROR=ON \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" -DQ58_RESOURCE_DIR="$build/native/bin" >/dev/null
cmake --build "$build/win32" -j "$jobs"
cmake -S "$root" -B "$build/native" -DQ58_WINDOWS_BIN="$build/win32/bin" >/dev/null
# The tests that run the Windows programs under Wine exist once the native build knows them.
cmake --build "$build/native" -j "$jobs"

Q58_BUILD_DIR="$build" "$root/scripts/package.sh"

echo "== sanitizer build"
cmake -S "$root" -B "$build/asan" -G Ninja -DQ58_WERROR=ON -DQ58_SANITIZE=ON >/dev/null
cmake --build "$build/asan" -j "$jobs"

echo "== fuzz build (clang, libFuzzer)"
CC=clang CXX=clang++ cmake -S "$root" -B "$build/fuzz" -G Ninja -DQ58_FUZZ=ON >/dev/null
cmake --build "$build/fuzz" -j "$jobs" --target q58_fuzzers

echo "== native tests"
(cd "$build/native" && ctest -j "$jobs" --output-on-failure)
echo "== sanitizer tests"
(cd "$build/asan" && ASAN_OPTIONS=detect_leaks=1 ctest -j "$jobs" --output-on-failure -LE no_sanitizer)
echo "== short fuzz runs"
(cd "$build/fuzz" && ctest -j "$jobs" --output-on-failure -L fuzz)
