// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#pragma once

namespace tintaro {

// The sRGB transfer function both ways, between 8-bit channel values and linear light 0..1.

// A channel outside 0..255 is taken as the nearest end.
double LinearFromSrgb(int channel);

// Linear light clamped to 0..1, encoded and rounded to the nearest channel value. Without a
// power: from a table of the thresholds between channel values, built from the power itself.
int SrgbFromLinear(double linear);

// The same, with the power each time: what the table is built from and checked against.
int SrgbFromLinearWithPower(double linear);

} // namespace tintaro
