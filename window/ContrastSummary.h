// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include "model/ColorVision.h"
#include "model/Contrast.h"

#include <QString>

namespace tintaro {

struct SuggestedColors;

// What the preview's tooltip and the window's accessible description say of a pair: the ratio,
// the WCAG levels and, when the pair falls short of AA for normal text (in the view too), the
// nearest readable text and background colours, APCA's figure beside them, and while a
// colour-vision view is on, the view and the ratio seen in it. A function of the colours alone, in
// the application's language. `suggestions` are ReadableSuggestions' answer for the pair; nullptr
// while it is being worked out.
QString ContrastSummary(Rgb text, Rgb background, ColorVision view,
                        const SuggestedColors *suggestions);

// Whether the pair reads as the suggestions aim for: AA for normal text, in normal vision and in
// the view.
bool IsReadable(Rgb text, Rgb background, ColorVision view);

} // namespace tintaro
