#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT
#
# Builds the "bench" preset (in build-bench) and runs the event benchmark once, briefly, so that
# the benchmarks keep building and running as the code changes. The figures of so short a run say
# nothing; bench/startup.py and a full tintaro_bench_events run are for measuring.
#   tools/ci-bench.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}
cmake --workflow --preset bench
# Google Benchmark 1.7 takes the least time per benchmark in seconds, as a plain number.
build-bench/bench/tintaro_bench_events --benchmark_min_time=0.01
