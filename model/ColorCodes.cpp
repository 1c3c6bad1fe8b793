#include "model/ColorCodes.h"

namespace tintaro {

namespace {

void AppendHexPair(std::u16string &out, int value) {
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    const auto v = static_cast<unsigned>(value);
    out += digits[(v >> 4) & 0xFu];
    out += digits[v & 0xFu];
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
    static constexpr std::u16string_view open = u"<BODY BGCOLOR=#";
    static constexpr std::u16string_view text = u" TEXT=#";
    static constexpr std::u16string_view close = u">";

    std::u16string tag;
    tag.reserve(open.size() + bgCode.size() + text.size() + fontCode.size() + close.size());
    tag.append(open).append(bgCode).append(text).append(fontCode).append(close);
    return tag;
}

std::u16string BuildBodyCss(std::u16string_view bgCode, std::u16string_view fontCode) {
    static constexpr std::u16string_view open = u"body { background-color: #";
    static constexpr std::u16string_view text = u"; color: #";
    static constexpr std::u16string_view close = u"; }";

    std::u16string css;
    css.reserve(open.size() + bgCode.size() + text.size() + fontCode.size() + close.size());
    css.append(open).append(bgCode).append(text).append(fontCode).append(close);
    return css;
}

} // namespace tintaro
