// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "model/PairCheck.h"

#include "model/Apca.h"

#include <cstddef>

namespace tintaro {

PairCheck CheckPair(Rgb text, Rgb background, const ReadableGoal &goal, bool suggest) {
    PairCheck check;
    check.text = text;
    check.background = background;
    check.ratio = ContrastRatio(text, background);
    check.verdicts = JudgeContrast(check.ratio);
    check.apca = ApcaContrast(text, background);
    check.reachesGoal = true;
    for (int v = 0; v < ColorVisionCount; ++v) {
        const auto vision = static_cast<ColorVision>(v);
        const auto i = static_cast<std::size_t>(v);
        check.viewRatios[i] = v == 0 ? check.ratio
                                     : ContrastRatio(SimulateColorVision(vision, text),
                                                     SimulateColorVision(vision, background));
        // As ReachesGoal judges it.
        if ((v == 0 || goal.views[i]) && !ReachesContrastLevel(check.viewRatios[i], goal.level)) {
            check.reachesGoal = false;
        }
    }
    if (suggest) {
        check.nearestText = NearestReadableColor(text, background, goal);
        check.nearestBackground = NearestReadableColor(background, text, goal);
    }
    return check;
}

} // namespace tintaro
