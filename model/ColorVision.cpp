// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "model/ColorVision.h"

#include "model/Srgb.h"

#include <array>
#include <cstddef>

namespace tintaro {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// The published full-severity matrices (Machado et al. 2009, table of severity 1.0), for linear
// RGB in rows red, green, blue.
constexpr Matrix Protanopia = {{
    {0.152286, 1.052583, -0.204868},
    {0.114503, 0.786281, 0.099216},
    {-0.003882, -0.048116, 1.051998},
}};
constexpr Matrix Deuteranopia = {{
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
}};
constexpr Matrix Tritanopia = {{
    {1.255528, -0.076749, -0.178779},
    {-0.078411, 0.930809, 0.147602},
    {0.004733, 0.691367, 0.303900},
}};

Rgb Apply(const Matrix &m, Rgb c) {
    const double r = LinearFromSrgb(c.red);
    const double g = LinearFromSrgb(c.green);
    const double b = LinearFromSrgb(c.blue);
    const auto row = [&](const std::array<double, 3> &k) {
        return SrgbFromLinear(k[0] * r + k[1] * g + k[2] * b);
    };
    return {row(m[0]), row(m[1]), row(m[2])};
}

// Each row's weighted sum at its least and greatest over the box: a negative weight takes the other
// end of its channel. The sum is formed in the same order as in Apply, and rounding keeps that
// order, so one colour's box gives exactly Apply's result.
RgbBox Apply(const Matrix &m, const RgbBox &box) {
    const double low[3] = {LinearFromSrgb(box.low.red), LinearFromSrgb(box.low.green),
                           LinearFromSrgb(box.low.blue)};
    const double high[3] = {LinearFromSrgb(box.high.red), LinearFromSrgb(box.high.green),
                            LinearFromSrgb(box.high.blue)};
    const auto row = [&](const std::array<double, 3> &k, bool greatest) {
        const auto term = [&](int i) {
            const bool upper = (k[static_cast<std::size_t>(i)] >= 0) == greatest;
            return k[static_cast<std::size_t>(i)] * (upper ? high[i] : low[i]);
        };
        return SrgbFromLinear(term(0) + term(1) + term(2));
    };
    return {{row(m[0], false), row(m[1], false), row(m[2], false)},
            {row(m[0], true), row(m[1], true), row(m[2], true)}};
}

Rgb Grey(Rgb color) {
    const int grey = SrgbFromLinear(RelativeLuminance(color));
    return {grey, grey, grey};
}

} // namespace

RgbBox SimulateColorVisionBox(ColorVision vision, const RgbBox &box) {
    switch (vision) {
    case ColorVision::Protanopia:
        return Apply(Protanopia, box);
    case ColorVision::Deuteranopia:
        return Apply(Deuteranopia, box);
    case ColorVision::Tritanopia:
        return Apply(Tritanopia, box);
    case ColorVision::Achromatopsia:
        return {Grey(box.low), Grey(box.high)};
    case ColorVision::Normal:
        break;
    }
    return box;
}

Rgb SimulateColorVision(ColorVision vision, Rgb color) {
    switch (vision) {
    case ColorVision::Protanopia:
        return Apply(Protanopia, color);
    case ColorVision::Deuteranopia:
        return Apply(Deuteranopia, color);
    case ColorVision::Tritanopia:
        return Apply(Tritanopia, color);
    case ColorVision::Achromatopsia:
        return Grey(color);
    case ColorVision::Normal:
        break;
    }
    return color;
}

} // namespace tintaro
