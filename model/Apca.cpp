// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "model/Apca.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace tintaro {

namespace {

constexpr double MainTrc = 2.4;
constexpr double RedCoefficient = 0.2126729;
constexpr double GreenCoefficient = 0.7151522;
constexpr double BlueCoefficient = 0.0721750;
constexpr double NormalBackgroundExponent = 0.56;
constexpr double NormalTextExponent = 0.57;
constexpr double ReverseBackgroundExponent = 0.65;
constexpr double ReverseTextExponent = 0.62;
constexpr double BlackThreshold = 0.022;
constexpr double BlackClamp = 1.414;
constexpr double Scale = 1.14;
constexpr double Offset = 0.027;
constexpr double LowClip = 0.1;
constexpr double MinimumLuminanceDifference = 0.0005;

// APCA decodes with a plain power rather than the piecewise sRGB curve; one table for the 256
// channel values keeps a step of a bar free of powers here too.
const std::array<double, 256> &ApcaChannels() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int c = 0; c < 256; ++c) {
            t[static_cast<std::size_t>(c)] = std::pow(c / 255.0, MainTrc);
        }
        return t;
    }();
    return table;
}

double ApcaChannel(int channel) {
    return ApcaChannels()[static_cast<std::size_t>(std::clamp(channel, 0, 255))];
}

// Screen luminance, with the soft clamp that lifts near-blacks the way flare does on a display.
double ScreenLuminance(Rgb c) {
    const double y = RedCoefficient * ApcaChannel(c.red) + GreenCoefficient * ApcaChannel(c.green) +
                     BlueCoefficient * ApcaChannel(c.blue);
    return y < BlackThreshold ? y + std::pow(BlackThreshold - y, BlackClamp) : y;
}

// Tenths as shown, so the figure and the use named beside it never disagree.
long ShownTenths(double lc) {
    return std::lround(std::clamp(lc, -1000.0, 1000.0) * 10);
}

} // namespace

double ApcaContrast(Rgb text, Rgb background) {
    const double yText = ScreenLuminance(text);
    const double yBackground = ScreenLuminance(background);
    if (std::abs(yBackground - yText) < MinimumLuminanceDifference) {
        return 0;
    }
    double lc = 0;
    if (yBackground > yText) {
        const double sapc = (std::pow(yBackground, NormalBackgroundExponent) -
                             std::pow(yText, NormalTextExponent)) *
                            Scale;
        lc = sapc < LowClip ? 0 : sapc - Offset;
    } else {
        const double sapc = (std::pow(yBackground, ReverseBackgroundExponent) -
                             std::pow(yText, ReverseTextExponent)) *
                            Scale;
        lc = sapc > -LowClip ? 0 : sapc + Offset;
    }
    return lc * 100;
}

std::u16string FormatApcaContrast(double lc) {
    const long tenths = ShownTenths(lc);
    const long magnitude = std::labs(tenths);
    const std::string whole = std::to_string(magnitude / 10);
    std::u16string text;
    if (tenths < 0) {
        text += u'-';
    }
    text.append(whole.begin(), whole.end());
    text += u'.';
    text += static_cast<char16_t>(u'0' + magnitude % 10);
    return text;
}

ApcaUse JudgeApcaContrast(double lc) {
    const long magnitude = std::labs(ShownTenths(lc));
    if (magnitude >= 750) {
        return ApcaUse::BodyText;
    }
    if (magnitude >= 600) {
        return ApcaUse::LargerText;
    }
    if (magnitude >= 450) {
        return ApcaUse::Headlines;
    }
    if (magnitude >= 300) {
        return ApcaUse::OtherText;
    }
    return ApcaUse::None;
}

} // namespace tintaro
