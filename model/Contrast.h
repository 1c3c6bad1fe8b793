// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace tintaro {

// One colour as the scroll bars set it, each channel 0..255.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const Rgb &, const Rgb &) = default;
};

// Relative luminance of an sRGB colour as WCAG 2.x defines it, 0 for black to 1 for white.
double RelativeLuminance(Rgb color);

// The lighter colour's luminance over the darker one's, each plus 0.05: 1 for equal colours to 21
// for black and white. The order of the two colours does not matter.
double ContrastRatio(Rgb a, Rgb b);

// The same ratio from two relative luminances, for searches that hold one colour still.
// ContrastRatio(a, b) is exactly LuminanceContrastRatio(RelativeLuminance(a),
// RelativeLuminance(b)).
double LuminanceContrastRatio(double luminanceA, double luminanceB);

// The WCAG 2 levels a pair can be asked to reach: text (1.4.3, 1.4.6) and user interface
// components and graphics (1.4.11).
enum class ContrastLevel { Aa, AaLarge, Aaa, AaaLarge, NonText };

// The least ratio that reaches the level: 4.5, 3, 7, 4.5 or 3.
double ContrastLevelMinimum(ContrastLevel level);

// Whether the ratio as computed reaches the level; the same comparison as the verdicts below.
bool ReachesContrastLevel(double ratio, ContrastLevel level);

// The levels a pair reaches, judged on the ratio as computed, never on the rounded figure.
struct ContrastVerdicts {
    bool aaNormalText = false;  // at least 4.5
    bool aaLargeText = false;   // at least 3
    bool aaaNormalText = false; // at least 7
    bool aaaLargeText = false;  // at least 4.5
    bool nonText = false;       // at least 3, for components and graphics
};

ContrastVerdicts JudgeContrast(double ratio);

// "N.NN:1" with the ratio cut, not rounded, to two decimals, so that the figure shown never
// reaches a level that the pair misses: 3.998 shows as "3.99:1". Empty for what no ratio can be
// (below 1, above 21, not a number): a caller's mistake shows rather than passing as a figure.
std::u16string FormatContrastRatio(double ratio);

} // namespace tintaro
