// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "model/Srgb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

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

} // namespace

double LinearFromSrgb(int channel) {
    return LinearChannels()[static_cast<std::size_t>(std::clamp(channel, 0, 255))];
}

int SrgbFromLinear(double linear) {
    const double l = std::clamp(linear, 0.0, 1.0);
    const double s = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(std::clamp(s, 0.0, 1.0) * 255));
}

} // namespace tintaro
