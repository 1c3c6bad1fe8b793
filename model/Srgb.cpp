// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "model/Srgb.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace tintaro {

namespace {

// Decoded once for each of the 256 channel values; a step of a scroll bar then costs three
// look-ups instead of three powers.
const std::array<double, 256> &LinearChannels() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int c = 0; c < 256; ++c) {
            const double s = c / 255.0;
            t[static_cast<std::size_t>(c)] =
                s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

// The encoding as defined, with a power: the reference the table below is built from.
int EncodeWithPower(double linear) {
    const double l = std::clamp(linear, 0.0, 1.0);
    const double s = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(std::clamp(s, 0.0, 1.0) * 255));
}

double NextDouble(double x, int steps) {
    return std::bit_cast<double>(std::bit_cast<std::int64_t>(x) + steps);
}

constexpr int Buckets = 4096;

// The same encoding without a power: for each channel value from 1 up, the least linear value
// that encodes to it, found by halving over the doubles with EncodeWithPower itself, so the two
// agree on every input. The colour-vision views encode six channels a pair, and the search for
// the nearest readable colour millions.
struct Thresholds {
    // least[k]: the least linear value that encodes to k or more; least[0] = 0.
    std::array<double, 256> least{};
    // first[i]: the encoding of i / Buckets, where a look-up starts.
    std::array<std::uint8_t, Buckets + 1> first{};
    // Off when the power is found not to rise steadily next to a threshold; then every value
    // takes the power.
    bool usable = true;

    Thresholds() {
        const auto bits = [](double x) {
            return std::bit_cast<std::int64_t>(x);
        };
        for (int k = 1; k < 256; ++k) {
            // Non-negative doubles are ordered as their bit patterns. The bracket starts close
            // around the value that encodes to k - 0.5, and widens to all of 0..1 should that
            // not hold the threshold.
            const double s = (k - 0.5) / 255;
            const double guess = s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
            std::int64_t below = bits(guess * (1 - 1e-9)), at = bits(guess * (1 + 1e-9));
            if (EncodeWithPower(std::bit_cast<double>(below)) >= k ||
                EncodeWithPower(std::bit_cast<double>(at)) < k) {
                below = bits(0.0);
                at = bits(1.0);
            }
            while (at - below > 1) {
                const std::int64_t mid = below + (at - below) / 2;
                (EncodeWithPower(std::bit_cast<double>(mid)) >= k ? at : below) = mid;
            }
            least[static_cast<std::size_t>(k)] = std::bit_cast<double>(at);
            // A power that wobbled by an ulp near the threshold would make the table wrong
            // there; far from one, such a wobble cannot change the rounding.
            for (int step = 1; step <= 8; ++step) {
                usable = usable &&
                         EncodeWithPower(NextDouble(std::bit_cast<double>(at), step)) >= k &&
                         EncodeWithPower(NextDouble(std::bit_cast<double>(at), -step)) < k;
            }
        }
        for (int i = 0; i <= Buckets; ++i) {
            first[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(EncodeWithPower(static_cast<double>(i) / Buckets));
        }
    }

    int encode(double l) const {
        auto k = static_cast<std::size_t>(first[static_cast<std::size_t>(l * Buckets)]);
        while (k < 255 && least[k + 1] <= l) {
            ++k;
        }
        return static_cast<int>(k);
    }
};

const Thresholds &EncodingThresholds() {
    static const Thresholds table;
    return table;
}

} // namespace

double LinearFromSrgb(int channel) {
    return LinearChannels()[static_cast<std::size_t>(std::clamp(channel, 0, 255))];
}

int SrgbFromLinear(double linear) {
    const Thresholds &t = EncodingThresholds();
    // NaN fails both comparisons and keeps to the power.
    if (t.usable && linear >= 0 && linear <= 1) {
        return t.encode(linear);
    }
    return EncodeWithPower(linear);
}

int SrgbFromLinearWithPower(double linear) {
    return EncodeWithPower(linear);
}

} // namespace tintaro
