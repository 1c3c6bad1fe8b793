// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include "model/Contrast.h"

#include <string>

namespace tintaro {

// A colour written as in a style sheet, 0xRRGGBB, so that the tables read like the codes.
inline Rgb Hex(unsigned value) {
    return {static_cast<int>(value >> 16 & 0xFF), static_cast<int>(value >> 8 & 0xFF),
            static_cast<int>(value & 0xFF)};
}

// The model's texts are ASCII; as std::string GoogleTest prints them readably.
inline std::string Narrow(const std::u16string &text) {
    return {text.begin(), text.end()};
}

} // namespace tintaro
