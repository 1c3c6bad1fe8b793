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

// Colours as hue, saturation and lightness (each 0..1), the way CSS's hsl() reads them.
struct Hsl {
    double hue = 0;
    double saturation = 0;
    double lightness = 0;
};

Hsl ToHsl(Rgb c) {
    const double r = c.red / 255.0;
    const double g = c.green / 255.0;
    const double b = c.blue / 255.0;
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    Hsl hsl;
    hsl.lightness = (high + low) / 2;
    const double chroma = high - low;
    if (chroma <= 0) {
        return hsl;
    }
    hsl.saturation = chroma / (1 - std::abs(2 * hsl.lightness - 1));
    double sector = 0;
    if (high == r) {
        sector = std::fmod((g - b) / chroma + 6, 6);
    } else if (high == g) {
        sector = (b - r) / chroma + 2;
    } else {
        sector = (r - g) / chroma + 4;
    }
    hsl.hue = sector / 6;
    return hsl;
}

Rgb FromHsl(const Hsl &hsl) {
    const double chroma = (1 - std::abs(2 * hsl.lightness - 1)) * hsl.saturation;
    const double sector = hsl.hue * 6;
    const double x = chroma * (1 - std::abs(std::fmod(sector, 2) - 1));
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(sector) % 6) {
    case 0:
        r = chroma, g = x;
        break;
    case 1:
        r = x, g = chroma;
        break;
    case 2:
        g = chroma, b = x;
        break;
    case 3:
        g = x, b = chroma;
        break;
    case 4:
        r = x, b = chroma;
        break;
    default:
        r = chroma, b = x;
        break;
    }
    const double m = hsl.lightness - chroma / 2;
    const auto channel = [m](double v) {
        return static_cast<int>(std::lround(std::clamp(v + m, 0.0, 1.0) * 255));
    };
    return {channel(r), channel(g), channel(b)};
}

// The search for a passing colour tries many text colours on one background, so the background's
// luminance is worked out once, by the caller.
bool PassesAaNormal(Rgb text, double backgroundLuminance) {
    return JudgeContrast(LuminanceContrastRatio(RelativeLuminance(text), backgroundLuminance))
        .aaNormalText;
}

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

LightnessFix NearestPassingTextColor(Rgb text, Rgb background) {
    const double bg = RelativeLuminance(background);
    if (PassesAaNormal(text, bg)) {
        return {text, false};
    }
    const Hsl start = ToHsl(text);
    const auto at = [&start](double lightness) {
        Hsl hsl = start;
        hsl.lightness = lightness;
        return FromHsl(hsl);
    };
    // Each channel grows with the lightness, and so does the luminance: moving one way, the pair
    // fails up to one point and passes beyond it. Halving the interval finds that point well
    // within one step of a channel.
    const auto firstPassing = [&](double fails, double passes) {
        for (int i = 0; i < 32; ++i) {
            const double mid = (passes + fails) / 2;
            (PassesAaNormal(at(mid), bg) ? passes : fails) = mid;
        }
        return passes;
    };

    const bool darkerPasses = PassesAaNormal(at(0), bg);
    const bool lighterPasses = PassesAaNormal(at(1), bg);
    const double darker = darkerPasses ? firstPassing(start.lightness, 0) : 0;
    const double lighter = lighterPasses ? firstPassing(start.lightness, 1) : 1;
    if (darkerPasses && (!lighterPasses || start.lightness - darker <= lighter - start.lightness)) {
        return {at(darker), true};
    }
    return {at(lighter), false};
}

} // namespace tintaro
