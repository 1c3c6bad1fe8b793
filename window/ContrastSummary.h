// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include "model/ColorVision.h"
#include "model/Contrast.h"

#include <QString>

namespace tintaro {

// What the preview's tooltip and the window's accessible description say of a pair: the ratio,
// the WCAG levels and, when the pair falls short, the nearest text colour that reads well, APCA's
// figure beside them, and while a colour-vision view is on, the view and the ratio seen in it.
// A function of the colours alone, in the application's language.
QString ContrastSummary(Rgb text, Rgb background, ColorVision view);

} // namespace tintaro
