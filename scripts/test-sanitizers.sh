#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs
# every test there. Not part of CI: the sanitized build and run take several times longer.
#   scripts/test-sanitizers.sh            # the whole suite
#   scripts/test-sanitizers.sh -R config  # arguments go to ctest
# LUMARET_JOBS limits the build and test jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${LUMARET_ASAN_BUILD_DIR:-build-asan}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMARET_ASAN=ON \
  -DLUMARET_BUILD_BENCH=OFF >/dev/null

supp="$PWD/scripts/sanitizers"
# Leaks of the third parties (fonts, D-Bus, the GL driver, Qt's caches) are theirs, not ours.
# No strict_string_checks: it reports the keyboard library's bounded strndup on an unterminated
# buffer, which that call's contract allows.
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$supp/ubsan.supp"
# A sanitized test function runs several times slower; the page walk's longest pages (every CAN
# bus, every maths group) would pass Qt Test's five minutes a function under load.
export QTEST_FUNCTION_TIMEOUT=${QTEST_FUNCTION_TIMEOUT:-1200000}

# Built with debugging information, so that the reports name the lines.
LUMARET_BUILD_DIR="$build_dir" LUMARET_BUILD_TYPE=RelWithDebInfo exec ./test.sh "$@"
