// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "model/ColorCodes.h"

namespace tintaro {

namespace {

void AppendHexPair(std::u16string &out, int value) {
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    const auto v = static_cast<unsigned>(value);
    out += digits[(v >> 4) & 0xFu];
    out += digits[v & 0xFu];
}

// The two codes between fixed texts, as they are: the tag and the CSS rule take whatever the code
// boxes hold.
std::u16string JoinCodes(std::u16string_view open, std::u16string_view bgCode,
                         std::u16string_view between, std::u16string_view fontCode,
                         std::u16string_view close) {
    std::u16string joined;
    joined.reserve(open.size() + bgCode.size() + between.size() + fontCode.size() + close.size());
    joined.append(open).append(bgCode).append(between).append(fontCode).append(close);
    return joined;
}

} // namespace

std::uint32_t PackRgb(int red, int green, int blue) {
    return static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8 |
           static_cast<std::uint32_t>(blue) << 16;
}

std::u16string FormatColorCode(int red, int green, int blue) {
    std::u16string code;
    code.reserve(6);
    AppendHexPair(code, red);
    AppendHexPair(code, green);
    AppendHexPair(code, blue);
    return code;
}

std::u16string BuildBodyTag(std::u16string_view bgCode, std::u16string_view fontCode) {
    return JoinCodes(u"<BODY BGCOLOR=#", bgCode, u" TEXT=#", fontCode, u">");
}

std::u16string BuildBodyCss(std::u16string_view bgCode, std::u16string_view fontCode) {
    return JoinCodes(u"body { background-color: #", bgCode, u"; color: #", fontCode, u"; }");
}

} // namespace tintaro
