// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "model/CssColorSpaces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tintaro {

namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

Vector operator*(const Matrix &m, const Vector &v) {
    Vector out{};
    for (std::size_t row = 0; row < 3; ++row) {
        out[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
    }
    return out;
}

template <typename F> Vector Each(const Vector &v, F f) {
    return {f(v[0]), f(v[1]), f(v[2])};
}

// The matrices are the ones CSS Color 4 publishes, worked out from each space's primaries and
// white, so that a colour converts to what browsers show to the last bit that counts.
constexpr Matrix LinearSrgbToXyz = {{
    {0.41239079926595934, 0.357584339383878, 0.1804807884018343},
    {0.21263900587151027, 0.715168678767756, 0.07219231536073371},
    {0.01933081871559182, 0.11919477979462598, 0.9505321522496607},
}};
constexpr Matrix XyzToLinearSrgb = {{
    {3.2409699419045226, -1.537383177570094, -0.4986107602930034},
    {-0.9692436362808796, 1.8759675015077202, 0.04155505740717559},
    {0.05563007969699366, -0.20397695888897652, 1.0569715142428786},
}};
constexpr Matrix LinearP3ToXyz = {{
    {0.4865709486482162, 0.26566769316909306, 0.1982172852343625},
    {0.2289745640697488, 0.6917385218365064, 0.079286914093745},
    {0.0, 0.04511338185890264, 1.043944368900976},
}};
constexpr Matrix LinearA98ToXyz = {{
    {0.5766690429101305, 0.1855582379065463, 0.1882286462349947},
    {0.29734497525053605, 0.6273635662554661, 0.07529145849399788},
    {0.02703136138641234, 0.07068885253582723, 0.9913375368376388},
}};
// ProPhoto's white is D50.
constexpr Matrix LinearProphotoToXyzD50 = {{
    {0.7977604896723027, 0.13518583717574031, 0.0313493495815248},
    {0.2880711282292934, 0.7118432178101014, 0.00008565396060525902},
    {0.0, 0.0, 0.8251046025104601},
}};
constexpr Matrix LinearRec2020ToXyz = {{
    {0.6369580483012914, 0.14461690358620832, 0.1688809751641721},
    {0.2627002120112671, 0.6779980715188708, 0.05930171646986196},
    {0.0, 0.028072693049087428, 1.060985057710791},
}};
// Bradford's chromatic adaptation from the D50 white to D65.
constexpr Matrix D50ToD65 = {{
    {0.9554734527042182, -0.023098536874261423, 0.0632593086610217},
    {-0.028369706963208136, 1.0099954580058226, 0.021041398966943008},
    {0.012314001688319899, -0.020507696433477912, 1.3303659366080753},
}};
// OKLab's own: XYZ (D65) to cone responses, and their cube roots to L, a, b; and back.
constexpr Matrix XyzToLms = {{
    {0.8190224432164319, 0.3619062562801221, -0.12887378261216414},
    {0.0329836671980271, 0.9292868468965546, 0.03614466816999844},
    {0.048177199566046255, 0.26423952494422764, 0.6335478258136937},
}};
constexpr Matrix LmsToOklab = {{
    {0.2104542553, 0.7936177850, -0.0040720468},
    {1.9779984951, -2.4285922050, 0.4505937099},
    {0.0259040371, 0.7827717662, -0.8086757660},
}};
constexpr Matrix OklabToLms = {{
    {0.99999999845051981432, 0.39633779217376785678, 0.21580375806075880339},
    {1.0000000088817607767, -0.1055613423236563494, -0.063854174771705903402},
    {1.0000000546724109177, -0.089484182094965759684, -1.2914855378640917399},
}};
constexpr Matrix LmsToXyz = {{
    {1.2268798733741557, -0.5578149965554813, 0.28139105017721583},
    {-0.04057576262431372, 1.1122868293970594, -0.07171106666151701},
    {-0.07637294974672142, -0.4214933239627914, 1.5869240244272418},
}};

constexpr Vector D50White = {0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// The transfer functions are mirrored below zero, as CSS extends them, so that a coordinate
// outside the gamut still converts.
double Mirrored(double v, double (*f)(double)) {
    return v < 0 ? -f(-v) : f(v);
}

double SrgbToLinear(double v) {
    return Mirrored(
        v, [](double a) { return a < 0.04045 ? a / 12.92 : std::pow((a + 0.055) / 1.055, 2.4); });
}

double LinearToSrgb(double v) {
    return Mirrored(v, [](double a) {
        return a > 0.0031308 ? 1.055 * std::pow(a, 1 / 2.4) - 0.055 : a * 12.92;
    });
}

double A98ToLinear(double v) {
    return Mirrored(v, [](double a) { return std::pow(a, 563.0 / 256.0); });
}

double ProphotoToLinear(double v) {
    return Mirrored(v, [](double a) { return a <= 16.0 / 512.0 ? a / 16 : std::pow(a, 1.8); });
}

double Rec2020ToLinear(double v) {
    return Mirrored(v, [](double a) {
        constexpr double alpha = 1.09929682680944;
        constexpr double beta = 0.018053968510807;
        return a < beta * 4.5 ? a / 4.5 : std::pow((a + alpha - 1) / alpha, 1 / 0.45);
    });
}

Vector LabToXyzD50(const Vector &lab) {
    constexpr double kappa = 24389.0 / 27.0;
    constexpr double epsilon = 216.0 / 24389.0;
    const double f1 = (lab[0] + 16) / 116;
    const double f0 = lab[1] / 500 + f1;
    const double f2 = f1 - lab[2] / 200;
    const Vector xyz = {
        f0 * f0 * f0 > epsilon ? f0 * f0 * f0 : (116 * f0 - 16) / kappa,
        lab[0] > kappa * epsilon ? f1 * f1 * f1 : lab[0] / kappa,
        f2 * f2 * f2 > epsilon ? f2 * f2 * f2 : (116 * f2 - 16) / kappa,
    };
    return {xyz[0] * D50White[0], xyz[1] * D50White[1], xyz[2] * D50White[2]};
}

Vector PolarToRectangular(const Vector &lch) {
    const double radians = lch[2] * std::numbers::pi / 180.0;
    return {lch[0], lch[1] * std::cos(radians), lch[1] * std::sin(radians)};
}

Vector OklabToXyz(const Vector &oklab) {
    return LmsToXyz * Each(OklabToLms * oklab, [](double c) { return c * c * c; });
}

Vector XyzToOklab(const Vector &xyz) {
    return LmsToOklab * Each(XyzToLms * xyz, [](double c) { return std::cbrt(c); });
}

// D65 XYZ for every space but OKLab's, which the gamut mapping reads directly.
Vector ToXyz(CssColorSpace space, const Vector &c) {
    switch (space) {
    case CssColorSpace::Srgb:
        return LinearSrgbToXyz * Each(c, SrgbToLinear);
    case CssColorSpace::SrgbLinear:
        return LinearSrgbToXyz * c;
    case CssColorSpace::DisplayP3:
        return LinearP3ToXyz * Each(c, SrgbToLinear);
    case CssColorSpace::A98Rgb:
        return LinearA98ToXyz * Each(c, A98ToLinear);
    case CssColorSpace::ProphotoRgb:
        return D50ToD65 * (LinearProphotoToXyzD50 * Each(c, ProphotoToLinear));
    case CssColorSpace::Rec2020:
        return LinearRec2020ToXyz * Each(c, Rec2020ToLinear);
    case CssColorSpace::XyzD50:
        return D50ToD65 * c;
    case CssColorSpace::XyzD65:
        return c;
    case CssColorSpace::Lab:
        return D50ToD65 * LabToXyzD50(c);
    case CssColorSpace::Lch:
        return D50ToD65 * LabToXyzD50(PolarToRectangular(c));
    case CssColorSpace::Oklab:
        return OklabToXyz(c);
    case CssColorSpace::Oklch:
        return OklabToXyz(PolarToRectangular(c));
    }
    return c;
}

Vector OklabOf(CssColorSpace space, const Vector &c) {
    switch (space) {
    case CssColorSpace::Oklab:
        return c;
    case CssColorSpace::Oklch:
        return PolarToRectangular(c);
    default:
        return XyzToOklab(ToXyz(space, c));
    }
}

Vector SrgbOfOklab(const Vector &oklab) {
    return Each(XyzToLinearSrgb * OklabToXyz(oklab), LinearToSrgb);
}

Vector OklabOfSrgb(const Vector &srgb) {
    return XyzToOklab(LinearSrgbToXyz * Each(srgb, SrgbToLinear));
}

bool InGamut(const Vector &srgb) {
    return std::all_of(srgb.begin(), srgb.end(), [](double v) { return v >= 0 && v <= 1; });
}

// A coordinate that overflowed to NaN counts as 0, so that every answer is a colour.
Vector Clipped(const Vector &srgb) {
    return Each(srgb, [](double v) { return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0); });
}

double DeltaEOk(const Vector &a, const Vector &b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

Rgb Rounded(const Vector &srgb) {
    const Vector c = Clipped(srgb);
    auto channel = [](double v) {
        return static_cast<int>(std::lround(v * 255.0));
    };
    return {channel(c[0]), channel(c[1]), channel(c[2])};
}

// CSS's binary search in OKLCH chroma. Its ends move by halves, so it stops after a few dozen
// steps; the cap only guards coordinates so large that the arithmetic overflows.
Vector MapIntoSrgb(const Vector &origin) {
    constexpr double jnd = 0.02;
    constexpr double epsilon = 0.0001;
    const double lightness = origin[0];
    const double hue = std::atan2(origin[2], origin[1]);
    auto at = [&](double chroma) {
        return Vector{lightness, chroma * std::cos(hue), chroma * std::sin(hue)};
    };

    Vector current = origin;
    Vector clipped = Clipped(SrgbOfOklab(current));
    if (DeltaEOk(OklabOfSrgb(clipped), current) < jnd) {
        return clipped;
    }
    double min = 0;
    double max = std::hypot(origin[1], origin[2]);
    bool minInGamut = true;
    for (int step = 0; step < 100 && max - min > epsilon; ++step) {
        const double chroma = (min + max) / 2;
        current = at(chroma);
        const Vector srgb = SrgbOfOklab(current);
        if (minInGamut && InGamut(srgb)) {
            min = chroma;
            continue;
        }
        clipped = Clipped(srgb);
        const double e = DeltaEOk(OklabOfSrgb(clipped), current);
        if (e < jnd) {
            if (jnd - e < epsilon) {
                return clipped;
            }
            minInGamut = false;
            min = chroma;
        } else {
            max = chroma;
        }
    }
    return clipped;
}

// Far beyond any colour a screen shows (sRGB's chroma ends below 0.4 in OKLab, 150 in Lab), yet
// small enough that no conversion overflows: a coordinate past it would turn the arithmetic into
// NaN and the colour into black. Chroma is cut keeping the hue, and the colour maps into sRGB as
// any colour far outside it does.
constexpr double CoordinateLimit = 1e6;

Vector Bounded(CssColorSpace space, Vector c) {
    const auto limit = [](double v) {
        return std::clamp(v, -CoordinateLimit, CoordinateLimit);
    };
    switch (space) {
    case CssColorSpace::Lch:
    case CssColorSpace::Oklch:
        return {limit(c[0]), limit(c[1]), std::fmod(c[2], 360.0)};
    case CssColorSpace::Lab:
    case CssColorSpace::Oklab:
        if (const double chroma = std::hypot(c[1], c[2]); chroma > CoordinateLimit) {
            c[1] *= CoordinateLimit / chroma;
            c[2] *= CoordinateLimit / chroma;
        }
        return {limit(c[0]), c[1], c[2]};
    default:
        return Each(c, limit);
    }
}

} // namespace

Rgb CssColorToRgb(CssColorSpace space, const CssCoordinates &given) {
    const CssCoordinates coordinates = Bounded(space, given);
    // sRGB's own coordinates inside the gamut need no trip through XYZ, whose rounding could
    // move a value that lies exactly between two channel values.
    if (space == CssColorSpace::Srgb && InGamut(coordinates)) {
        return Rounded(coordinates);
    }
    if (space == CssColorSpace::SrgbLinear && InGamut(coordinates)) {
        return Rounded(Each(coordinates, LinearToSrgb));
    }
    const Vector oklab = OklabOf(space, coordinates);
    if (oklab[0] >= 1) {
        return {255, 255, 255};
    }
    if (oklab[0] <= 0) {
        return {0, 0, 0};
    }
    const Vector srgb = Each(XyzToLinearSrgb * ToXyz(space, coordinates), LinearToSrgb);
    if (InGamut(srgb)) {
        return Rounded(srgb);
    }
    return Rounded(MapIntoSrgb(oklab));
}

} // namespace tintaro
