// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "clipboard/PastedColors.h"

#include <QColor>
#include <QList>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace tintaro {

namespace {

struct CssColor {
    Rgb rgb;
    bool opaque = true;
};

bool IsHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// CSS reads #RRGGBBAA with the alpha last, where QColor takes #AARRGGBB; so the hex forms are read
// here, all of them, rather than some by QColor and some not.
std::optional<CssColor> ParseHex(QStringView digits) {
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
    return CssColor{{channel(0), channel(1), channel(2)}, !hasAlpha || channel(3) == 255};
}

// A number with an optional unit after it, as CSS writes 50%, 120deg or 0.5.
struct Dimension {
    double value = 0;
    QStringView unit;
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
    return Dimension{value, token.sliced(end)};
}

int ToChannel(double unit) {
    return static_cast<int>(std::lround(std::clamp(unit, 0.0, 1.0) * 255.0));
}

// A channel of rgb(): 0..255, or a percentage of 255; CSS clamps what lies outside.
std::optional<int> ParseRgbChannel(QStringView token) {
    const auto d = ParseDimension(token);
    if (!d || (!d->unit.isEmpty() && d->unit != u"%")) {
        return std::nullopt;
    }
    return ToChannel(d->unit.isEmpty() ? d->value / 255.0 : d->value / 100.0);
}

// Saturation and lightness, as a percentage or (as newer CSS allows) a bare number of percent.
std::optional<double> ParsePercent(QStringView token) {
    const auto d = ParseDimension(token);
    if (!d || (!d->unit.isEmpty() && d->unit != u"%")) {
        return std::nullopt;
    }
    return std::clamp(d->value / 100.0, 0.0, 1.0);
}

std::optional<double> ParseHueDegrees(QStringView token) {
    const auto d = ParseDimension(token);
    if (!d) {
        return std::nullopt;
    }
    const QString unit = d->unit.toString().toLower();
    if (unit.isEmpty() || unit == u"deg") {
        return d->value;
    }
    if (unit == u"turn") {
        return d->value * 360.0;
    }
    if (unit == u"grad") {
        return d->value * 0.9;
    }
    if (unit == u"rad") {
        return d->value * 180.0 / std::numbers::pi;
    }
    return std::nullopt;
}

// Opaque means an alpha of at least 1: a number, or a percentage.
std::optional<bool> ParseOpaqueAlpha(QStringView token) {
    const auto d = ParseDimension(token);
    if (!d || (!d->unit.isEmpty() && d->unit != u"%")) {
        return std::nullopt;
    }
    return (d->unit.isEmpty() ? d->value : d->value / 100.0) >= 1.0;
}

// The arguments of rgb() or hsl(): "a, b, c[, alpha]" or "a b c[ / alpha]". The last of the four
// is empty when there is no alpha.
std::optional<QList<QStringView>> SplitColorArguments(QStringView inside) {
    QList<QStringView> parts;
    if (inside.contains(u',')) {
        for (QStringView part : inside.split(u',')) {
            parts.append(part.trimmed());
        }
    } else {
        const QList<QStringView> halves = inside.split(u'/');
        if (halves.size() > 2) {
            return std::nullopt;
        }
        for (QStringView part : halves.first().split(u' ', Qt::SkipEmptyParts)) {
            parts.append(part.trimmed());
        }
        if (halves.size() == 2) {
            if (parts.size() != 3) {
                return std::nullopt;
            }
            parts.append(halves.last().trimmed());
        }
    }
    if (parts.size() == 3) {
        parts.append(QStringView());
    }
    if (parts.size() != 4 ||
        std::any_of(parts.begin(), parts.begin() + 3, [](QStringView p) { return p.isEmpty(); })) {
        return std::nullopt;
    }
    return parts;
}

// CSS's own conversion, in doubles to the end: QColor keeps HSL in 16 bits a channel, and its
// rounding on the way to 8 bits can land one step away from what a browser shows.
Rgb HslToRgb(double hueDegrees, double saturation, double lightness) {
    double hue = std::fmod(hueDegrees, 360.0);
    if (hue < 0) {
        hue += 360.0;
    }
    const double a = saturation * std::min(lightness, 1.0 - lightness);
    auto f = [&](double n) {
        const double k = std::fmod(n + hue / 30.0, 12.0);
        return lightness - a * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0}));
    };
    return {ToChannel(f(0)), ToChannel(f(8)), ToChannel(f(4))};
}

std::optional<CssColor> ParseFunction(QStringView name, QStringView inside) {
    const auto args = SplitColorArguments(inside);
    if (!args) {
        return std::nullopt;
    }
    bool opaque = true;
    if (!args->at(3).isEmpty()) {
        const auto alpha = ParseOpaqueAlpha(args->at(3));
        if (!alpha) {
            return std::nullopt;
        }
        opaque = *alpha;
    }
    if (name.compare(u"rgb", Qt::CaseInsensitive) == 0 ||
        name.compare(u"rgba", Qt::CaseInsensitive) == 0) {
        const auto r = ParseRgbChannel(args->at(0));
        const auto g = ParseRgbChannel(args->at(1));
        const auto b = ParseRgbChannel(args->at(2));
        if (!r || !g || !b) {
            return std::nullopt;
        }
        return CssColor{{*r, *g, *b}, opaque};
    }
    if (name.compare(u"hsl", Qt::CaseInsensitive) == 0 ||
        name.compare(u"hsla", Qt::CaseInsensitive) == 0) {
        const auto h = ParseHueDegrees(args->at(0));
        const auto s = ParsePercent(args->at(1));
        const auto l = ParsePercent(args->at(2));
        if (!h || !s || !l) {
            return std::nullopt;
        }
        return CssColor{HslToRgb(*h, *s, *l), opaque};
    }
    return std::nullopt;
}

// Qt knows the SVG colour names, which CSS took over, and "transparent"; CSS has added only one.
std::optional<CssColor> ParseName(QStringView name) {
    if (name.compare(u"rebeccapurple", Qt::CaseInsensitive) == 0) {
        return CssColor{{0x66, 0x33, 0x99}};
    }
    const QColor color = QColor::fromString(name.toString().toLower());
    if (!color.isValid()) {
        return std::nullopt;
    }
    return CssColor{{color.red(), color.green(), color.blue()}, color.alpha() == 255};
}

// One colour value in any of the pasted forms, spaces around allowed.
std::optional<CssColor> ParseCssColor(QStringView value) {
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
        return ParseFunction(value.first(open).trimmed(), value.sliced(open + 1).chopped(1));
    }
    if (std::all_of(value.begin(), value.end(),
                    [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); })) {
        return ParseName(value);
    }
    return std::nullopt;
}

// Splits at white space outside parentheses, so that "url(a b.png) rgb(1 2 3)" gives two parts.
QList<QStringView> SplitTopLevel(QStringView text) {
    QList<QStringView> tokens;
    int depth = 0;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool atEnd = i == text.size();
        const QChar c = atEnd ? QChar(u' ') : text[i];
        if (c == u'(') {
            ++depth;
        } else if (c == u')' && depth > 0) {
            --depth;
        }
        const bool separator = depth == 0 && (c.isSpace() || c == u',' || c == u'/');
        if (separator || atEnd) {
            if (start >= 0) {
                tokens.append(text.sliced(start, i - start));
                start = -1;
            }
        } else if (start < 0) {
            start = i;
        }
    }
    return tokens;
}

// Collects what the text names, later names overriding earlier ones as the cascade does; a colour
// that is not opaque spoils the whole paste.
struct Named {
    std::optional<Rgb> background;
    std::optional<Rgb> text;
    bool notOpaque = false;

    void take(std::optional<Rgb> Named::*group, const std::optional<CssColor> &color) {
        if (!color) {
            return;
        }
        if (!color->opaque) {
            notOpaque = true;
        }
        this->*group = color->rgb;
    }
};

bool IsAttributeNameEnd(QChar c) {
    return c.isSpace() || c == u'=' || c == u'>' || c == u'/';
}

// The attributes of the first <body ...> tag: any case, values quoted either way or bare, in any
// order. Where an attribute comes twice the first counts, as in HTML.
void ReadBodyTag(QStringView text, Named &named) {
    qsizetype at = 0;
    while ((at = text.indexOf(u"<body", at, Qt::CaseInsensitive)) >= 0) {
        at += 5;
        if (at == text.size() || text[at].isSpace() || text[at] == u'>' || text[at] == u'/') {
            break;
        }
    }
    if (at < 0) {
        return;
    }
    bool bgSeen = false;
    bool textSeen = false;
    while (at < text.size() && text[at] != u'>') {
        if (IsAttributeNameEnd(text[at])) {
            ++at;
            continue;
        }
        const qsizetype nameStart = at;
        while (at < text.size() && !IsAttributeNameEnd(text[at])) {
            ++at;
        }
        const QStringView name = text.sliced(nameStart, at - nameStart);
        while (at < text.size() && text[at].isSpace()) {
            ++at;
        }
        QStringView value;
        if (at < text.size() && text[at] == u'=') {
            ++at;
            while (at < text.size() && text[at].isSpace()) {
                ++at;
            }
            if (at < text.size() && (text[at] == u'"' || text[at] == u'\'')) {
                const QChar quote = text[at];
                const qsizetype close = text.indexOf(quote, at + 1);
                const qsizetype end = close < 0 ? text.size() : close;
                value = text.sliced(at + 1, end - at - 1);
                at = close < 0 ? end : close + 1;
            } else {
                const qsizetype valueStart = at;
                while (at < text.size() && !text[at].isSpace() && text[at] != u'>') {
                    ++at;
                }
                value = text.sliced(valueStart, at - valueStart);
            }
        }
        if (!bgSeen && name.compare(u"bgcolor", Qt::CaseInsensitive) == 0) {
            bgSeen = true;
            named.take(&Named::background, ParseCssColor(value));
        } else if (!textSeen && name.compare(u"text", Qt::CaseInsensitive) == 0) {
            textSeen = true;
            named.take(&Named::text, ParseCssColor(value));
        }
    }
}

QString WithoutCssComments(QStringView text) {
    QString out;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype open = text.indexOf(u"/*", at);
        if (open < 0) {
            out += text.sliced(at);
            break;
        }
        out += text.sliced(at, open - at);
        const qsizetype close = text.indexOf(u"*/", open + 2);
        at = close < 0 ? text.size() : close + 2;
        out += u' ';
    }
    return out;
}

// Declarations of background-color, background and color, in rules or bare: the text is cut at
// braces and semicolons, and whatever reads "name: value" is a declaration. A value that is no
// colour is passed over, as a browser drops a declaration it cannot read.
void ReadCss(QStringView text, Named &named) {
    const QString css = WithoutCssComments(text);
    qsizetype start = 0;
    for (qsizetype i = 0; i <= css.size(); ++i) {
        if (i < css.size() && css[i] != u'{' && css[i] != u'}' && css[i] != u';') {
            continue;
        }
        const QStringView declaration = QStringView(css).sliced(start, i - start);
        start = i + 1;
        const qsizetype colon = declaration.indexOf(u':');
        if (colon < 0) {
            continue;
        }
        const QStringView property = declaration.first(colon).trimmed();
        QStringView value = declaration.sliced(colon + 1).trimmed();
        const qsizetype bang = value.indexOf(u'!');
        if (bang >= 0 &&
            value.sliced(bang + 1).trimmed().compare(u"important", Qt::CaseInsensitive) == 0) {
            value = value.first(bang);
        }
        if (property.compare(u"color", Qt::CaseInsensitive) == 0) {
            named.take(&Named::text, ParseCssColor(value));
        } else if (property.compare(u"background-color", Qt::CaseInsensitive) == 0) {
            named.take(&Named::background, ParseCssColor(value));
        } else if (property.compare(u"background", Qt::CaseInsensitive) == 0) {
            for (QStringView token : SplitTopLevel(value)) {
                if (const auto color = ParseCssColor(token)) {
                    named.take(&Named::background, color);
                    break;
                }
            }
        }
    }
}

// Whether a text that is not one colour holds more than one, to say so rather than "no colour".
bool HoldsSeveralColours(QStringView text) {
    int found = 0;
    for (QStringView token : SplitTopLevel(text)) {
        token = token.trimmed();
        while (!token.isEmpty() && (token.back() == u';' || token.back() == u'.')) {
            token.chop(1);
        }
        if (ParseCssColor(token) && ++found == 2) {
            return true;
        }
    }
    return false;
}

} // namespace

PastedColors ReadPastedColors(QStringView text, qsizetype readLimit) {
    Q_ASSERT(readLimit > 0);
    text = text.first(std::min(text.size(), readLimit));
    // A pair cut in two at the limit would leave half a character.
    if (!text.isEmpty() && text.back().isHighSurrogate()) {
        text.chop(1);
    }

    PastedColors result;
    Named named;
    ReadBodyTag(text, named);
    ReadCss(text, named);
    if (named.notOpaque) {
        result.problem = PasteProblem::NotOpaque;
        return result;
    }
    if (named.background || named.text) {
        result.background = named.background;
        result.text = named.text;
        return result;
    }

    if (const auto color = ParseCssColor(text)) {
        if (color->opaque) {
            result.alone = color->rgb;
        } else {
            result.problem = PasteProblem::NotOpaque;
        }
        return result;
    }
    result.problem =
        HoldsSeveralColours(text) ? PasteProblem::SeveralColours : PasteProblem::NoColour;
    return result;
}

} // namespace tintaro
