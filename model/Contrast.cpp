// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "model/Contrast.h"

#include "model/Srgb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace tintaro {

namespace {

constexpr double AaNormalMinimum = 4.5;
constexpr double AaLargeMinimum = 3.0;
constexpr double AaaNormalMinimum = 7.0;
constexpr double AaaLargeMinimum = 4.5;
constexpr double NonTextMinimum = 3.0;

// Each channel's share of the luminance, 0.2126 R, 0.7152 G and 0.0722 B of the decoded value,
// for all 256 values: the nearest-colour search asks for the luminance of thousands of colours
// a suggestion, and its yardstick for all 2^24.
using ChannelTable = std::array<double, 256>;

const std::array<ChannelTable, 3> &WeightedChannels() {
    static const std::array<ChannelTable, 3> table = [] {
        constexpr std::array<double, 3> weights = {0.2126, 0.7152, 0.0722};
        std::array<ChannelTable, 3> t{};
        for (std::size_t i = 0; i < 3; ++i) {
            for (int c = 0; c < 256; ++c) {
                t[i][static_cast<std::size_t>(c)] = weights[i] * LinearFromSrgb(c);
            }
        }
        return t;
    }();
    return table;
}

} // namespace

double RelativeLuminance(Rgb color) {
    const auto &w = WeightedChannels();
    const auto at = [](int channel) {
        return static_cast<std::size_t>(std::clamp(channel, 0, 255));
    };
    return w[0][at(color.red)] + w[1][at(color.green)] + w[2][at(color.blue)];
}

double LuminanceContrastRatio(double luminanceA, double luminanceB) {
    return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

double ContrastRatio(Rgb a, Rgb b) {
    return LuminanceContrastRatio(RelativeLuminance(a), RelativeLuminance(b));
}

double ContrastLevelMinimum(ContrastLevel level) {
    switch (level) {
    case ContrastLevel::Aa:
        return AaNormalMinimum;
    case ContrastLevel::AaLarge:
        return AaLargeMinimum;
    case ContrastLevel::Aaa:
        return AaaNormalMinimum;
    case ContrastLevel::AaaLarge:
        return AaaLargeMinimum;
    case ContrastLevel::NonText:
        break;
    }
    return NonTextMinimum;
}

bool ReachesContrastLevel(double ratio, ContrastLevel level) {
    return ratio >= ContrastLevelMinimum(level);
}

// Plain comparisons are exact enough here: among all pairs of 8-bit colours none lies closer than
// 6e-14 to any of the three thresholds, while the ratio carries an error of a few 1e-15.
ContrastVerdicts JudgeContrast(double ratio) {
    return {ratio >= AaNormalMinimum, ratio >= AaLargeMinimum, ratio >= AaaNormalMinimum,
            ratio >= AaaLargeMinimum, ratio >= NonTextMinimum};
}

std::u16string FormatContrastRatio(double ratio) {
    // Written so that NaN fails it too. Within the range the conversion to long below is defined.
    if (!(ratio >= 1 && ratio <= 21)) {
        return {};
    }
    // The largest n with n / 100 <= ratio, decided by the same comparison the verdicts make, since
    // ratio * 100 itself rounds: 4.52 * 100 is 451.99999999999994 and would show "4.51".
    auto hundredths = static_cast<long>(std::floor(ratio * 100));
    while (static_cast<double>(hundredths + 1) / 100 <= ratio) {
        ++hundredths;
    }
    while (hundredths > 0 && static_cast<double>(hundredths) / 100 > ratio) {
        --hundredths;
    }
    const std::string whole = std::to_string(hundredths / 100);
    const long cents = hundredths % 100;
    std::u16string text(whole.begin(), whole.end());
    text += u'.';
    text += static_cast<char16_t>(u'0' + cents / 10);
    text += static_cast<char16_t>(u'0' + cents % 10);
    text += u":1";
    return text;
}

} // namespace tintaro
