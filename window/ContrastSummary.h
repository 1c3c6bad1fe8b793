// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include "model/ColorVision.h"
#include "model/Contrast.h"
#include "model/PairCheck.h"

#include <QString>

namespace tintaro {

struct SuggestedColors;

// What the preview's tooltip and the window's accessible description say of a pair: the ratio,
// the WCAG levels and, when the pair falls short of AA for normal text (in the view too), the
// nearest readable text and background colours, APCA's figure beside them, and while a
// colour-vision view is on, the view and the ratio seen in it. A function of the pair's check
// (CheckPair against ReadableSuggestions::goalFor(view), the same as tintaro --check makes), in
// the application's language. `suggestions` are ReadableSuggestions' answer for the pair; nullptr
// while it is being worked out.
QString ContrastSummary(const PairCheck &check, ColorVision view,
                        const SuggestedColors *suggestions);

} // namespace tintaro
