// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

// The nearest readable colour, on one core:
//  - per suggestion, p50, p95 and the slowest, on a seeded set of near misses (pairs between 3:1
//    and 4.5:1), both ways (the text and the background), for each kind of goal; the yardstick is
//    trying all 2^24 colours, timed in the same run on the first few of the same pairs;
//    heap allocations made while suggesting are counted (there should be none);
//  - the verdicts without suggestions, pairs a second: the pair check alone, and all of
//    `tintaro --check --no-suggest` (reading the lines, the colours, the answers written), in
//    text and in JSON, for pairs written as hex codes and as CSS functions.
// Run it from a Release build: tintaro_bench_suggest [--benchmark_... flags].

#include "app/ColorCheck.h"
#include "bench/HeapCounter.h"
#include "model/NearestReadable.h"
#include "model/PairCheck.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace tintaro {
namespace {

struct Pair {
    Rgb text, background;
};

std::vector<Pair> NearMisses(std::size_t count) {
    std::mt19937 random(23);
    const auto channel = [&random] {
        return static_cast<int>(random() % 256);
    };
    std::vector<Pair> pairs;
    while (pairs.size() < count) {
        const Pair p = {{channel(), channel(), channel()}, {channel(), channel(), channel()}};
        const double ratio = ContrastRatio(p.text, p.background);
        if (ratio >= 3 && ratio < 4.5) {
            pairs.push_back(p);
        }
    }
    return pairs;
}

ReadableGoal Goal(ContrastLevel level, bool allViews, bool keepHue) {
    ReadableGoal goal;
    goal.level = level;
    for (int v = 1; v < ColorVisionCount; ++v) {
        goal.views[static_cast<std::size_t>(v)] = allViews;
    }
    goal.keepHue = keepHue;
    return goal;
}

double Percentile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
}

template <typename Search> double Milliseconds(Search &&search) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(search());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

constexpr std::size_t SuggestedPairs = 250;
constexpr std::size_t ExhaustivePairs = 5;

void BM_Suggest(benchmark::State &state, ReadableGoal goal) {
    const std::vector<Pair> pairs = NearMisses(SuggestedPairs);
    std::vector<double> times;
    times.reserve(2 * pairs.size());
    long allocated = 0;
    for (auto _ : state) {
        times.clear();
        const long before = HeapAllocations();
        for (const Pair &p : pairs) {
            times.push_back(
                Milliseconds([&] { return NearestReadableColor(p.text, p.background, goal); }));
            times.push_back(
                Milliseconds([&] { return NearestReadableColor(p.background, p.text, goal); }));
        }
        allocated = HeapAllocations() - before;
    }
    // The yardstick finds both of a pair's suggestions in one pass over the colours, so it is
    // set against both of the search's for the same pair.
    std::vector<double> exhaustive, same;
    for (std::size_t i = 0; i < ExhaustivePairs; ++i) {
        const Pair &p = pairs[i];
        exhaustive.push_back(Milliseconds(
            [&] { return NearestReadableColorsExhaustive(p.text, p.background, goal); }));
        same.push_back(times[2 * i] + times[2 * i + 1]);
    }
    const double exhaustiveMedian = Percentile(exhaustive, 0.5);
    state.counters["p50_ms"] = Percentile(times, 0.5);
    state.counters["p95_ms"] = Percentile(times, 0.95);
    state.counters["max_ms"] = Percentile(times, 1.0);
    state.counters["exhaustive_pair_ms"] = exhaustiveMedian;
    // The exhaustive pass against the search on the same pairs, both ways; and against two
    // suggestions at the set's p50 and p95.
    state.counters["x_same"] = exhaustiveMedian / Percentile(same, 0.5);
    state.counters["x_p50"] = exhaustiveMedian / (2 * Percentile(times, 0.5));
    state.counters["x_p95"] = exhaustiveMedian / (2 * Percentile(times, 0.95));
    state.counters["heap_allocs"] = static_cast<double>(allocated);
}

BENCHMARK_CAPTURE(BM_Suggest, aa, Goal(ContrastLevel::Aa, false, false))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Suggest, aa_all_views, Goal(ContrastLevel::Aa, true, false))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Suggest, aa_keep_hue, Goal(ContrastLevel::Aa, false, true))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Suggest, aaa_all_views_keep_hue, Goal(ContrastLevel::Aaa, true, true))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_CheckWithoutSuggestions(benchmark::State &state) {
    const std::vector<Pair> pairs = NearMisses(4096);
    const ReadableGoal goal = Goal(ContrastLevel::Aa, true, false);
    std::size_t i = 0;
    for (auto _ : state) {
        const Pair &p = pairs[i++ % pairs.size()];
        benchmark::DoNotOptimize(CheckPair(p.text, p.background, goal, false));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CheckWithoutSuggestions);

enum class Written { Hex, Functions };

// The whole of `tintaro --check --no-suggest` on 100,000 lines of standard input, from a file,
// into a file.
void BM_CheckCommand(benchmark::State &state, Written written, bool json) {
    const std::vector<Pair> pairs = NearMisses(100000);
    using File = std::unique_ptr<std::FILE, int (*)(std::FILE *)>;
    const File input(std::tmpfile(), &std::fclose), output(std::tmpfile(), &std::fclose),
        errors(std::tmpfile(), &std::fclose);
    for (const Pair &p : pairs) {
        char line[96];
        const auto &[t, b] = p;
        if (written == Written::Hex) {
            std::snprintf(line, sizeof line, "#%02X%02X%02X on #%02X%02X%02X\n", t.red, t.green,
                          t.blue, b.red, b.green, b.blue);
        } else {
            std::snprintf(line, sizeof line, "rgb(%d %d %d) on rgb(%d, %d, %d)\n", t.red, t.green,
                          t.blue, b.red, b.green, b.blue);
        }
        std::fputs(line, input.get());
    }
    QStringList arguments = {QStringLiteral("tintaro"), QStringLiteral("--check"),
                             QStringLiteral("--no-suggest")};
    if (json) {
        arguments << QStringLiteral("--json");
    }
    for (auto _ : state) {
        std::rewind(input.get());
        std::rewind(output.get());
        benchmark::DoNotOptimize(RunCheck(arguments, input.get(), output.get(), errors.get()));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(pairs.size()));
}
BENCHMARK_CAPTURE(BM_CheckCommand, hex_text, Written::Hex, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckCommand, hex_json, Written::Hex, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckCommand, functions_json, Written::Functions, true)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tintaro

BENCHMARK_MAIN();
