#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

# Tintaro's start-up against an empty Qt window, in a private Xvfb: see bench/startup.py.
#   tools/bench-startup.sh BUILD_DIR [ROUNDS] [more startup.py options]
# BUILD_DIR must be configured with -DTINTARO_BENCHMARKS=ON (the "bench" preset: build-bench).
set -euo pipefail
build=${1:?usage: tools/bench-startup.sh BUILD_DIR [ROUNDS]}
rounds=()
[ -z "${2:-}" ] || rounds=(--rounds "$2") # else startup.py's own default
shift $(($# < 2 ? $# : 2))
exec /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/../bench/startup.py" "$build" "${rounds[@]}" "$@"
