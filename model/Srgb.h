// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#pragma once

namespace tintaro {

// The sRGB transfer function both ways, between 8-bit channel values and linear light 0..1.

// A channel outside 0..255 is taken as the nearest end.
double LinearFromSrgb(int channel);

// Linear light clamped to 0..1, encoded and rounded to the nearest channel value.
int SrgbFromLinear(double linear);

} // namespace tintaro
