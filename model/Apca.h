// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/Contrast.h"

#include <string>

namespace tintaro {

// The APCA lightness contrast Lc of text on a background (APCA-W3 0.0.98G-4g): about 106 for
// black on white, -108 for white on black, 0 for pairs too close to tell apart. Positive for dark
// text on a lighter background, negative for light text on a darker one. Unlike the WCAG ratio,
// the order of the two colours matters.
double ApcaContrast(Rgb text, Rgb background);

// Lc to one decimal, rounded, with a minus sign for light text: "-107.9", "106.0", "0.0".
std::u16string FormatApcaContrast(double lc);

// The use APCA's simple guidance gives a contrast, by its magnitude: Lc 75 and up body text, 60
// larger content text, 45 headlines, 30 other text that is not body text; below that none. Judged
// on the figure as shown, so that "75.0" never reads as short of body text.
enum class ApcaUse { BodyText, LargerText, Headlines, OtherText, None };

ApcaUse JudgeApcaContrast(double lc);

} // namespace tintaro
