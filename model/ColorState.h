// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace tintaro {

// The six channel values behind the window. They only ever hold a scroll bar's value, so each
// stays within 0..255. They start at zero; the window's load handler gives them their first
// colours.
struct ColorState {
    std::int16_t FontRed = 0;
    std::int16_t FontGreen = 0;
    std::int16_t FontBlue = 0;
    std::int16_t BgRed = 0;
    std::int16_t BgGreen = 0;
    std::int16_t BgBlue = 0;
};

} // namespace tintaro
