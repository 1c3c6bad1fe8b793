// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include "model/Contrast.h"

#include <QStringView>
#include <optional>

namespace tintaro {

// What one CSS value says as a colour.
struct CssColorValue {
    // A colour written in a way CSS allows but this reading does not follow: color-mix(),
    // light-dark(), var(), calc() inside a colour, a relative colour ("from"), a colour space
    // beyond CSS Color 4's. A browser would take it, so it still stands in the cascade.
    bool unsupported = false;
    Rgb rgb;
    bool opaque = true;
};

// One value, spaces around allowed: #RGB[A], #RRGGBB[AA], RRGGBB, a CSS colour name, rgb(),
// rgba(), hsl(), hsla(), hwb(), lab(), lch(), oklab(), oklch() or color(), with "none" for any
// component. Nothing when the value is no colour at all: a keyword such as inherit, prose, a
// function written wrong.
std::optional<CssColorValue> ReadCssColorValue(QStringView value);

} // namespace tintaro
