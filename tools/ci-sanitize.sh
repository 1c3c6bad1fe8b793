#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

# The whole test suite, the end-to-end tests included, built with AddressSanitizer (leak checking
# included) and UndefinedBehaviorSanitizer, warnings as errors: a leak, a memory error or
# undefined behaviour in any test fails the run. The "sanitize" presets in CMakePresets.json hold
# the flags and the sanitizers' options; the build goes to build-asan.
#   tools/ci-sanitize.sh [build-asan]
set -euo pipefail
if [ $# -gt 0 ] && [ "$1" != build-asan ]; then
    echo "usage: $0 [build-asan]: the sanitize preset always builds in build-asan" >&2
    exit 2
fi
cd "$(dirname "${BASH_SOURCE[0]}")/.."
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$CMAKE_BUILD_PARALLEL_LEVEL}
exec cmake --workflow --preset sanitize
