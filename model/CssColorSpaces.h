// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Contrast.h"

#include <array>

namespace tintaro {

// The colour spaces CSS's colour functions write in: color() names the first nine, lab(), lch(),
// oklab() and oklch() the others.
enum class CssColorSpace {
    Srgb,
    SrgbLinear,
    DisplayP3,
    A98Rgb,
    ProphotoRgb,
    Rec2020,
    XyzD50,
    XyzD65,
    Lab,
    Lch,
    Oklab,
    Oklch,
};

// A colour's three coordinates once CSS has resolved percentages and angles: the RGB spaces and
// XYZ with 0..1 inside the gamut, Lab's lightness 0..100 and OKLab's 0..1, hues in degrees.
using CssCoordinates = std::array<double, 3>;

// The sRGB colour a browser shows for a colour, each channel rounded to the nearest of 0..255. A
// colour outside sRGB is first brought inside as CSS maps gamuts: its OKLCH chroma is lowered,
// lightness and hue kept, until clipping the rest differs from it by less than a just noticeable
// difference (a deltaE OK of 0.02). Lab and LCH are D50, adapted to sRGB's D65 white by Bradford.
// Any finite coordinates give an answer in bounded time.
Rgb CssColorToRgb(CssColorSpace space, const CssCoordinates &coordinates);

} // namespace tintaro
