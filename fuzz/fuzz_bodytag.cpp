// Arbitrary bytes as what the code boxes may hold: the first three bytes are a colour's channels,
// the fourth says where to split the rest, read as UTF-16 code units, into the two codes. Aborts
// when
//  - FormatColorCode's result is not six uppercase hexadecimal digits that read back as the
//    channels, red first;
//  - PackRgb does not put red, green and blue in the low three bytes;
//  - BuildBodyTag's result is not the fixed text around the two codes exactly as given, whatever
//    they hold (NULs, lone surrogates, markup).

#include "model/ColorCodes.h"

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

void CheckBodyTag(std::u16string_view bgCode, std::u16string_view fontCode) {
    constexpr std::u16string_view open = u"<BODY BGCOLOR=#";
    constexpr std::u16string_view text = u" TEXT=#";
    constexpr std::u16string_view close = u">";
    const std::u16string tag = BuildBodyTag(bgCode, fontCode);
    const std::u16string_view view(tag);
    Require(view.size() ==
                open.size() + bgCode.size() + text.size() + fontCode.size() + close.size(),
            "the tag's length");
    std::size_t at = 0;
    for (const std::u16string_view part : {open, bgCode, text, fontCode, close}) {
        Require(view.substr(at, part.size()) == part, "each part in its place, unchanged");
        at += part.size();
    }
}

void Check(const std::uint8_t *data, std::size_t size) {
    if (size < 4) {
        return;
    }
    CheckColorCode(data[0], data[1], data[2]);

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
