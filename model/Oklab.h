// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/ColorVision.h"
#include "model/Contrast.h"

#include <array>
#include <string>

namespace tintaro {

// A colour in Björn Ottosson's OKLab (2020): lightness 0 for black to about 1 for white, and two
// opponent axes, green-red and blue-yellow.
struct Oklab {
    double lightness = 0;
    double a = 0;
    double b = 0;
};

// The 8-bit colour decoded with the sRGB transfer function and taken through the published
// matrices.
Oklab OklabFromRgb(Rgb color);

// The least and greatest lightness, a and b over a box of RGB colours, each on its own: every
// colour of the box has its OklabFromRgb inside. The cone responses grow with every channel, and
// OKLab is linear in them, so the extremes come from the box's two corners.
struct OklabRange {
    Oklab low;
    Oklab high;
    // The box's cube-rooted cone responses, from which OKLab is one matrix away.
    std::array<double, 3> conesLow{};
    std::array<double, 3> conesHigh{};
};

OklabRange OklabFromRgbBox(const RgbBox &box);

// The least value over the box of lightness·w[0] + a·w[1] + b·w[2]. Taken over the cone responses,
// where the form is linear too, it is closer than the ranges of lightness, a and b alone would
// give (they need not be reached together). Exact up to the rounding of the weights.
double LeastOverBox(const OklabRange &range, const std::array<double, 3> &w);

// The Euclidean distance in OKLab, ΔE_OK: about 0.02 is a just noticeable difference.
double DeltaEOk(const Oklab &x, const Oklab &y);

// ΔE_OK as the window and the command line show it, "0.034": three decimals, a tenth of the
// smallest difference one notices.
std::u16string FormatDeltaE(double deltaE);

// OKLCH's chroma and hue (degrees, 0 up to 360) of a colour.
double OklchChroma(const Oklab &color);
double OklchHue(const Oklab &color);

// Below this chroma a colour reads as grey and its hue says nothing.
inline constexpr double GreyChroma = 0.02;

// Whether `candidate` keeps the hue of `original`: for a grey original (chroma below GreyChroma)
// a grey candidate, otherwise a coloured one whose hue lies within 1° of the original's.
bool KeepsHue(const Oklab &original, const Oklab &candidate);

} // namespace tintaro
