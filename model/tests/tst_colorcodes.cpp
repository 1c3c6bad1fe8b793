// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "model/ColorCodes.h"

#include <gtest/gtest.h>

namespace tintaro {
namespace {

struct Channels {
    int red, green, blue;
};

struct CodeCase {
    Channels rgb;
    const char16_t *code;
};

TEST(FormatColorCode, PadsEachChannelOnItsOwnAndUsesUppercase) {
    const CodeCase cases[] = {
        {{0, 0, 0}, u"000000"},    {{255, 255, 255}, u"FFFFFF"}, {{15, 16, 0}, u"0F1000"},
        {{1, 2, 3}, u"010203"},    {{0, 0, 15}, u"00000F"},      {{171, 205, 239}, u"ABCDEF"},
        {{9, 10, 160}, u"090AA0"}, {{16, 0, 255}, u"1000FF"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FormatColorCode(c.rgb.red, c.rgb.green, c.rgb.blue), c.code)
            << c.rgb.red << "," << c.rgb.green << "," << c.rgb.blue;
    }
}

TEST(PackRgb, PutsRedLowThenGreenThenBlue) {
    EXPECT_EQ(PackRgb(0, 0, 0), 0u);
    EXPECT_EQ(PackRgb(255, 0, 0), 255u);
    EXPECT_EQ(PackRgb(0, 255, 0), 255u * 256u);
    EXPECT_EQ(PackRgb(0, 0, 255), 255u * 256u * 256u);
    EXPECT_EQ(PackRgb(255, 255, 255), 0x00FFFFFFu);
    EXPECT_EQ(PackRgb(0x12, 0x34, 0x56), 0x00563412u);
}

TEST(BuildBodyTag, ConcatenatesTheCodesUnchanged) {
    const struct {
        const char16_t *bgCode, *fontCode, *tag;
    } cases[] = {
        {u"000000", u"FFFFFF", u"<BODY BGCOLOR=#000000 TEXT=#FFFFFF>"},
        {u"000000", u"abc", u"<BODY BGCOLOR=#000000 TEXT=#abc>"},
        {u"010000", u"", u"<BODY BGCOLOR=#010000 TEXT=#>"},
        {u"", u"", u"<BODY BGCOLOR=# TEXT=#>"},
        {u"赤い色", u"\"> <x", u"<BODY BGCOLOR=#赤い色 TEXT=#\"> <x>"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(BuildBodyTag(c.bgCode, c.fontCode), c.tag);
    }
    EXPECT_EQ(BuildBodyTag(u"000000", u"FFFFFF").size(), 35u);
}

TEST(BuildBodyCss, TakesTheCodesAsTheTagDoes) {
    EXPECT_EQ(BuildBodyCss(u"000000", u"FFFFFF"),
              u"body { background-color: #000000; color: #FFFFFF; }");
    EXPECT_EQ(BuildBodyCss(u"0a0B0c", u"abc"), u"body { background-color: #0a0B0c; color: #abc; }");
    EXPECT_EQ(BuildBodyCss(u"", u"赤い色"), u"body { background-color: #; color: #赤い色; }");
}

} // namespace
} // namespace tintaro
