#!/usr/bin/env bash
# The whole test suite built with AddressSanitizer (leak checking included) and
# UndefinedBehaviorSanitizer, warnings as errors: a leak, a memory error or undefined behaviour in
# any test fails the run.
#   tools/ci-sanitize.sh [BUILD_DIR]      (default: build-asan beside the sources)
# Should a system library that Qt loads ever leak on its own, its frames (never the project's) go
# into tools/lsan.supp, which is used when it exists.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$top/build-asan}
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTINTARO_SANITIZE=ON -DTINTARO_WARNINGS_AS_ERRORS=ON
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if [ -f "$top/tools/lsan.supp" ]; then
    export LSAN_OPTIONS=suppressions=$top/tools/lsan.supp:print_suppressions=0
fi
ctest --test-dir "$build" --output-on-failure -j "$jobs"
