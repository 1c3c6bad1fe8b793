// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "model/Oklab.h"

#include "model/Srgb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <numbers>

namespace tintaro {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Linear sRGB to cone responses; every weight is positive.
constexpr Matrix ToCones = {{
    {0.4122214708, 0.5363325363, 0.0514459929},
    {0.2119034982, 0.6806995451, 0.1073969566},
    {0.0883024619, 0.2817188376, 0.6299787005},
}};

// Cube-rooted cone responses to lightness, a and b.
constexpr Matrix ToLab = {{
    {0.2104542553, 0.7936177850, -0.0040720468},
    {1.9779984951, -2.4285922050, 0.4505937099},
    {0.0259040371, 0.7827717662, -0.8086757660},
}};

constexpr double HueTolerance = 1.0;

using Vector = std::array<double, 3>;

// Each weight times each decoded channel value, worked out once: a search forms the cone
// responses of millions of colours. The sums below add the same products in the same order as
// the matrix would.
struct ConeTerms {
    // [cone][channel][value]
    std::array<std::array<std::array<double, 256>, 3>, 3> terms{};
};

const ConeTerms &Terms() {
    static const ConeTerms table = [] {
        ConeTerms t;
        for (std::size_t cone = 0; cone < 3; ++cone) {
            for (std::size_t channel = 0; channel < 3; ++channel) {
                for (int value = 0; value < 256; ++value) {
                    t.terms[cone][channel][static_cast<std::size_t>(value)] =
                        ToCones[cone][channel] * LinearFromSrgb(value);
                }
            }
        }
        return t;
    }();
    return table;
}

Vector ConeResponses(Rgb color) {
    const auto &t = Terms().terms;
    const auto r = static_cast<std::size_t>(std::clamp(color.red, 0, 255));
    const auto g = static_cast<std::size_t>(std::clamp(color.green, 0, 255));
    const auto b = static_cast<std::size_t>(std::clamp(color.blue, 0, 255));
    Vector cones{};
    for (std::size_t i = 0; i < 3; ++i) {
        cones[i] = std::cbrt(t[i][0][r] + t[i][1][g] + t[i][2][b]);
    }
    return cones;
}

// One row of ToLab over the box of responses from `low` to `high`, at its least or greatest: a
// negative weight takes the other end. For low == high it is the row's value at that point, formed
// in the same order, so a box of one colour gives exactly that colour's OKLab.
double LabRow(const std::array<double, 3> &k, const Vector &low, const Vector &high,
              bool greatest) {
    double sum = 0;
    for (std::size_t j = 0; j < 3; ++j) {
        sum += k[j] * ((k[j] >= 0) == greatest ? high[j] : low[j]);
    }
    return sum;
}

} // namespace

Oklab OklabFromRgb(Rgb color) {
    const Vector cones = ConeResponses(color);
    return {LabRow(ToLab[0], cones, cones, false), LabRow(ToLab[1], cones, cones, false),
            LabRow(ToLab[2], cones, cones, false)};
}

OklabRange OklabFromRgbBox(const RgbBox &box) {
    const Vector low = ConeResponses(box.low);
    const Vector high = ConeResponses(box.high);
    OklabRange range;
    range.low = {LabRow(ToLab[0], low, high, false), LabRow(ToLab[1], low, high, false),
                 LabRow(ToLab[2], low, high, false)};
    range.high = {LabRow(ToLab[0], low, high, true), LabRow(ToLab[1], low, high, true),
                  LabRow(ToLab[2], low, high, true)};
    range.conesLow = low;
    range.conesHigh = high;
    return range;
}

double LeastOverBox(const OklabRange &range, const std::array<double, 3> &w) {
    std::array<double, 3> k{};
    for (std::size_t j = 0; j < 3; ++j) {
        k[j] = w[0] * ToLab[0][j] + w[1] * ToLab[1][j] + w[2] * ToLab[2][j];
    }
    return LabRow(k, range.conesLow, range.conesHigh, false);
}

double DeltaEOk(const Oklab &x, const Oklab &y) {
    const double dl = x.lightness - y.lightness;
    const double da = x.a - y.a;
    const double db = x.b - y.b;
    return std::sqrt(dl * dl + da * da + db * db);
}

double OklchChroma(const Oklab &color) {
    return std::sqrt(color.a * color.a + color.b * color.b);
}

double OklchHue(const Oklab &color) {
    const double degrees = std::atan2(color.b, color.a) * (180 / std::numbers::pi);
    // A tiny negative angle plus 360 can round to 360 itself.
    return degrees < 0 ? std::fmod(degrees + 360, 360.0) : degrees;
}

bool KeepsHue(const Oklab &original, const Oklab &candidate) {
    const bool greyOriginal = OklchChroma(original) < GreyChroma;
    const bool greyCandidate = OklchChroma(candidate) < GreyChroma;
    if (greyOriginal || greyCandidate) {
        return greyOriginal == greyCandidate;
    }
    const double apart = std::abs(std::remainder(OklchHue(candidate) - OklchHue(original), 360.0));
    return apart <= HueTolerance;
}

std::u16string FormatDeltaE(double deltaE) {
    char text[32];
    // Distances lie within 0..1.5 between sRGB colours; anything else is shown as it is.
    const int length = std::snprintf(text, sizeof text, "%.3f", deltaE);
    return {text, text + std::max(0, std::min(length, int(sizeof text) - 1))};
}

} // namespace tintaro
