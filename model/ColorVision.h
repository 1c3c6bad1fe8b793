// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Contrast.h"

namespace tintaro {

// How a reader sees colours: normal trichromatic vision, one of the three dichromacies, or none
// but lightness. The order is the order the window steps through them.
enum class ColorVision { Normal, Protanopia, Deuteranopia, Tritanopia, Achromatopsia };

inline constexpr int ColorVisionCount = 5;

// The colour as that reader would see it. The dichromacies follow Machado, Oliveira and Fernandes
// (2009) at full severity, applied in linear RGB; achromatopsia gives the grey of the colour's
// WCAG relative luminance. Normal vision returns the colour itself.
Rgb SimulateColorVision(ColorVision vision, Rgb color);

// The colours of a box of the RGB cube, from `low` to `high` channel by channel.
struct RgbBox {
    Rgb low;
    Rgb high;
};

// The box that holds SimulateColorVision(vision, c) for every colour c of `box`, and no more than
// it needs: each simulated channel is a monotone function of one weighted sum of the decoded
// channels, so its least and greatest values come from the corners that the weights' signs pick,
// computed the same way as for one colour. A search over colours can thus rule out a whole box.
RgbBox SimulateColorVisionBox(ColorVision vision, const RgbBox &box);

} // namespace tintaro
