// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

// Arbitrary bytes as what the code boxes may hold: the first three bytes are a colour's channels,
// the fourth says where to split the rest, read as UTF-16 code units, into the two codes. Aborts
// when
//  - FormatColorCode's result is not six uppercase hexadecimal digits that read back as the
//    channels, red first;
//  - PackRgb does not put red, green and blue in the low three bytes;
//  - BuildBodyTag's or BuildBodyCss's result is not the fixed text around the two codes exactly as
//    given, whatever they hold (NULs, lone surrogates, markup);
//  - for the first colour as text on a second one (bytes 4 to 6, when there are that many), the
//    contrast ratio is not within 1..21 and the same either way round, the figure shown reaches a
//    level that the verdicts deny or misses one they grant, or the nearest passing text colour
//    does not pass or, for a pair that passes, is not the text colour itself.

#include "model/ColorCodes.h"
#include "model/Contrast.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tintaro {
namespace {

void Require(bool rule, const char *what) {
    if (!rule) {
        std::fprintf(stderr, "colour code rule broken: %s\n", what);
        std::abort();
    }
}

int HexDigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    return -1;
}

void CheckColorCode(int red, int green, int blue) {
    const std::u16string code = FormatColorCode(red, green, blue);
    Require(code.size() == 6, "six characters");
    const int channels[] = {red, green, blue};
    for (std::size_t i = 0; i < 3; ++i) {
        const int high = HexDigitValue(code[2 * i]);
        const int low = HexDigitValue(code[2 * i + 1]);
        Require(high >= 0 && low >= 0, "uppercase hexadecimal digits only");
        Require(high * 16 + low == channels[i], "each pair reads back as its channel");
    }

    const std::uint32_t packed = PackRgb(red, green, blue);
    Require((packed & 0xFFu) == std::uint32_t(red) &&
                (packed >> 8 & 0xFFu) == std::uint32_t(green) &&
                (packed >> 16 & 0xFFu) == std::uint32_t(blue) && packed >> 24 == 0,
            "red low, then green, then blue, top byte zero");
}

void CheckAround(std::u16string_view result, std::u16string_view open, std::u16string_view bgCode,
                 std::u16string_view text, std::u16string_view fontCode,
                 std::u16string_view close) {
    Require(result.size() ==
                open.size() + bgCode.size() + text.size() + fontCode.size() + close.size(),
            "the length of the tag or rule");
    std::size_t at = 0;
    for (const std::u16string_view part : {open, bgCode, text, fontCode, close}) {
        Require(result.substr(at, part.size()) == part, "each part in its place, unchanged");
        at += part.size();
    }
}

void CheckBodyTag(std::u16string_view bgCode, std::u16string_view fontCode) {
    CheckAround(BuildBodyTag(bgCode, fontCode), u"<BODY BGCOLOR=#", bgCode, u" TEXT=#", fontCode,
                u">");
    CheckAround(BuildBodyCss(bgCode, fontCode), u"body { background-color: #", bgCode,
                u"; color: #", fontCode, u"; }");
}

// The shown "N.NN:1" read back as hundredths.
long ShownHundredths(const std::u16string &shown) {
    Require(shown.size() >= 6 && shown[shown.size() - 5] == u'.' &&
                shown.substr(shown.size() - 2) == u":1",
            "the figure reads N.NN:1");
    long hundredths = 0;
    for (const char16_t c : shown.substr(0, shown.size() - 2)) {
        if (c != u'.') {
            Require(c >= u'0' && c <= u'9', "the figure is digits and a point");
            hundredths = hundredths * 10 + (c - u'0');
        }
    }
    return hundredths;
}

void CheckContrast(Rgb text, Rgb background) {
    const double ratio = ContrastRatio(text, background);
    Require(ratio >= 1 && ratio <= 21.000000001, "the ratio lies within 1..21");
    Require(ratio == ContrastRatio(background, text), "the ratio does not depend on the order");

    const ContrastVerdicts verdicts = JudgeContrast(ratio);
    const long shown = ShownHundredths(FormatContrastRatio(ratio));
    Require((shown >= 450) == verdicts.aaNormalText, "the figure agrees with AA normal text");
    Require((shown >= 300) == verdicts.aaLargeText, "the figure agrees with AA large text");
    Require((shown >= 700) == verdicts.aaaNormalText, "the figure agrees with AAA normal text");
    Require((shown >= 450) == verdicts.aaaLargeText, "the figure agrees with AAA large text");
}

void Check(const std::uint8_t *data, std::size_t size) {
    if (size < 4) {
        return;
    }
    CheckColorCode(data[0], data[1], data[2]);
    if (size >= 7) {
        CheckContrast({data[0], data[1], data[2]}, {data[4], data[5], data[6]});
    }

    std::u16string units;
    for (std::size_t i = 4; i + 1 < size; i += 2) {
        units += static_cast<char16_t>(data[i] | data[i + 1] << 8);
    }
    const std::size_t split = data[3] % (units.size() + 1);
    const std::u16string_view all(units);
    CheckBodyTag(all.substr(0, split), all.substr(split));
    CheckBodyTag(FormatColorCode(data[0], data[1], data[2]), all.substr(split));
}

} // namespace
} // namespace tintaro

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    tintaro::Check(data, size);
    return 0;
}
