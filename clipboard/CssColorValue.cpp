// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "clipboard/CssColorValue.h"

#include "model/CssColorSpaces.h"

#include <QColor>
#include <QList>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace tintaro {

namespace {

bool IsHexDigit(QChar c) {
    return (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F') || (c >= u'0' && c <= u'9');
}

bool Is(QStringView text, QStringView word) {
    return text.compare(word, Qt::CaseInsensitive) == 0;
}

// CSS reads #RRGGBBAA with the alpha last, where QColor takes #AARRGGBB; so the hex forms are read
// here, all of them, rather than some by QColor and some not.
std::optional<CssColorValue> ParseHex(QStringView digits) {
    if (!std::all_of(digits.begin(), digits.end(), IsHexDigit)) {
        return std::nullopt;
    }
    const qsizetype n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) {
        return std::nullopt;
    }
    const int perChannel = n <= 4 ? 1 : 2;
    auto channel = [&](int i) {
        const int v = digits.mid(i * perChannel, perChannel).toInt(nullptr, 16);
        return perChannel == 1 ? v * 17 : v;
    };
    const bool hasAlpha = n == 4 || n == 8;
    return CssColorValue{
        false, {channel(0), channel(1), channel(2)}, !hasAlpha || channel(3) == 255};
}

// A number with an optional unit after it, as CSS writes 50%, 120deg or 0.5.
struct Dimension {
    double value = 0;
    QString unit;
};

std::optional<Dimension> ParseDimension(QStringView token) {
    qsizetype end = token.size();
    while (end > 0 && (token[end - 1].isLetter() || token[end - 1] == u'%')) {
        --end;
    }
    bool ok = false;
    const double value = token.first(end).toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return Dimension{value, token.sliced(end).toString().toLower()};
}

// A number, or a percentage of what 100% stands for; "none" is a missing component, which a
// colour that is shown takes as zero.
std::optional<double> ParseNumber(QStringView token, double hundredPercent) {
    if (Is(token, u"none")) {
        return 0.0;
    }
    const auto d = ParseDimension(token);
    if (!d || (!d->unit.isEmpty() && d->unit != u"%")) {
        return std::nullopt;
    }
    return d->unit.isEmpty() ? d->value : d->value / 100.0 * hundredPercent;
}

std::optional<double> ParseHueDegrees(QStringView token) {
    if (Is(token, u"none")) {
        return 0.0;
    }
    const auto d = ParseDimension(token);
    if (!d) {
        return std::nullopt;
    }
    if (d->unit.isEmpty() || d->unit == u"deg") {
        return d->value;
    }
    if (d->unit == u"turn") {
        return d->value * 360.0;
    }
    if (d->unit == u"grad") {
        return d->value * 0.9;
    }
    if (d->unit == u"rad") {
        return d->value * 180.0 / std::numbers::pi;
    }
    return std::nullopt;
}

int ToChannel(double unit) {
    return static_cast<int>(std::lround(std::clamp(unit, 0.0, 1.0) * 255.0));
}

// A channel of rgb(): 0..255, or a percentage of 255; CSS clamps what lies outside.
std::optional<int> ParseRgbChannel(QStringView token) {
    if (Is(token, u"none")) {
        return 0;
    }
    const auto d = ParseDimension(token);
    if (!d || (!d->unit.isEmpty() && d->unit != u"%")) {
        return std::nullopt;
    }
    return ToChannel(d->unit.isEmpty() ? d->value / 255.0 : d->value / 100.0);
}

// Saturation, lightness, whiteness and blackness: a percentage or (as newer CSS allows) a bare
// number of percent, clamped to 0..1.
std::optional<double> ParsePercent(QStringView token) {
    const auto v = ParseNumber(token, 100.0);
    if (!v) {
        return std::nullopt;
    }
    return std::clamp(*v / 100.0, 0.0, 1.0);
}

// CSS's own conversion, in doubles to the end: QColor keeps HSL in 16 bits a channel, and its
// rounding on the way to 8 bits can land one step away from what a browser shows.
CssCoordinates HslToSrgb(double hueDegrees, double saturation, double lightness) {
    double hue = std::fmod(hueDegrees, 360.0);
    if (hue < 0) {
        hue += 360.0;
    }
    const double a = saturation * std::min(lightness, 1.0 - lightness);
    auto f = [&](double n) {
        const double k = std::fmod(n + hue / 30.0, 12.0);
        return lightness - a * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0}));
    };
    return {f(0), f(8), f(4)};
}

Rgb ToRgb(const CssCoordinates &srgb) {
    return {ToChannel(srgb[0]), ToChannel(srgb[1]), ToChannel(srgb[2])};
}

// The arguments of a colour function: "a, b, c[, alpha]" (the legacy form of rgb() and hsl()) or
// "a b c[ / alpha]". The alpha is empty when there is none.
struct Arguments {
    QList<QStringView> components;
    QStringView alpha;
};

std::optional<Arguments> SplitArguments(QStringView inside, bool legacyAllowed) {
    Arguments args;
    if (inside.contains(u',')) {
        if (!legacyAllowed) {
            return std::nullopt;
        }
        for (QStringView part : inside.split(u',')) {
            args.components.append(part.trimmed());
        }
        if (args.components.size() == 4) {
            args.alpha = args.components.takeLast();
        }
    } else {
        const QList<QStringView> halves = inside.split(u'/');
        if (halves.size() > 2) {
            return std::nullopt;
        }
        for (QStringView part : halves.first().split(u' ', Qt::SkipEmptyParts)) {
            if (!part.trimmed().isEmpty()) {
                args.components.append(part.trimmed());
            }
        }
        if (halves.size() == 2) {
            args.alpha = halves.last().trimmed();
            if (args.alpha.isEmpty()) {
                return std::nullopt;
            }
        }
    }
    if (std::any_of(args.components.begin(), args.components.end(),
                    [](QStringView p) { return p.isEmpty(); })) {
        return std::nullopt;
    }
    return args;
}

// Opaque means an alpha of at least 1: a number, or a percentage; a missing one is 0.
std::optional<bool> ParseOpaqueAlpha(QStringView token) {
    if (token.isEmpty()) {
        return true;
    }
    const auto alpha = ParseNumber(token, 1.0);
    if (!alpha) {
        return std::nullopt;
    }
    return *alpha >= 1.0;
}

struct NamedSpace {
    const char16_t *name;
    CssColorSpace space;
};

constexpr NamedSpace PredefinedSpaces[] = {
    {u"srgb", CssColorSpace::Srgb},
    {u"srgb-linear", CssColorSpace::SrgbLinear},
    {u"display-p3", CssColorSpace::DisplayP3},
    {u"a98-rgb", CssColorSpace::A98Rgb},
    {u"prophoto-rgb", CssColorSpace::ProphotoRgb},
    {u"rec2020", CssColorSpace::Rec2020},
    {u"xyz", CssColorSpace::XyzD65},
    {u"xyz-d50", CssColorSpace::XyzD50},
    {u"xyz-d65", CssColorSpace::XyzD65},
};

// Functions CSS gives colours with that are not read here; a value made with one is "not
// supported" rather than "no colour". calc() and the others are found inside colour functions.
constexpr const char16_t *UnreadFunctions[] = {
    u"color-mix", u"light-dark", u"contrast-color", u"color-contrast", u"device-cmyk",
    u"var",       u"env",        u"attr",           u"calc",           u"if",
};

CssColorValue Unsupported() {
    return CssColorValue{true, {}, true};
}

// The three components of a function in one of the spaces CSS Color 4 defines, resolved: what
// 100% stands for in each, and which are clamped, as CSS says.
std::optional<CssCoordinates> ResolveComponents(CssColorSpace space,
                                                const QList<QStringView> &components) {
    if (components.size() != 3) {
        return std::nullopt;
    }
    const bool polar = space == CssColorSpace::Lch || space == CssColorSpace::Oklch;
    const bool oklab = space == CssColorSpace::Oklab || space == CssColorSpace::Oklch;
    const bool lab = space == CssColorSpace::Lab || space == CssColorSpace::Lch;
    double lightnessScale = 1.0;
    double axisScale = 1.0;
    if (lab) {
        lightnessScale = 100.0;
        axisScale = polar ? 150.0 : 125.0;
    } else if (oklab) {
        axisScale = 0.4;
    }
    const auto first = ParseNumber(components[0], lightnessScale);
    const auto second = ParseNumber(components[1], axisScale);
    const auto third =
        polar ? ParseHueDegrees(components[2]) : ParseNumber(components[2], axisScale);
    if (!first || !second || !third) {
        return std::nullopt;
    }
    CssCoordinates c = {*first, *second, *third};
    if (lab || oklab) {
        c[0] = std::clamp(c[0], 0.0, lightnessScale);
    }
    if (polar) {
        c[1] = std::max(c[1], 0.0);
    }
    return c;
}

std::optional<CssColorValue> ParseFunction(QStringView name, QStringView inside) {
    const QString lower = name.toString().toLower();
    const bool rgb = lower == u"rgb" || lower == u"rgba";
    const bool hsl = lower == u"hsl" || lower == u"hsla";
    const bool hwb = lower == u"hwb";
    const bool color = lower == u"color";
    std::optional<CssColorSpace> space;
    if (lower == u"lab") {
        space = CssColorSpace::Lab;
    } else if (lower == u"lch") {
        space = CssColorSpace::Lch;
    } else if (lower == u"oklab") {
        space = CssColorSpace::Oklab;
    } else if (lower == u"oklch") {
        space = CssColorSpace::Oklch;
    }
    if (!rgb && !hsl && !hwb && !color && !space) {
        const bool unread = std::any_of(std::begin(UnreadFunctions), std::end(UnreadFunctions),
                                        [&](const char16_t *f) { return lower == f; });
        return unread ? std::optional(Unsupported()) : std::nullopt;
    }
    // A function inside (calc(), var()) or a colour made relative to another ("from") is CSS a
    // browser reads, and this one does not.
    const QStringView trimmed = inside.trimmed();
    if (inside.contains(u'(') ||
        (trimmed.size() > 4 && Is(trimmed.first(4), u"from") && trimmed[4].isSpace())) {
        return Unsupported();
    }
    auto args = SplitArguments(inside, rgb || hsl);
    if (!args) {
        return std::nullopt;
    }
    const auto opaque = ParseOpaqueAlpha(args->alpha);
    if (!opaque) {
        return std::nullopt;
    }
    if (color) {
        if (args->components.isEmpty()) {
            return std::nullopt;
        }
        const QStringView spaceName = args->components.takeFirst();
        const auto named = std::find_if(std::begin(PredefinedSpaces), std::end(PredefinedSpaces),
                                        [&](const NamedSpace &s) { return Is(spaceName, s.name); });
        if (named == std::end(PredefinedSpaces)) {
            // A profile of the page's own, or a space of a later CSS.
            return Unsupported();
        }
        space = named->space;
    }
    if (args->components.size() != 3) {
        return std::nullopt;
    }
    const QList<QStringView> &c = args->components;
    if (rgb) {
        const auto r = ParseRgbChannel(c[0]);
        const auto g = ParseRgbChannel(c[1]);
        const auto b = ParseRgbChannel(c[2]);
        if (!r || !g || !b) {
            return std::nullopt;
        }
        return CssColorValue{false, {*r, *g, *b}, *opaque};
    }
    if (hsl || hwb) {
        const auto h = ParseHueDegrees(c[0]);
        const auto x = ParsePercent(c[1]);
        const auto y = ParsePercent(c[2]);
        if (!h || !x || !y) {
            return std::nullopt;
        }
        if (hsl) {
            return CssColorValue{false, ToRgb(HslToSrgb(*h, *x, *y)), *opaque};
        }
        // Whiteness and blackness that add up to more than all are scaled down to a grey.
        if (*x + *y >= 1.0) {
            const double grey = *x / (*x + *y);
            return CssColorValue{false, ToRgb({grey, grey, grey}), *opaque};
        }
        CssCoordinates pure = HslToSrgb(*h, 1.0, 0.5);
        for (double &v : pure) {
            v = v * (1.0 - *x - *y) + *x;
        }
        return CssColorValue{false, ToRgb(pure), *opaque};
    }
    const auto coordinates = ResolveComponents(*space, c);
    if (!coordinates) {
        return std::nullopt;
    }
    return CssColorValue{false, CssColorToRgb(*space, *coordinates), *opaque};
}

// Qt knows the SVG colour names, which CSS took over, and "transparent"; CSS has added only one.
std::optional<CssColorValue> ParseName(QStringView name) {
    if (Is(name, u"rebeccapurple")) {
        return CssColorValue{false, {0x66, 0x33, 0x99}, true};
    }
    const QColor color = QColor::fromString(name.toString().toLower());
    if (!color.isValid()) {
        return std::nullopt;
    }
    return CssColorValue{false, {color.red(), color.green(), color.blue()}, color.alpha() == 255};
}

} // namespace

std::optional<CssColorValue> ReadCssColorValue(QStringView value) {
    value = value.trimmed();
    if (value.isEmpty()) {
        return std::nullopt;
    }
    if (value.front() == u'#') {
        return ParseHex(value.sliced(1));
    }
    if (value.size() == 6 && std::all_of(value.begin(), value.end(), IsHexDigit)) {
        return ParseHex(value);
    }
    if (value.back() == u')') {
        const qsizetype open = value.indexOf(u'(');
        if (open <= 0) {
            return std::nullopt;
        }
        // One function, closed at the end: "rgb(1 2 3) rgb(4 5 6)" is two values.
        int depth = 0;
        for (qsizetype i = open; i < value.size() - 1; ++i) {
            depth += value[i] == u'(' ? 1 : value[i] == u')' ? -1 : 0;
            if (depth == 0) {
                return std::nullopt;
            }
        }
        return ParseFunction(value.first(open).trimmed(), value.sliced(open + 1).chopped(1));
    }
    if (std::all_of(value.begin(), value.end(),
                    [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); })) {
        return ParseName(value);
    }
    return std::nullopt;
}

} // namespace tintaro
