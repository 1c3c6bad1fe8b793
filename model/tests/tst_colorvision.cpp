// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "model/ColorVision.h"
#include "model/tests/ModelTestText.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace tintaro {
namespace {

// Expected colours worked out apart from this code, in Python, from the published full-severity
// matrices: each channel decoded with the piecewise sRGB curve, the matrix applied, each result
// clamped to 0..1, encoded again and rounded half up; for achromatopsia the grey whose channels
// encode 0.2126 R + 0.7152 G + 0.0722 B of the decoded channels. None of these values lies nearer
// than 0.0013 of a step to a rounding tie. Greys, black and white come through unchanged, since
// every row of the three matrices sums to 1.
TEST(SimulateColorVision, MatchesThePublishedMatrices) {
    const struct {
        unsigned color;
        unsigned protanopia, deuteranopia, tritanopia, achromatopsia;
    } cases[] = {
        {0xFF0000, 0x6D5F00, 0xA39000, 0xFF000F, 0x7F7F7F},
        {0x00FF00, 0xFFE500, 0xEFD63A, 0x00F7D9, 0xDCDCDC},
        {0x0000FF, 0x0059FF, 0x003DFB, 0x006B96, 0x4C4C4C},
        {0xFFFF00, 0xFFF400, 0xFFFA31, 0xFFEED9, 0xF7F7F7},
        {0xFF00FF, 0x007FFF, 0x689BFA, 0xFF4A97, 0x919191},
        {0x00FFFF, 0xEDF2FF, 0xD0DDFF, 0x00FFFE, 0xE5E5E5},
        {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
        {0x000000, 0x000000, 0x000000, 0x000000, 0x000000},
        {0x808080, 0x808080, 0x808080, 0x808080, 0x808080},
        {0x336699, 0x50699B, 0x425F98, 0x007278, 0x636363},
        {0xE07020, 0x91800E, 0xAC991D, 0xF65761, 0x8F8F8F},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.color);
        const Rgb color = Hex(c.color);
        EXPECT_EQ(SimulateColorVision(ColorVision::Normal, color), color);
        EXPECT_EQ(SimulateColorVision(ColorVision::Protanopia, color), Hex(c.protanopia));
        EXPECT_EQ(SimulateColorVision(ColorVision::Deuteranopia, color), Hex(c.deuteranopia));
        EXPECT_EQ(SimulateColorVision(ColorVision::Tritanopia, color), Hex(c.tritanopia));
        EXPECT_EQ(SimulateColorVision(ColorVision::Achromatopsia, color), Hex(c.achromatopsia));
    }
}

// A search rules out a whole box on these bounds, so every colour of the box has to be seen within
// them, and a box of one colour has to give what that colour gives.
TEST(SimulateColorVisionBox, HoldsWhatEveryColourOfTheBoxIsSeenAs) {
    std::mt19937 random(9);
    const auto channel = [&random] {
        return static_cast<int>(random() % 256);
    };
    const auto within = [](const Rgb &c, const RgbBox &box) {
        return box.low.red <= c.red && c.red <= box.high.red && box.low.green <= c.green &&
               c.green <= box.high.green && box.low.blue <= c.blue && c.blue <= box.high.blue;
    };
    for (int v = 0; v < ColorVisionCount; ++v) {
        const auto vision = static_cast<ColorVision>(v);
        for (int i = 0; i < 500; ++i) {
            const Rgb x = {channel(), channel(), channel()};
            const Rgb y = {channel(), channel(), channel()};
            const RgbBox box = {
                {std::min(x.red, y.red), std::min(x.green, y.green), std::min(x.blue, y.blue)},
                {std::max(x.red, y.red), std::max(x.green, y.green), std::max(x.blue, y.blue)}};
            const RgbBox seen = SimulateColorVisionBox(vision, box);
            for (int j = 0; j < 8; ++j) {
                const Rgb c = {
                    box.low.red + static_cast<int>(random() % static_cast<unsigned>(
                                                                  box.high.red - box.low.red + 1)),
                    box.low.green +
                        static_cast<int>(random() %
                                         static_cast<unsigned>(box.high.green - box.low.green + 1)),
                    box.low.blue +
                        static_cast<int>(random() %
                                         static_cast<unsigned>(box.high.blue - box.low.blue + 1))};
                ASSERT_TRUE(within(SimulateColorVision(vision, c), seen)) << v;
            }
            const RgbBox one = SimulateColorVisionBox(vision, {x, x});
            ASSERT_EQ(one.low, SimulateColorVision(vision, x)) << v;
            ASSERT_EQ(one.high, one.low) << v;
        }
    }
}

} // namespace
} // namespace tintaro
