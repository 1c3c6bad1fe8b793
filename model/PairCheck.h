// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/ColorVision.h"
#include "model/Contrast.h"
#include "model/NearestReadable.h"

#include <array>
#include <optional>

namespace tintaro {

// Everything the window's summary and `tintaro --check` say about one pair, worked out in one
// place so that the two never disagree.
struct PairCheck {
    Rgb text;
    Rgb background;
    double ratio = 1;
    ContrastVerdicts verdicts;
    double apca = 0;
    // The ratio of the two colours as each view shows them, indexed by ColorVision (Normal holds
    // `ratio`).
    std::array<double, ColorVisionCount> viewRatios{};
    // The pair reaches the goal's level in normal vision and in each of its views.
    bool reachesGoal = false;
    // Left empty when suggestions were not asked for, and when no colour reaches the goal.
    std::optional<ReadableColor> nearestText;
    std::optional<ReadableColor> nearestBackground;
};

// The suggestions are the costly part (a few milliseconds each); without them a check takes well
// under a microsecond.
PairCheck CheckPair(Rgb text, Rgb background, const ReadableGoal &goal, bool suggest);

} // namespace tintaro
