// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/ColorVision.h"
#include "model/Contrast.h"

#include <array>
#include <optional>

namespace tintaro {

// What a suggested colour has to reach against the colour it is paired with.
struct ReadableGoal {
    ContrastLevel level = ContrastLevel::Aa;
    // Views in which the pair has to reach the level as well as in normal vision, indexed by
    // ColorVision; the entry for Normal changes nothing.
    std::array<bool, ColorVisionCount> views{};
    // Only colours that keep the original's hue (KeepsHue in model/Oklab.h).
    bool keepHue = false;
};

// Whether the pair reaches the goal's level in normal vision and in each of the goal's views,
// each judged on ContrastRatio of the colours as that view shows them. The hue plays no part.
bool ReachesGoal(Rgb a, Rgb b, const ReadableGoal &goal);

struct ReadableColor {
    Rgb color;
    double deltaE = 0; // ΔE_OK from the original
};

// Of all 2^24 colours, the one nearest to `original` in ΔE_OK that reaches the goal against
// `other`, the smaller code (0xRRGGBB) winning a tie; `original` itself, at 0, when it already
// does. None when no colour does, which can happen in a view or with the hue kept. The same
// search serves the text (other = the background) and the background (other = the text).
//
// A branch and bound over boxes of the RGB cube: a box is dropped when even its most favourable
// corners cannot reach the level in some view, or when its OKLab bounds lie farther than the best
// colour found so far. At most a few kilobytes of stack; no allocation.
std::optional<ReadableColor> NearestReadableColor(Rgb original, Rgb other,
                                                  const ReadableGoal &goal);

// Both suggestions for a pair, the text's against the background and the background's against the
// text, by trying every colour: the yardstick the search is tested and timed against, about half
// a second a pair.
struct ReadableColors {
    std::optional<ReadableColor> text;
    std::optional<ReadableColor> background;
};

ReadableColors NearestReadableColorsExhaustive(Rgb text, Rgb background, const ReadableGoal &goal);

} // namespace tintaro
