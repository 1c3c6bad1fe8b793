// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tintaro {

// Channels are 0..255; the results for other values are not defined.

// Red in the low byte, then green, then blue, top byte zero: the form the window's colours take.
std::uint32_t PackRgb(int red, int green, int blue);

// Six uppercase hexadecimal digits, red first, each channel padded to two digits on its own.
std::u16string FormatColorCode(int red, int green, int blue);

// The two texts go in exactly as given: they are whatever stands in the code boxes, which the
// user may have edited by hand.
std::u16string BuildBodyTag(std::u16string_view bgCode, std::u16string_view fontCode);

// The same two colours as a style sheet rule, "body { background-color: #...; color: #...; }",
// taking the two texts exactly as the tag does.
std::u16string BuildBodyCss(std::u16string_view bgCode, std::u16string_view fontCode);

} // namespace tintaro
