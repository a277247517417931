#!/usr/bin/env bash
# Builds into build-asan/ (or $TK_ASAN_BUILD_DIR) with AddressSanitizer, UndefinedBehaviorSanitizer
# and libstdc++'s assertions, and runs the unit tests there: everything but the browser
# (label web) and journey (label journey) tests. Extra arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TK_ASAN_BUILD_DIR:-$root/build-asan}
# -O1 keeps the instrumented tests quick without the long compile of -O2 and debug info.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O1 -g1" \
  -DTK_SANITIZE=ON -DTK_WERROR=OFF -DTK_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"${TK_JOBS:-2}"
export QT_QPA_PLATFORM=offscreen
# Qt WebEngine's Chromium frees some objects with its own allocator's sized delete, which
# AddressSanitizer reports as a type mismatch inside that library. The command line's network
# module is linked from the same static libraries as the program, so the few constants both
# hold exist twice and bind to the program's copy; only copies that differ in size are a fault
# (detect_odr_violation=1). Every other check stays on.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0:new_delete_type_mismatch=0:detect_odr_violation=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/support/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$build"
ctest --output-on-failure --no-tests=error -j2 --timeout 900 -LE "web|journey" "$@"
