#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

# CI's Windows step: the cross Qt (built from Debian's qt6-base source when its cache folder is
# missing, else reused), then the "windows" workflow: configure, build, the tests under Wine
# (the parts without widgets, and Tintaro.exe end to end with its installer), the zip and the
# installer. Prints how long each stage took.
#   tools/ci-windows.sh
# Needs the Windows packages of tools/setup.sh (bash tools/setup.sh test installs them).
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$CMAKE_BUILD_PARALLEL_LEVEL}
# Every test runs here: a missing tool fails rather than skips.
export TINTARO_REQUIRE_ALL_TESTS=${TINTARO_REQUIRE_ALL_TESTS:-1}

started=$(date +%s)
stage() {
    echo "ci-windows: $1 after $(($(date +%s) - started)) s" >&2
}

TINTARO_WINDOWS_QT=$(bash tools/build-windows-qt.sh)
export TINTARO_WINDOWS_QT
stage "the cross Qt in $TINTARO_WINDOWS_QT"

# A fresh configure: the cache folder's name changes with its inputs.
cmake --workflow --preset windows --fresh
stage "the windows workflow (build, tests under Wine, zip and installer)"
ls -l build-windows/Tintaro-*-windows-x86_64.zip build-windows/Tintaro-*-windows-x86_64.exe >&2
