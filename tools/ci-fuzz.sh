#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

# Builds the libFuzzer targets in fuzz/ with the "fuzz" preset (clang-14, in build-fuzz) and runs
# each for a bounded time, starting from its seeds in fuzz/corpus/<target>/. Fails on a crash, a
# leak, a timeout, undefined behaviour or a broken rule (the targets abort on those).
#   tools/ci-fuzz.sh [SECONDS_PER_TARGET]      (default 30)
# Inputs that fail are kept in build-fuzz/fuzz-artifacts/<target>/; rerun one with
# build-fuzz/fuzz/<target> FILE.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-30}
build=$top/build-fuzz
targets=(fuzz_textpanel fuzz_textpanel_limit fuzz_bodytag fuzz_pastedcolors)

export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}
(cd "$top" && cmake --workflow --preset fuzz)

work=$(mktemp -d "${TMPDIR:-/tmp}/tintaro-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

passed=0
failed=0
for target in "${targets[@]}"; do
    run=$work/$target
    mkdir -p "$run/corpus" "$run/artifacts"
    echo "== $target, ${seconds} s"
    # New inputs go to a scratch corpus; the committed seeds stay as they are.
    if TMPDIR=$run "$build/fuzz/$target" -max_total_time="$seconds" -max_len=4096 \
        -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 -artifact_prefix="$run/artifacts/" \
        "$run/corpus" "$top/fuzz/corpus/$target" >"$run/log" 2>&1; then
        grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$run/log" || true
        passed=$((passed + 1))
    else
        tail -n 60 "$run/log"
        mkdir -p "$build/fuzz-artifacts"
        rm -rf "$build/fuzz-artifacts/$target"
        cp -r "$run/artifacts" "$build/fuzz-artifacts/$target"
        echo "$target FAILED; its inputs are in $build/fuzz-artifacts/$target/"
        failed=$((failed + 1))
    fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
